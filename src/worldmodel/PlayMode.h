#ifndef QUORVANE_WORLDMODEL_PLAYMODE_H
#define QUORVANE_WORLDMODEL_PLAYMODE_H

// The play modes the runtime itself needs; the referee's full list lives with the referee parser.
constexpr int PM_Before_Kick_Off = 1;
constexpr int PM_Play_On = 17;

#endif
