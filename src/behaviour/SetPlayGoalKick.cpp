// SetPlay: our goal kick, the field players at our goalie's free kick, and the goalie's free-kick planning.
#include <cmath>

#include "behaviour/PlayPosition.h"
#include "behaviour/ReceiverChoice.h"
#include "behaviour/SetPlay.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

namespace {

constexpr int kGoalKickWait = 5;
// The goalie kick target that stands for "nobody: clear instead".
constexpr float kNoTarget = 777;
// The midfielders' x at our goalie's free kick when the formation has none.
constexpr float kMidfieldX = -18;

} // namespace

bool SetPlay::MyGoalieKick()
{
    Memory& m = *Mem;
    // Only central sweepers or defenders are candidates to take the goal kick.
    const int kicker = SelectSetPlayKicker(PR_Sweeper | PR_Defender, PS_Centre);
    const int flank = m.BallFlank();
    if (kicker != m.MyNumber) {
        if (GetOnSide(false, -50, ThePlayPosition.PlayerDashPowerWithTactics(m.MyNumber)))
            return true;
        if (PassiveInterception("MyGoalieKick"))
            return true;
        m.DebugLog(10, "SetPlay(MyGoalieKick):go to default position");
        const int role = GetMyRole();
        // The role is compared for equality, so only a pure midfielder or defender on the ball's
        // flank makes the wing run.
        return TakeMyPlace(ScenarioIsChosen && (role == PR_Midfielder || role == PR_Defender) && GetMySide() == flank,
                           Vector(m.MyX(), 32.0f * ScenarioSign));
    }

    TakerState& t = Taker;
    if (TakerNotReady(t.goalKickWait))
        return true;

    const Vector ball = m.BallAbsolutePosition();
    // Without a scenario every receiver must be at his place first.
    const auto place = [&](int n, Vector& g) {
        // Without a scenario, one receiver away from his place stops the whole choice, and the
        // taker only moves his neck this cycle.
        if (!ScenarioIsChosen && !AtTargetPos(n))
            return ReceiverVerdict::Stop;
        g = StartPosition(n);
        if (ScenarioIsChosen)
            g.y += 7.0f * ScenarioSign;
        return ReceiverVerdict::Consider;
    };
    // The score is IsPassLineFree alone, with no tie-break.
    const auto score = [&](const Vector& g) { return ReceiverScore{IsPassLineFree(ball, g), 0}; };
    const ReceiverChoice choice = ChooseReceiver(*this, PR_Defender | PR_Midfielder, flank, place, score, HigherScore);
    if (choice.stopped) {
        DefaultNeckAction();
        return true;
    }
    const float best = choice.best.value;
    const Vector& target = choice.target;
    const int receiver = choice.receiver;
    m.DebugLog(10, "MyGoalieKick: estimate best kick to (%.2f,%.2f) ( tm %.0f), with conf %.2f", AsDouble(target.x),
               AsDouble(target.y), AsDouble(static_cast<float>(receiver)), AsDouble(best));
    // The test here is strict, unlike the free kick's: a best of exactly 0.5 starts a scenario or
    // clears rather than kicking.
    if (best <= 0.5f) {
        if (!ScenarioIsChosen) {
            StartScenario(&SetPlay::SelectGoalKickTarget);
            DefaultNeckAction();
            t.goalKickWait = kGoalKickWait;
        } else {
            m.DebugLog(10, "MyGoalieKick: after scenario i have no targets, so clear ball");
            ClearInOneKick();
            t.goalKickWait = 0;
        }
        return true;
    }
    m.change_view_width(VW_Narrow);
    t.goalKickWait = 0;
    // The speed comes from InitialBallSpeedToPoint for the target with argument 1.0.
    KickToPoint(m.InitialBallSpeedToPoint(target, 1.0f), target, false);
    return true;
}

bool SetPlay::MyGoalieFreeKick()
{
    Memory& m = *Mem;
    if (GetOnSide(false, -50, ThePlayPosition.PlayerDashPowerWithTactics(m.MyNumber)))
        return true;
    m.DebugLog(10, "SetPlay(MyGoalieFreeKick):go to default position");
    // Field players other than midfielders walk to their goalie free-kick position at full power
    // without dodging. The stamina pause runs when go_to_point answers 1.
    if (GetMyRole() != PR_Midfielder) {
        const Vector target = GetMyGoalieFreeKickPosition(m.MyNumber);
        if (go_to_point(target.x, target.y, 1, m.maxpower, DM_Never, false) == 1)
            Recovery();
        return true;
    }
    return TakeMyPlace(ScenarioIsChosen, Vector(m.MyX(), 32.0f * ScenarioSign));
}

int SetPlay::SelectGoalieFreeKickTarget()
{
    Memory& m = *Mem;
    // Counts seen opponents with x below -10 by side; each opponent not seen is skipped.
    int positive = 0;
    int negative = 0;
    for (int n = 1; n <= kTeamSize; ++n) {
        if (m.OpponentPositionValid(n) == 0 || m.OpponentX(n) >= -10)
            continue;
        if (m.OpponentY(n) > 0)
            ++positive;
        else
            ++negative;
    }
    // The scenario goes away from the crowded side: more on positive y gives 8 (-1). A tie gives
    // 7.
    return positive > negative ? 8 : 7;
}

