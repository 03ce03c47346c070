// ScenarioManager: running the current step of a scenario and its actions.
#include <cmath>

#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "behaviour/ScenarioWorld.h"
#include "onball/Actions.h"
#include "onball/MicroKicks.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "utility/MyError.h"

namespace {

constexpr int kLevel = 20;
// Below this pass confidence a scenario's pass is not played.
constexpr float kPassConfidence = 0.52f;
// Metres added to the pass point's x for a pass into a run.
constexpr float kIntoRunLead = 1.5f;
// A scoring action shoots only at or above this shoot probability.
constexpr float kScoreProbability = 0.8f;
// A clearing kick is tried only when the pass confidence to the region centre reaches this.
constexpr float kClearConfidence = 0.28f;
// The speed the ball should still have when it reaches a clearance's target point.
constexpr float kClearEndSpeed = 1.4f;
// With an opponent this near the ball a kick is one kick.
constexpr float kCloseOpponent = 4;
// A dribble that cannot go on may still nudge the ball aside near the middle.
constexpr float kMicroClearY = 4;
// Holding gives up with more close opponents than this.
constexpr int kHoldMostOpponents = 2;
// Distance kept from a marked opponent, on the side toward the ball.
constexpr float kMarkDistance = 2;
// When a region's centre equals this point, dribbling heads for SelectMyDribbleTarget instead.
const Vector kNoPoint(777, 777);

bool Sent(KickResult r)
{
    // A kick counts as played unless it failed or the ball was out of reach.
    return r != KR_Error && r != KR_NotKickable;
}

// 2 m from opponent o toward the ball; false when he is unknown.
bool MarkPoint(int o, Vector& point)
{
    // Example: opponent at (10, 0) and ball at (20, 0) give the point (12, 0). An out-of-range or
    // unknown opponent leaves point untouched.
    const Memory& m = *Mem;
    if (o < 1 || o > PositionInfo::kMaxTeamSize || m.OpponentPositionValid(o) == 0)
        return false;
    const Vector at = m.OpponentAbsolutePosition(o);
    point = at + (m.BallAbsolutePosition() - at).ScaledToLength(kMarkDistance);
    return true;
}

} // namespace

bool ScenarioManager::WorkScenario()
{
    Memory& m = *Mem;
    if (!loaded || !running)
        return false;
    // The result is cached per cycle, so a second call in the same cycle runs nothing again. The
    // cache is stored before the role check, so a player without a role also gets false on
    // repeats.
    if (workedTime == m.CurrentTime)
        return workedResult;
    workedTime = m.CurrentTime;
    workedResult = false;
    const char* name = Current()->name.c_str();
    if (MyRole() == 0) {
        m.DebugLog(kLevel, "Scenario %s goes on without me", name);
        return false;
    }
    m.DebugLog(kLevel, "Work scenario %s", name);
    const int result = UpdateScenarioStep();
    // 2 ends the scenario; 1 means the step found no action, so this cycle gives false but the
    // scenario keeps running.
    if (result == 2)
        StopScenario();
    workedResult = result == 0;
    return workedResult;
}

int ScenarioManager::UpdateScenarioStep()
{
    Memory& m = *Mem;
    Scenario* s = Running();
    if (s == nullptr)
        return 2;
    const char* name = s->name.c_str();
    // Each pass either moves to the step whose transition holds or runs the current step. Example:
    // A's transition leads to B and B's to itself, so B's actions run in this cycle.
    for (int changes = 0;; ++changes) {
        const Step* step = FindStep(s->currentStep);
        if (step == nullptr) {
            m.DebugLog(kLevel, "Scenario %s:stop scenario, becouse can not find step with name \"%s\"", name,
                       s->currentStep.c_str());
            return 2;
        }
        const std::string& next = NextStepName(*step);
        // The end name finishes the scenario instead of naming a step.
        if (next == Scenario::kEnd) {
            m.DebugLog(kLevel, "Scenario %s:stop scenario, becouse condition in step %s is valid", name,
                       step->name.c_str());
            return 2;
        }
        // The target is checked before moving, so currentStep is never set here to a step that
        // does not exist.
        if (FindStep(next) == nullptr) {
            m.DebugLog(kLevel, "Scenario %s:stop scenario, becouse can not find step with name \"%s\"", name,
                       next.c_str());
            return 2;
        }
        // After kMaxStepChanges moves the current step runs even though its transition holds, so
        // steps whose conditions lead to each other cannot loop forever.
        if (next == step->name || changes == kMaxStepChanges) {
            if (next != step->name)
                m.DebugLog(kLevel, "Scenario %s: %d step changes in one cycle, so stay in step %s", name, changes,
                           step->name.c_str());
            return ExecuteStep(*step) ? 0 : 1;
        }
        m.DebugLog(kLevel, "Scenario %s:change step to %s becouse condition in step %s is valid", name, next.c_str(),
                   step->name.c_str());
        s->currentStep = next;
    }
}

