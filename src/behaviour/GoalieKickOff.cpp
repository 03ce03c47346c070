#include "behaviour/GoalieKickOff.h"

#include "behaviour/GoalieState.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

GoalieKickOffState TheGoalieKickOffState;

namespace {

constexpr int kMoveStep = 1;
constexpr int kLookStep = 2;
constexpr int kPlanStep = 29;
constexpr int kKickStep = 30;
// A failed plan waits this many counted cycles for the next one.
constexpr int kReplanSteps = 9;
// Counted cycles from the first failed plan to the forced one: the kick
// then still comes well inside the referee's drop-ball time.
constexpr int kForcedKickWait = 54;

bool SightLastCycle()
{
    return Mem->LastSightTime == Mem->CurrentTime - 1;
}

} // namespace

void GoalieKickOff(GoalieState& /*state*/)
{
    Memory& m = *Mem;
    GoalieKickOffState& k = TheGoalieKickOffState;
    if (m.CurrentPlayMode != PM_MyGoalieCatch) {
        TheSetPlay.GoalieMyKickOff(SetPlay::kReset);
        k = GoalieKickOffState();
        return;
    }

    m.DebugLog(10, "Goalie - in kick off mode");
    if (m.MyPosValid() != 0) {
        // While he recovers his stamina the count stands.
        if (TheSetPlay.Recovery())
            return;
        ++k.count_steps;
        if (k.wait_counter > 0)
            --k.wait_counter;
    }

    if (TheActions.KickInProgress()) {
        m.DebugLog(30, "Goalie::kick in progress");
        TheActions.ContinueKick();
        return;
    }

    if (k.wait_counter == 0) {
        m.DebugLog(10, "Goalie: wait too long, so must make kick");
        TheSetPlay.GoalieMyKickOff(SetPlay::kForcedPlan);
        k.count_steps = kPlanStep;
        k.wait_counter = -1;
        return;
    }

    m.DebugLog(10, "Goalie - in kick off, count_steps %.0f", static_cast<double>(k.count_steps));
    switch (k.count_steps) {
    case kMoveStep:
        // 4 m inside the front line of our penalty area.
        m.move(-(m.pitch_length / 2 - m.penalty_area_length + 4), 0);
        break;
    case kLookStep:
        face_neck_and_body_to_point(0, 0);
        m.change_view_width(VW_Wide);
        break;
    case kPlanStep:
        if (!SightLastCycle()) {
            --k.count_steps;
        } else if (TheSetPlay.ScenarioIsChosen) {
            TheSetPlay.GoalieMyKickOff(SetPlay::kPlanForScenario);
            m.change_view_width(VW_Normal);
        } else {
            TheSetPlay.GoalieMyKickOff(SetPlay::kPlanWithScenario);
            k.count_steps -= kReplanSteps;
            if (k.first_wait) {
                k.wait_counter = kForcedKickWait;
                k.first_wait = false;
            }
            TheSetPlay.GoalieMyKickOff(SetPlay::kReset);
        }
        break;
    case kKickStep:
        // A kick that could not be sent (the ball not yet at my feet in my
        // model) is tried again: past this step the goalie would only wait
        // for the referee to drop the ball.
        if (!SightLastCycle() || !TheSetPlay.GoalieMyKickOff(SetPlay::kKick))
            --k.count_steps;
        break;
    default: break;
    }
}
