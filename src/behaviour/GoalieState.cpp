#include "behaviour/GoalieState.h"

#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/VisualDecision.h"
#include "worldmodel/PlayMode.h"

GoalieState TheGoalieState;

void GoalieBehavior(GoalieState& /*state*/)
{
    // The least goalie until its own behaviour lands: to his begin position
    // while players may be placed, then clear a ball at his feet, run for one
    // he is first to in our penalty area, else keep his home facing the ball.
    const int mode = Mem->CurrentPlayMode;
    if (mode == PM_BeforeKickOff || mode == PM_HalfTime) {
        TheSetPlay.ExecuteSetPlay();
        return;
    }
    PlayPosition& team = ThePlayPosition;
    if (Mem->BallKickable(0)) {
        clear_ball();
    } else if (team.FastestTeammate() == Mem->MyNumber && team.FastestTeammateCanIntercept() &&
               Mem->InOwnPenaltyArea(team.FastestTeammateInterceptPoint())) {
        get_ball();
    } else {
        team.GoToHomePosition(Positioning::MyHome(), Positioning::kNoPower);  // faces the ball when there
    }
    // He looks for himself: the decision answers that the view is handled.
    DefaultNeckAction();
}