const std::string& ScenarioManager::NextStepName(const Step& step) const
{
    const ScenarioWorld world = World();
    // Transitions are tried in stored order and the first one whose condition holds wins; with
    // none, the step stays itself. The returned name refers into step and lives as long as step
    // does.
    for (const StepTransition& t : step.transitions) {
        if (CheckCondition(world, t.condition))
            return t.target;
    }
    return step.name;
}

bool ScenarioManager::ExecuteStep(const Step& step)
{
    Memory& m = *Mem;
    const char* name = step.name.c_str();
    // The fastest teammate acts as the ball owner. Until the ball is kickable he only runs to it
    // and counts as acting; then he tries the ball-owner actions in order.
    if (ThePlayPosition.FastestTeammate() == m.MyNumber) {
        if (!m.BallKickable(0)) {
            m.DebugLog(kLevel, "Step %s: i am fastest, so go to ball", name);
            get_ball();
            return true;
        }
        m.DebugLog(kLevel, "Step %s: try execute one of action", name);
        for (const Action& a : step.ballOwner) {
            if (ExecuteAction(a))
                return true;
        }
        m.DebugLog(kLevel, "Step %s: no action can execute, so call HandleBall", name);
        return false;
    }
    // Every other player tries the actions of his own scenario role in order, and the first that
    // works ends the step.
    const auto mine = step.noBall.find(MyRole());
    if (mine == step.noBall.end() || mine->second.empty()) {
        m.DebugLog(kLevel, "Step %s: no action set define", name);
        return false;
    }
    for (const Action& a : mine->second) {
        if (ExecuteAction(a))
            return true;
    }
    m.DebugLog(kLevel, "Step %s: no action can execute", name);
    return false;
}

bool ScenarioManager::ExecuteAction(const Action& action)
{
    Memory& m = *Mem;
    // The kick type is chosen once for any kick: fast when an opponent is within 4 of the ball,
    // safe otherwise.
    const KickType kickType = m.ClosestOpponentToBallDistance() < kCloseOpponent ? KT_Fast : KT_Safe;
    switch (action.type) {
    case AT_Pass:
    case AT_PassIntoRun: {
        const bool intoRun = action.type == AT_PassIntoRun;
        const char* what = intoRun ? "pass_na_hod" : "pass";
        const PassChoice pass = ChoosePassTarget(action, intoRun);
        // The pass is played only above the threshold, and it counts as done only when the kick
        // was actually sent.
        if (pass.confidence > kPassConfidence) {
            m.DebugLog(kLevel, "Scenario:%s to tm %.0f with conf %.2f", what, static_cast<double>(pass.receiver),
                       static_cast<double>(pass.confidence));
            return Sent(TheActions.SmartKick(pass.speed, m.AngleFromBallTo(pass.target), kickType));
        }
        m.DebugLog(kLevel, "Scenario::conf in %s action to tm %.0f is too small: %.2f", what,
                   static_cast<double>(pass.receiver), static_cast<double>(pass.confidence));
        return false;
    }
    case AT_BallToRegion:
        return ExecuteBallMove(action, kickType);
    case AT_GoToRegion:
        // Going to a region always counts as done, so later actions of the list are never tried.
        ThePlayPosition.MoveToPos(RegionCenter(World(), action.region), 7, 0, true);
        return true;
    case AT_Mark: {
        if (action.players.empty())
            return false;
        // Only the first opponent listed is marked.
        const int o = *action.players.begin();
        // An opponent nobody knows of would send me off the pitch.
        if (m.OpponentPositionValid(o) == 0) {
            m.DebugLog(kLevel, "Scenario: opponent %d to mark is unknown", o);
            return false;
        }
        m.DebugLog(kLevel, "Scenario: mark opponent %d", o);
        return ThePlayPosition.MarkOpponent(o, Defense::kMarkBallSide, kMarkDistance,
                                            Vector(Defense::kOpponentsPlace, 0));
    }
    case AT_None:
        // For the ball owner an empty action fails, so his next action is tried; any other player
        // just turns his body to the ball.
        if (action.ballOwner)
            return false;
        face_only_body_to_ball();
        return true;
    default:
        break;
    }
    // Action types with no case here are reported and give false.
    MyErrorF("Action %.0f is not ready or wrong action type", static_cast<double>(action.type));
    return false;
}