bool SetPlay::GoalieMyKickOff(int mode)
{
    Memory& m = *Mem;
    TakerState& t = Taker;
    // kKick needs a kickable ball and otherwise answers false. It clears when the stored target's
    // x is 777 and kicks to the target otherwise. kReset drops the best confidence and free angle
    // but keeps the stored points. Any other value answers true and does nothing.
    switch (mode) {
    case kPlanWithScenario:
    case kPlanForScenario:
    case kForcedPlan:
        break;
    case kKick:
        if (!m.BallKickable())
            return false;
        if (t.goalieKickTarget.x == kNoTarget)
            ClearInOneKick();
        else
            KickToPoint(2 * m.ball_speed_max, t.goalieKickTarget, false);
        return true;
    case kReset:
        t.goalieBestConf = -1;
        t.goalieBestFreeAngle = 0;
        return true;
    default:
        return true;
    }

    // With no mode entry, StartPosition then answers with the goalie free-kick positions.
    if (CurrentStartPosition == nullptr)
        CurrentStartPosition = &Formations::GetMyGoalieFreeKickPosition;
    const float x0 = GoalieFreeKickLineX();
    int receiver = 0;
    const int first = FirstWithRole(PR_Midfielder, PS_All);
    // Free points are searched on the midfield line: the first midfielder's x, or -18 when there
    // is none.
    const float mx = first != 0 ? GetMyGoalieFreeKickPosition(first).x : kMidfieldX;

    // The best of every spot so far; of two as safe, the shorter kick.
    ReceiverChoice best;
    // Seeded with the stored confidence, a spot only replaces an earlier cycle's best when it
    // beats it; the -1000 tie gives way to any real distance.
    best.best = ReceiverScore{t.goalieBestConf, -1000};
    bool waiting = false;
    // Thirteen candidate spots on the line x0, at y -12, -10, ..., 12.
    for (int y = -12; y <= 12; y += 2) {
        const Vector s(x0, static_cast<float>(y));
        float angle = 0;
        const Vector free = FindFreePassPointOnSegment(s, Vector(mx, -12), Vector(mx, 12), angle, 30, 2);
        // The widest free angle is kept across spots and cycles; only kReset lowers it.
        if (angle > t.goalieBestFreeAngle) {
            t.goalieBestFreeAngle = angle;
            t.goalieFreePoint = free;
            t.goalieFreeSpot = s;
        }
        const auto place = [&](int n, Vector& g) {
            // A teammate not seen at all stops the scan of receivers for this spot.
            if (m.TeammatePositionValid(n) == 0)
                return ReceiverVerdict::Stop;
            // A receiver away from his place ends the whole plan for kPlanWithScenario, which
            // answers false. kForcedPlan skips him. kPlanForScenario counts him anyway.
            if (!AtTargetPos(n)) {
                if (mode == kPlanWithScenario) {
                    waiting = true;
                    return ReceiverVerdict::Stop;
                }
                if (mode == kForcedPlan)
                    return ReceiverVerdict::Skip;
            }
            g = GetMyGoalieFreeKickPosition(n);
            if (mode == kPlanForScenario)
                g.y += 7.0f * ScenarioSign;
            return ReceiverVerdict::Consider;
        };
        const auto score = [&](const Vector& g) {
            int opponent = 0;
            // From this spot the surer pass wins; of two equal, the shorter.
            return ReceiverScore{PassConfBetweenPoints(s, g, opponent), -Vector::Distance(s, g)};
        };
        // The receiver is cleared before each spot, so a nonzero receiver afterwards is taken as a
        // new best from this spot and stored.
        best.receiver = 0;
        best = ChooseReceiver(*this, PR_Midfielder, PS_All, place, score, HigherScoreThenTie, best);
        if (best.receiver != 0) {
            t.goalieBestConf = best.best.value;
            t.goalieKickSpot = s;
            t.goalieKickTarget = best.target;
            receiver = best.receiver;
        }
        // Spots already scanned this cycle keep their stored bests when planning stops early.
        if (waiting)
            return false;
    }
    m.DebugLog(10, "GoalieMyKickOff: estimate best kick to (%.2f,%.2f) ( tm %.0f), with conf %.2f",
               AsDouble(t.goalieKickTarget.x), AsDouble(t.goalieKickTarget.y), AsDouble(static_cast<float>(receiver)),
               AsDouble(t.goalieBestConf));
    // Once every spot was scanned with all receivers in place, this mode only starts the scenario,
    // and the goalie does not move yet.
    if (mode == kPlanWithScenario) {
        StartScenario(&SetPlay::SelectGoalieFreeKickTarget);
        return false;
    }
    // Below 0.5 the goalie moves to the free-angle spot and marks the target 777, so a later kKick
    // clears; otherwise he moves to the kick spot.
    if (t.goalieBestConf < 0.5f) {
        m.move(t.goalieFreeSpot.x, t.goalieFreeSpot.y);
        t.goalieKickTarget = Vector(kNoTarget, kNoTarget);
    } else {
        m.move(t.goalieKickSpot.x, t.goalieKickSpot.y);
    }
    return true;
}
