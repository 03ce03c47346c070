// PositionInfo: the per-cycle world update.
#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"
#include "worldmodel/VisionEvents.h"

void PositionInfo::UpdateWorldModel()
{
    // A sight from before the last cycle is of no use any more; its markers
    // and line go with it, or the next sight would localise from them.
    if (NewSight && LastSightTime < CurrentTime - 1) {
        if (LastSightTime < CurrentTime - 2)
            MyError("last sight shouldn't be so out of date");
        NewSight = 0;
        ForgetSightMarkers();
    }

    // My own state at the sight's time, so that the sight's correction shows.
    Vector before(0, 0);
    bool tookBefore = false;
    if (NewSight && MyPosValid()) {
        UpdateOwnState(LastSightTime);
        before = MyPos();
        tookBefore = true;
    }

    if (NewSight && LastSightTime < CurrentTime)
        UpdateFromSight(LastSightTime);
    else
        UpdateWithoutSight(CurrentTime);

    if (NewSight && MyPosValid() && tookBefore) {
        SightCorrection = MyPos() - before;
        SightCorrectionTime = LastSightTime;
    }

    Ball.update(CurrentTime);
    UpdatePlayers(CurrentTime);

    if (MyStateTime() < CurrentTime)
        UpdateOwnState(CurrentTime);
    UpdateOwnStamina(CurrentTime);

    UpdateOffsideLines();

    if (save_action_log_level > 174)
        ReportWorldStatus();

    TheVisionEvents().UpdateAttentionMap(CurrentTime.cycle, CurrentTime.stopped, NewSight != 0);

    CommandSent = 0;
    NewSight = 0;
}

void PositionInfo::UpdateWithoutSight(const Time& t)
{
    // A sight of this very cycle still counts.
    if (NewSight) {
        if (LastSightTime != CurrentTime)
            MyError("shouldn't be here");
        UpdateFromSight(t);
    }
    if (MyStateTime() < t)
        UpdateOwnState(t);
}