bool ScenarioManager::ExecuteBallMove(const Action& action, int kickType)
{
    Memory& m = *Mem;
    const ScenarioWorld world = World();
    // The kinds are tried in a fixed order, score, clear, dribble, hold, whatever order the action
    // lists them in; each one that fails falls through to the next.
    const auto has = [&action](int kind) { return action.kinds.count(kind) != 0; };
    if (has(BMK_Score)) {
        const float p = TheActions.GetMyShootProbability(1.0f, ShootSkills::Shoot::kUsualStart);
        if (p >= kScoreProbability) {
            m.DebugLog(kLevel, "Scenario::action must score now (with shoot conf : %.2f)", static_cast<double>(p));
            TheActions.shoot();
            return true;
        }
        m.DebugLog(kLevel, "Scenario:shoot conf is too small: %.2f", static_cast<double>(p));
    }
    const Vector center = RegionCenter(world, action.region);
    if (has(BMK_Clear)) {
        m.DebugLog(kLevel, "Scenario::action must kick ball to point (%.2f,%.2f)", static_cast<double>(center.x),
                   static_cast<double>(center.y));
        int opponent = 0;
        const float conf = PassConfBetweenPoints(m.BallAbsolutePosition(), center, opponent);
        if (conf >= kClearConfidence) {
            m.DebugLog(kLevel, "Scenario::conf of kick is %.2f", static_cast<double>(conf));
            const float speed = m.InitialBallSpeedToPoint(center, kClearEndSpeed);
            // A clearance that cannot be sent falls through to dribbling.
            if (Sent(TheActions.SmartKickToPoint(speed, center, static_cast<KickType>(kickType))))
                return true;
        } else {
            m.DebugLog(kLevel, "Scenario::conf of kick %.2f is too small", static_cast<double>(conf));
        }
    }
    const Vector dribbleTarget = center == kNoPoint ? SelectMyDribbleTarget() : center;
    if (has(BMK_Dribble)) {
        m.DebugLog(kLevel, "Scenario::action must go dribble to point (%.2f,%.2f)",
                   static_cast<double>(dribbleTarget.x), static_cast<double>(dribbleTarget.y));
        if (DribbleTo(dribbleTarget))
            return true;
    }
    if (has(BMK_Hold)) {
        // Outside the region, the player first dribbles toward the target, and that result is
        // returned without holding.
        if (!CheckRegionContains(world, action.region, m.MyPos())) {
            m.DebugLog(kLevel, "Scenario::action must go dribble to point (%.2f,%.2f) befor hold ball",
                       static_cast<double>(dribbleTarget.x), static_cast<double>(dribbleTarget.y));
            return DribbleTo(dribbleTarget);
        }
        m.DebugLog(kLevel, "Scenario::action hold ball");
        Dribble holder(SelectMyDribbleTarget(), 0.5f);
        // Holding gives up once more than kHoldMostOpponents opponents are close.
        return holder.HoldBall(kHoldMostOpponents);
    }
    return false;
}

