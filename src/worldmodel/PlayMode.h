/*
 * Fixes each referee play mode to a stable integer, with most modes for our side and the
 * opponents' side at adjacent values.
 */
#ifndef QUORVANE_WORLDMODEL_PLAYMODE_H
#define QUORVANE_WORLDMODEL_PLAYMODE_H

// The referee's play modes; in each My/Their pair the first is for our side.
enum PlayMode {
    PM_NoMode = 0,
    PM_BeforeKickOff = 1,
    PM_MyKickOff = 2,
    PM_TheirKickOff = 3,
    PM_MyKickIn = 4,
    PM_TheirKickIn = 5,
    PM_MyCornerKick = 6,
    PM_TheirCornerKick = 7,
    PM_MyGoalKick = 8,
    PM_TheirGoalKick = 9,
    PM_MyFreeKick = 10,
    PM_TheirFreeKick = 11,
    PM_MyGoalieCatch = 12,
    PM_TheirGoalieCatch = 13,
    PM_DropBall = 14,
    // In this pair the opponents' mode comes first.
    PM_TheirOffside = 15,
    PM_MyOffside = 16,
    PM_PlayOn = 17,
    PM_HalfTime = 18,
    PM_TimeUp = 19,
    PM_TimeExtended = 20,
    PM_MyBackPass = 21,
    PM_TheirBackPass = 22,
    PM_MyFreeKickFault = 23,
    PM_TheirFreeKickFault = 24,
    PM_MyCatchFault = 25,
    PM_TheirCatchFault = 26,
    PM_MyPenaltySetup = 27,
    PM_TheirPenaltySetup = 28,
    PM_MyPenaltyReady = 29,
    PM_TheirPenaltyReady = 30,
    PM_MyPenaltyTaken = 31,
    PM_TheirPenaltyTaken = 32,
    PM_MyPenaltyMiss = 33,
    PM_TheirPenaltyMiss = 34,
    PM_MyPenaltyScore = 35,
    PM_TheirPenaltyScore = 36
};

#endif
