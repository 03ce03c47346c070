#include "behaviour/Offense.h"

#include "runtime/Memory.h"
#include "skills/Movement.h"

void Offense::OffenseBehavior(int n)
{
    // The least attack support until its own routines land: the fastest
    // goes for the ball, everyone else keeps the formation.
    const bool fastest = FastestTeammate() == n;
    if (n == Mem->MyNumber) {
        if (fastest) {
            Mem->DebugLog(10, "Offense:I am fastest and I go to ball");
            get_ball();
        } else {
            Mem->DebugLog(10, "Offense:nothing to do - go to home position");
            GoToHomePosition(MyHome(), kNoPower);
        }
        return;
    }
    if (fastest)
        decision = PositioningDecision(PositioningDecision::kGetBall, "get ball");
    else
        decision = PositioningDecision(PositioningDecision::kGoToPoint, GetHomePosition(n), 5, Mem->maxpower,
                                       "go to home pos at end");
}
