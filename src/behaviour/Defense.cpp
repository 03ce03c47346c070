#include "behaviour/Defense.h"

#include "runtime/Memory.h"
#include "skills/Movement.h"

bool Defense::DefenseBehavior()
{
    // The least defence until its own routines land: the fastest goes for
    // the ball, everyone else keeps the formation.
    if (FastestTeammate() == Mem->MyNumber) {
        Mem->DebugLog(10, "Defense: I am fastest, so go to ball");
        get_ball();
        return true;
    }
    return GoToHomePosition(MyHome(), kNoPower);
}
