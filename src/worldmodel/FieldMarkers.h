#ifndef QUORVANE_WORLDMODEL_FIELDMARKERS_H
#define QUORVANE_WORLDMODEL_FIELDMARKERS_H

#include "geometry/Vector.h"
#include "worldmodel/MarkerId.h"

class OptionInfo;

// Marker numbers by their role for my side.
struct MarkerRole {
    int MyGoal = Goal_L;
    int TheirGoal = Goal_R;
    int MyTopCorner = Flag_LT;
    int CenterTop = Flag_CT;
    int TheirTopCorner = Flag_RT;
    int MyBottomCorner = Flag_LB;
    int CenterBottom = Flag_CB;
    int TheirBottomCorner = Flag_RB;
    int MyPenaltyCenter = Flag_PLC;
    int TheirPenaltyCenter = Flag_PRC;
};

// The roles for side 'l' or, mirrored, for side 'r'.
MarkerRole MarkerRolesFor(char side);

// Where a marker or line stands for side 'l', from the field's dimensions.
Vector MarkerPlace(int marker, const OptionInfo& field);
Vector LinePlace(int line, const OptionInfo& field);

// Names by MarkerId, No_Marker last.
extern const char MarkerNames[No_Marker + 1][20];

#endif
