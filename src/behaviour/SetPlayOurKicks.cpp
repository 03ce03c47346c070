// SetPlay: our set-play kicks, until each has its own handler: the taker kicks once.
#include "behaviour/SetPlay.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"

// These five restarts all hand over to KickOnceAtOurRestart.
bool SetPlay::MyKickOff() { return KickOnceAtOurRestart(); }
bool SetPlay::MyFreeKick() { return KickOnceAtOurRestart(); }
bool SetPlay::MyKickIn() { return KickOnceAtOurRestart(); }
bool SetPlay::MyCornerKick() { return KickOnceAtOurRestart(); }
bool SetPlay::MyGoalieKick() { return KickOnceAtOurRestart(); }
bool SetPlay::GoalieMyKickOff(int /*mode*/) { return true; }
// Each target selector returns scenario 7 whatever the play.
int SetPlay::SelectFreeKickTarget() { return 7; }
int SetPlay::SelectKickInTarget() { return 7; }
int SetPlay::SelectCornerKickTarget() { return 7; }
int SetPlay::SelectGoalKickTarget() { return 7; }
int SetPlay::SelectGoalieFreeKickTarget() { return 7; }

bool SetPlay::MyGoalieFreeKick()
{
    Memory& m = *Mem;
    const Vector target = GetMyGoalieFreeKickPosition(m.MyNumber);
    // Turns the body to the ball once go_to_point returns 1 at the goalie free-kick place, using 1
    // m tolerance. The visual decision runs every cycle either way.
    if (go_to_point(target.x, target.y, 1, m.maxpower, DM_Never, false) == 1)
        face_only_body_to_ball();
    TheVisualControl.MakeVisualDecision();
    return true;
}
