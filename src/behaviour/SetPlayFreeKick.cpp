// SetPlay: our kick-off and our free kick, with the free-kick scenario's choice.
#include <cmath>

#include "behaviour/ReceiverChoice.h"
#include "behaviour/SetPlay.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "skills/VisualDecision.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

namespace {

// The kick-off goes back toward this absolute direction.
constexpr float kKickOffDirection = 120;
// The waiting taker's cycles after starting a scenario.
constexpr int kFreeKickWait = 8;

} // namespace

bool SetPlay::MyKickOff()
{
    Memory& m = *Mem;
    if (BehindBall(180)) {
        m.DebugLog(10, "In SetPlay (my kick off): make kick backward");
        if (!Recovery())
            KickToPoint(m.ball_speed_max, m.BallAbsolutePosition() + VectorFromPolar(10, kKickOffDirection), false);
        return true;
    }
    const int fastest = m.FastestTeammateToBall();
    if (fastest == m.MyNumber || fastest == 0) {
        // Behind the ball in our half: a kick back at that direction still
        // passes clear of me.
        ApproachBall(0);
    } else {
        GoToHomePosition(MyHome());
    }
    TheVisualControl.MakeVisualDecision();
    return true;
}

int SetPlay::SelectFreeKickTarget()
{
    // The sign follows the ball: y > 0 picks 7 (+1), otherwise 8 (-1).
    return Mem->BallY() > 0 ? 7 : 8;
}

int SetPlay::SelectGoalKickTarget()
{
    return Mem->BallY() > 0 ? 7 : 8;
}

bool SetPlay::MyFreeKick()
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    int kickerRoles = PR_Midfielder;
    int scenarioRoles = PR_Midfielder;
    if (ball.x < -20) {
        kickerRoles = PR_Sweeper | PR_Defender | PR_Midfielder;
        scenarioRoles = PR_Midfielder | PR_Forward;
    }
    int kicker = SelectSetPlayKicker(kickerRoles, PS_All);
    // Past 70% of drop_ball_time since the mode began, the fastest teammate to the ball takes the
    // kick; for example, after 140 cycles when drop_ball_time is 200.
    if (m.CurrentTime - m.PlayModeTime > 0.7f * m.drop_ball_time)
        kicker = m.FastestTeammateToBall();

    if (kicker != m.MyNumber) {
        // A non-taker first gets back onside. He makes the wing run to y 32 * ScenarioSign only
        // when a scenario is chosen and his role is among scenarioRoles.
        if (GetOnSide(true, -50, m.maxpower))
            return true;
        return TakeMyPlace(ScenarioIsChosen && (GetMyRole() & scenarioRoles) != 0,
                           Vector(m.MyX(), 32.0f * ScenarioSign));
    }

    TakerState& t = Taker;
    if (TakerNotReady(t.freeKickWait))
        return true;

    // Past x 20 only forwards may receive; elsewhere midfielders and forwards may.
    const int receiverRoles = ball.x > 20 ? PR_Forward : PR_Midfielder | PR_Forward;
    const Vector theirGoal = m.MarkerAbsolutePosition(m.Roles.TheirGoal);
    const auto place = [&](int n, Vector& g) {
        if (n == m.MyNumber)
            return ReceiverVerdict::Skip;
        // The target is his free-kick position, or where he is seen when that is 0.98 sure or
        // more. Scenario roles are shifted 5 toward the scenario's side, and a target within 5 of
        // the ball is dropped.
        g = GetMyFreeKickPosition(n);
        if (m.TeammatePositionValid(n) >= 0.98f)
            g = m.TeammateAbsolutePosition(n);
        if (ScenarioIsChosen && (GetPlayerRole(n) & scenarioRoles) != 0)
            g.y += 5.0f * ScenarioSign;
        return Vector::Distance(g, ball) < 5 ? ReceiverVerdict::Skip : ReceiverVerdict::Consider;
    };
    // Of two about as safe, the one nearer their goal.
    const auto score = [&](const Vector& g) {
        int opponent = 0;
        // The opponent found by PassConfBetweenPoints is not used here; only the confidence and
        // the tie count.
        return ReceiverScore{PassConfBetweenPoints(ball, g, opponent), -Vector::Distance(g, theirGoal)};
    };
    ReceiverChoice start;
    start.best.tie = -100;
    const ReceiverChoice choice = ChooseReceiver(*this, receiverRoles, PS_All, place, score, NearScoreThenTie, start);
    const float best = choice.best.value;
    const Vector& target = choice.target;
    const int receiver = choice.receiver;
    m.DebugLog(10, "MyKickIn: estimate best kick to (%.2f,%.2f) ( tm %.0f), with conf %.2f", AsDouble(target.x),
               AsDouble(target.y), AsDouble(static_cast<float>(receiver)), AsDouble(best));
    // At 0.5 or better we kick. Below that, a chosen scenario means clearing. Otherwise a scenario
    // starts, and the taker waits 8 cycles for the runs. Kicking and clearing both zero the wait.
    if (best >= 0.5f) {
        m.change_view_width(VW_Narrow);
        KickToPoint(m.ball_speed_max, target, false);
        t.freeKickWait = 0;
    } else if (ScenarioIsChosen) {
        m.DebugLog(10, "MyKickIn: max conf is %.2f, so clear ball", AsDouble(best));
        ClearInOneKick();
        t.freeKickWait = 0;
    } else {
        StartScenario(&SetPlay::SelectFreeKickTarget);
        t.freeKickWait = kFreeKickWait;
    }
    return true;
}