bool ScenarioManager::DribbleTo(const Vector& target)
{
    // Dribbles with risk 0.7 without avoiding opponents. When that fails, the result comes from
    // CanMicroClearBall, but only near the middle: at y = 3 it is asked, at y = -5 the answer is
    // false.
    Dribble dribble(SelectMyDribbleTarget(), 0.5f);
    dribble.SetTarget(target);
    dribble.SetRisk(0.7f);
    if (dribble.GoBaby(GB_NoAvoid, 1.0f))
        return true;
    return std::fabs(Mem->MyY()) < kMicroClearY && TheMicroKicks.CanMicroClearBall(false);
}

ScenarioManager::PassChoice ScenarioManager::ChoosePassTarget(const Action& action, bool intoRun) const
{
    PassChoice best;
    // With no candidates the confidence is set to 0, so no pass can clear kPassConfidence.
    if (action.players.empty()) {
        MyError("Action: pl_set is empty");
        best.confidence = 0;
        return best;
    }
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    for (const int role : action.players) {
        // Each listed role is turned into a uniform number. Unassigned roles, the passer himself
        // and teammates of unknown position are skipped, and the highest confidence wins.
        const int n = roles->Uniform(role);
        // A pass to myself goes nowhere.
        if (n == 0 || n == m.MyNumber || m.TeammatePositionValid(n) == 0)
            continue;
        float speed = 0;
        Vector target = ThePlayPosition.GetSmartPassPoint(n, speed, PlayPosition::ForScenario{});
        if (intoRun)
            target.x += kIntoRunLead;
        int opponent = 0;
        const float conf = PassConfBetweenPoints(ball, target, opponent);
        // A strict comparison keeps the earlier role when two targets give the same confidence.
        if (conf > best.confidence)
            best = PassChoice{conf, target, n, speed};
    }
    return best;
}

// Gives where teammate n should go in the step that the current step's transitions would lead to,
// one step ahead. It is false when n has no role or a step is missing.
bool ScenarioManager::ScenarioTargetForPlayer(int n, Vector& point, float& angleTolerance) const
{
    const Scenario* s = Current();
    if (s == nullptr || NumberInScenario(n) == 0)
        return false;
    const Step* step = FindStep(s->currentStep);
    if (step == nullptr)
        return false;
    const Step* next = FindStep(NextStepName(*step));
    return next != nullptr && StepTargetForPlayer(*next, n, point, angleTolerance);
}

bool ScenarioManager::StepTargetForPlayer(const Step& step, int n, Vector& point, float& angleTolerance) const
{
    Memory& m = *Mem;
    // The fastest teammate goes to the ball while it is kickable for him or while no interception
    // is known, otherwise to his interception point, within 5 degrees.
    if (ThePlayPosition.FastestTeammate() == n) {
        point = m.BallKickableForTeammate(n, 0) != 0 || !m.TeammateInterceptionValid(n)
                    ? m.BallAbsolutePosition()
                    : m.TeammateInterceptionPoint(n);
        angleTolerance = 5;
        return true;
    }
    // Any other player takes the target of the first action of his role that yields one.
    const auto actions = step.noBall.find(NumberInScenario(n));
    if (actions == step.noBall.end())
        return false;
    for (const Action& a : actions->second) {
        if (ActionTargetForPlayer(a, point, angleTolerance))
            return true;
    }
    return false;
}

bool ScenarioManager::ActionTargetForPlayer(const Action& action, Vector& point, float& angleTolerance) const
{
    // Going to a region aims at its centre within 7 degrees, and marking aims at the mark point
    // within 30 degrees; other actions give no target.
    if (action.type == AT_GoToRegion) {
        point = RegionCenter(World(), action.region);
        angleTolerance = 7;
        return true;
    }
    if (action.type == AT_Mark && !action.players.empty() && MarkPoint(*action.players.begin(), point)) {
        angleTolerance = 30;
        return true;
    }
    return false;
}
