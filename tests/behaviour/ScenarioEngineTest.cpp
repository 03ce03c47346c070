#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "behaviour/ScenarioScene.h"
#include "coordination/SayAlphabet.h"
#include "coordination/SayCursor.h"
#include "support/Providers.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "worldmodel/PlayMode.h"

namespace {

// A plan that can start whenever the ball is known: role 1 is our fastest
// player; its one step has the given ball-owner actions and the rest.
std::string Plan(const std::string& name, const char* priority, const std::string& roles,
                 const std::string& step = "Ball_owner: none")
{
    return "Scenario: \"" + name + "\" " + priority + " Init_scenario: (bpos (circle Vector(ball) 1.))" +
           " Init_teammates: " + roles + " Steps: \"s\" " + step + "\n";
}

// The start a heard message carries: its index and roles 1..8.
std::string StartText(int index, std::initializer_list<int> roles)
{
    char text[Communicate::kSayMessageRoom] = {};
    SayCursor cursor(text);
    cursor << index;
    int written = 0;
    for (int n : roles) {
        cursor << n;
        ++written;
    }
    for (; written < Scenario::kMessageRoles; ++written)
        cursor << 0;
    return text;
}

// I (7) stand at (10, 0) with the ball at my feet: our fastest player.
// Forward 10 waits at (25, 0), forward 9 at (20, -15); nobody else is seen.
struct EngineScene : ScenarioScene {
    explicit EngineScene(int number = 7, const Vector& at = Vector(10, 0)) : ScenarioScene(number)
    {
        Me(at, 100);
        Ball(at + Vector(0.5f, 0));
        if (number != 10)
            Mate(10, Vector(25, 0));
        if (number != 9)
            Mate(9, Vector(20, -15));
        Analyse();
    }
    void Analyse()
    {
        m.CurrentCommand->type = CMD_none;
        ThePlayPosition.Fastest();
        ThePlayPosition.UpdateTmPredictPos();
    }
    void Load(const std::string& text) { TheScenarioManager.UseScenarios(Plans(text)); }
    ScenarioManager& Engine() { return TheScenarioManager; }
    std::string Running() const
    {
        const Scenario* s = TheScenarioManager.Current();
        return s == nullptr ? "" : s->name;
    }
    // The values of the message the decision queued, "" for none.
    std::string Pending() const
    {
        if (!m.SayPending)
            return "";
        std::string values;
        for (const char* c = m.PendingMessage.data(); *c != '\0'; ++c)
            values += std::to_string(CharToCode(*c)) + " ";
        return values;
    }
};

TEST(ScenarioEngine, TheFirstPlanOfTheHighestPriorityStartsAndIsAnnounced)
{
    EngineScene s;
    ASSERT_EQ(ThePlayPosition.FastestTeammate(), 7);
    s.Load(Plan("low", "1.", "FastestTm = 1") +
           // The best priority, but its condition does not hold.
           "Scenario: \"far\" 9. Init_scenario: (bpos Vector(-40., 0.)) Steps: \"s\" Ball_owner: none\n" +
           // Disabled: its step has nothing for the player with the ball.
           "Scenario: \"broken\" 8. Init_scenario: (bpos Vector(ball)) Steps: \"s\" No_ball: 1 : none\n" +
           Plan("high", "2.", "FastestTm = 1 (Forward, Center) = 2") + Plan("also_high", "2.", "FastestTm = 1"));
    EXPECT_FALSE(s.Engine().Enabled(2));
    EXPECT_EQ(s.Engine().TryStartScenario(), 1);
    EXPECT_EQ(s.Running(), "\"high\"");
    EXPECT_EQ(s.Engine().NumberInScenario(7), 1);
    EXPECT_EQ(s.Engine().NumberInScenario(10), 2);
    EXPECT_EQ(s.Engine().NumberInScenario(9), 0);
    // Type 7, its own place in the list, then roles 1..8.
    EXPECT_EQ(s.Pending(), "7 3 7 10 0 0 0 0 0 0 ");
    // While it runs the start test only applies the stop rules.
    EXPECT_EQ(s.Engine().TryStartScenario(), 1);
    EXPECT_EQ(s.Running(), "\"high\"");
}

TEST(ScenarioEngine, DuplicateNamesAnnounceTheirOwnPlace)
{
    EngineScene s;
    s.Load(Plan("twin", "1.", "FastestTm = 1") + Plan("twin", "2.", "FastestTm = 1"));
    EXPECT_EQ(s.Engine().TryStartScenario(), 1);
    EXPECT_EQ(s.Pending(), "7 1 7 0 0 0 0 0 0 0 ");
}

TEST(ScenarioEngine, NothingStartsWithoutCandidates)
{
    EngineScene s;
    s.Load(Plan("unfillable", "1.", "(Forward, Center) (circle Vector(-40., 0.) 1.) = 1"));
    EXPECT_EQ(s.Engine().TryStartScenario(), 0);
    EXPECT_FALSE(s.Engine().IsRunning());
    EXPECT_TRUE(s.Engine().Roles().Empty());
    EXPECT_EQ(s.Pending(), "");
}

// How roles are filled, and why a plan cannot start.
TEST(ScenarioEngine, RolesFillOrNameWhatFailed)
{
    const struct Case {
        int me;
        const char* roles;
        int assignment;  // 0, the role that found nobody, or the player found twice
        int role1;
    } cases[] = {
        {7, "FastestTm = 1", 0, 7},
        // A defender is fastest: the fastest role takes no defender.
        {4, "FastestTm = 1", 1, 0},
        {7, "FastestTm (Forward, All) = 1", 1, 0},
        {7, "FastestTm (Midfielder, Center) = 1", 0, 7},
        // The lowest number of the type: 9 of the forwards.
        {7, "(Forward, All) = 1", 0, 9},
        {7, "(Forward, Left | Center) (circle Vector(25., 0.) 2.) = 1", 0, 10},
        // Two roles only one player can fill.
        {7, "(Forward, Center) = 1 (Forward, All) (circle Vector(25., 0.) 2.) = 2", 10, 10},
        {7, "FastestTm = 1 (Forward, Center) (circle Vector(-40., 0.) 1.) = 2", 2, 7},
        // Our goalie never fills a role by region.
        {7, "(circle Vector(-50., 0.) 3.) = 1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.roles) + " me " + std::to_string(c.me));
        EngineScene s(c.me);
        s.m.MyGoalieNumber = 1;
        s.Mate(1, Vector(-50, 0));
        s.Analyse();
        s.Load(Plan("p", "1.", c.roles));
        const Scenario& p = s.Engine().Scenarios()[0];
        ScenarioWorld world = s.World();
        EXPECT_EQ(s.Engine().AssignScenarioRoles(world, p), c.assignment);
        EXPECT_EQ(s.Engine().FindPlayerForRole(world, p.roles.begin()->second), c.role1);
        EXPECT_EQ(s.Engine().TryStartScenario(), c.assignment == 0 ? 1 : 0);
    }
}

TEST(ScenarioEngine, TransitionsAreFollowedWithinACycleAndBounded)
{
    EngineScene s;
    const std::string holds = "(bpos (circle Vector(ball) 1.))";
    s.Load("Scenario: \"chain\" 1. Init_scenario: " + holds + " Init_teammates: FastestTm = 1 Steps:" +
           " \"a\" Ball_owner: none Leave_conditions: if " + holds + " goto \"b\"" +
           " \"b\" Ball_owner: none Leave_conditions: if (bpos Vector(-40., 0.)) goto end if " + holds +
           " goto \"c\"" + " \"c\" Ball_owner: (ballto Vector(30., 0.) {dribble})\n" +
           "Scenario: \"loop\" 1. Init_scenario: " + holds + " Steps:" + " \"x\" Ball_owner: none" +
           " Leave_conditions: if " + holds + " goto \"y\" \"y\" Ball_owner: none Leave_conditions: if " + holds +
           " goto \"x\"\n" +
           "Scenario: \"lost\" 1. Init_scenario: " + holds + " Steps: \"a\" Ball_owner: none" +
           " Leave_conditions: if " + holds + " goto \"nowhere\"\n" +
           "Scenario: \"ends\" 1. Init_scenario: " + holds + " Steps: \"a\" Ball_owner: none" +
           " Leave_conditions: if " + holds + " goto end\n");
    ASSERT_EQ(s.Engine().TryStartScenario(), 1);
    ASSERT_EQ(s.Running(), "\"chain\"");
    const Step& a = s.Engine().Current()->steps.at("\"a\"");
    EXPECT_EQ(s.Engine().NextStepName(a), "\"b\"");
    EXPECT_EQ(s.Engine().Current()->currentStep, "\"a\"");
    {
        TraceCapture trace;
        EXPECT_TRUE(s.Engine().WorkScenario());
        EXPECT_EQ(s.Engine().Current()->currentStep, "\"c\"");
        EXPECT_EQ(trace.Count("change step to"), 2);
        EXPECT_TRUE(trace.Contains("Scenario::action must go dribble to point (30.00,0.00)"));
        // Once a cycle: a second call answers as the first did.
        EXPECT_TRUE(s.Engine().WorkScenario());
        EXPECT_EQ(trace.Count("Work scenario"), 1);
    }

    // The other plans, each running on its own.
    const struct Case {
        int index;
        int result;
        const char* trace;
    } cases[] = {
        {1, 1, "step changes in one cycle, so stay in step"},
        {2, 2, "can not find step with name \"\"nowhere\"\""},
        {3, 2, "becouse condition in step \"a\" is valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        std::string start = StartText(c.index, {7});
        s.Engine().HearStartScenario(start.data());
        ASSERT_TRUE(s.Engine().IsRunning());
        TraceCapture trace;
        EXPECT_EQ(s.Engine().UpdateScenarioStep(), c.result);
        EXPECT_TRUE(trace.Contains(c.trace));
        EXPECT_LE(trace.Count("change step to"), ScenarioManager::kMaxStepChanges);
    }
    // A plan that ends is stopped by its work step.
    s.At(101);
    EXPECT_FALSE(s.Engine().WorkScenario());
    EXPECT_FALSE(s.Engine().IsRunning());
}

TEST(ScenarioEngine, StopRules)
{
    const struct Case {
        const char* what;
        int me;
        Vector mate;     // teammate 10, who fills role 2
        Vector outside;  // teammate 11, who fills no role; far away when unused
        Vector opponent;
        Vector ball;
        bool keeps;
        const char* trace;
    } cases[] = {
        {"my ball", 7, {25, 0}, {-30, 30}, {40, 30}, {10.5f, 0}, true, ""},
        {"an opponent wins the ball I chase", 7, {25, 0}, {-30, 30}, {17, 1}, {15, 0}, false,
         "Scenario: opp 5 intercept the ball, so stop scenario"},
        {"the ball comes to a player outside the plan", 7, {25, 0}, {-5, 0}, {40, 30}, {-4.5f, 0}, false,
         "Scenario: tm 11 is fastest to ball (strong), but he is not in scenario, so stop scenario"},
        {"the ball comes to the other role", 7, {-5, 0}, {-30, 30}, {40, 30}, {-4.5f, 0}, true, ""},
        {"an opponent has it far from us", 7, {25, 0}, {-30, 30}, {-20, 20}, {-19.5f, 20}, false,
         "Scenario: opp 5 intercept the ball (strong), so stop scenario"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineScene s(c.me);
        s.Load(Plan("p", "1.", "FastestTm = 1 (Forward, Center) = 2"));
        ASSERT_EQ(s.Engine().TryStartScenario(), 1);
        s.At(101);
        s.Me(Vector(10, 0), 101);
        s.Mate(10, c.mate);
        s.Mate(11, c.outside);
        s.Opponent(5, c.opponent);
        s.Ball(c.ball);
        TraceCapture trace;
        s.Analyse();  // the cycle's start test applies the stop rules
        EXPECT_EQ(s.Engine().IsRunning(), c.keeps);
        if (!c.keeps) {
            EXPECT_TRUE(trace.Contains(c.trace));
        }
    }
}

TEST(ScenarioEngine, PlayOnEndingStopsThePlanAndItsStopIsAnnounced)
{
    EngineScene s;
    s.Load(Plan("p", "1.", "FastestTm = 1"));
    ASSERT_EQ(s.Engine().TryStartScenario(), 1);
    s.m.SayPending = false;
    s.Engine().StopOutsidePlayOn();
    EXPECT_TRUE(s.Engine().IsRunning());
    s.m.CurrentPlayMode = PM_MyKickIn;
    s.Engine().StopOutsidePlayOn();
    EXPECT_FALSE(s.Engine().IsRunning());
    EXPECT_TRUE(s.Engine().Roles().Empty());
    // Our fastest player, sure of the ball, tells the team: type 8.
    EXPECT_EQ(s.Pending().substr(0, 2), "8 ");
    // Stopping what does not run says nothing.
    s.m.SayPending = false;
    s.Engine().StopScenario();
    EXPECT_EQ(s.Pending(), "");
    // No plan starts outside play on either.
    EXPECT_EQ(s.Engine().TryStartScenario(), 0);
}

// The player with the ball: hold in the region, dribble to it from outside,
// and his usual decision when no action can be done.
TEST(ScenarioEngine, BallOwnerActions)
{
    const struct Case {
        const char* what;
        Vector me;
        const char* actions;
        bool acted;
        const char* trace;
    } cases[] = {
        {"hold from outside the region", Vector(30, -15), "(ballto (circle Vector(45., -15.) 5.) {hold})", true,
         "Scenario::action must go dribble to point (45.00,-15.00) befor hold ball"},
        {"hold inside it", Vector(44, -15), "(ballto (circle Vector(45., -15.) 5.) {hold})", true,
         "Scenario::action hold ball"},
        {"dribble", Vector(30, -15), "(ballto Vector(45., -14.) {dribble})", true,
         "Scenario::action must go dribble to point (45.00,-14.00)"},
        {"no shot from afar", Vector(10, 0), "(ballto (circle Vector(52.5, 0.) 5.) {score})", false,
         "Scenario:shoot conf is too small"},
        {"a pass to the open forward", Vector(10, 0), "(ballto {2})", true, "Scenario:pass to tm 10 with conf 1.00"},
        {"nothing", Vector(10, 0), "none", false, "no action can execute, so call HandleBall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineScene s(7, c.me);
        s.Load(Plan("p", "1.", "FastestTm = 1 (Forward, Center) = 2", std::string("Ball_owner: ") + c.actions));
        ASSERT_EQ(s.Engine().TryStartScenario(), 1);
        TraceCapture trace;
        EXPECT_EQ(s.Engine().WorkScenario(), c.acted);
        EXPECT_TRUE(trace.Contains(c.trace));
        if (c.acted) {
            EXPECT_NE(s.QueuedType(), CMD_none);
        }
    }
}

TEST(ScenarioEngine, OtherRolesActAndArePredicted)
{
    // I am 10 at (25, 0); 7 has the ball at (10, 0) and is our fastest.
    EngineScene s(10, Vector(25, 0));
    s.Ball(Vector(10.5f, 0));
    s.Mate(7, Vector(10, 0));
    s.Opponent(4, Vector(30, 5));
    s.Analyse();
    ASSERT_EQ(ThePlayPosition.FastestTeammate(), 7);
    s.Load(Plan("p", "1.", "FastestTm = 1 (Forward, Center) = 2 (Forward, Left) = 3",
                "Ball_owner: none No_ball: 2 : (pos Vector(40., 0.)) 3 : (mark {4})"));
    ASSERT_EQ(s.Engine().TryStartScenario(), 1);
    TraceCapture trace;
    EXPECT_TRUE(s.Engine().WorkScenario());
    EXPECT_NE(s.QueuedType(), CMD_none);

    Vector point;
    float tolerance = 0;
    EXPECT_TRUE(s.Engine().ScenarioTargetForPlayer(10, point, tolerance));
    EXPECT_EQ(point, Vector(40, 0));
    EXPECT_FLOAT_EQ(tolerance, 7);
    EXPECT_TRUE(s.Engine().ScenarioTargetForPlayer(9, point, tolerance));
    EXPECT_NEAR(Vector::Distance(point, Vector(30, 5)), 2, 1e-4f);
    EXPECT_LT(point.x, 30);
    EXPECT_FLOAT_EQ(tolerance, 30);
    // Our fastest goes for the ball, which is at his feet.
    EXPECT_TRUE(s.Engine().ScenarioTargetForPlayer(7, point, tolerance));
    EXPECT_EQ(point, Vector(10.5f, 0));
    EXPECT_FLOAT_EQ(tolerance, 5);
    EXPECT_FALSE(s.Engine().ScenarioTargetForPlayer(11, point, tolerance));
}

// A role that marks goes 2 m from his opponent toward the ball, through the
// defence's marking move; an opponent nobody knows of is not chased.
TEST(ScenarioEngine, MarkingAKnownOpponentOnly)
{
    for (const int o : {4, 5}) {
        EngineScene s(9, Vector(20, -15));
        s.Ball(Vector(10.5f, 0));
        s.Mate(7, Vector(10, 0));
        s.Opponent(4, Vector(30, -10));
        s.Analyse();
        s.Load(Plan("p", "1.", "FastestTm = 1 (Forward, Left) = 2",
                    "Ball_owner: none No_ball: 2 : (mark {" + std::to_string(o) + "})"));
        ASSERT_EQ(s.Engine().TryStartScenario(), 1);
        TraceCapture trace;
        EXPECT_EQ(s.Engine().WorkScenario(), o == 4) << o;
        if (o == 4) {
            EXPECT_TRUE(trace.Contains("Scenario: mark opponent 4"));
            EXPECT_TRUE(trace.Contains("Marking opponent 4"));
            EXPECT_NE(s.QueuedType(), CMD_none);
        } else {
            EXPECT_TRUE(trace.Contains("Scenario: opponent 5 to mark is unknown"));
        }
    }
}

TEST(ScenarioEngine, HeardStartsAreCheckedBeforeTheyAreFollowed)
{
    const struct Case {
        std::string text;
        bool adopted;
    } cases[] = {
        {StartText(1, {7, 10}), true},
        {StartText(2, {7, 10}), false},   // beyond the list
        {StartText(0, {7, 7}), false},    // one player in two roles
        {StartText(0, {7, 12}), false},   // not one of ours
        {StartText(0, {0, 0, 0, 0, 0, 0, 0, 3}), true},
    };
    for (const Case& c : cases) {
        EngineScene s;
        s.Load(Plan("a", "1.", "FastestTm = 1") + Plan("b", "1.", "FastestTm = 1"));
        std::string text = c.text;
        TraceCapture quiet;
        s.Engine().HearStartScenario(text.data());
        EXPECT_EQ(s.Engine().IsRunning(), c.adopted) << text;
        if (c.adopted) {
            EXPECT_EQ(s.Engine().Current()->currentStep, "\"s\"");
        } else {
            EXPECT_TRUE(s.Engine().Roles().Empty());
        }
    }
}

TEST(ScenarioEngine, TheRunningPlanReportsTheBall)
{
    EngineScene s;
    s.Load(Plan("p", "1.", "FastestTm = 1 (Forward, Left) = 2"));
    char message[Communicate::kSayMessageRoom] = {};
    EXPECT_FALSE(s.Engine().SayScenarioBallInfo(message));
    ASSERT_EQ(s.Engine().TryStartScenario(), 1);
    // Our fastest with the ball at his feet.
    ASSERT_TRUE(s.Engine().SayScenarioBallInfo(message));
    EXPECT_EQ(CharToCode(message[0]), SMT_BallKickable);
    // Our fastest on his way to it.
    s.Ball(Vector(14, 0));
    s.Analyse();
    ASSERT_EQ(ThePlayPosition.FastestTeammate(), 7);
    ASSERT_TRUE(s.Engine().SayScenarioBallInfo(message));
    EXPECT_EQ(CharToCode(message[0]), SMT_FastestTeammate - 1 + 7);
    // Another role, with no opponent in the way of a pass to me.
    s.Ball(Vector(19.5f, -15));
    s.Analyse();
    ASSERT_EQ(ThePlayPosition.FastestTeammate(), 9);
    ASSERT_TRUE(s.Engine().SayScenarioBallInfo(message));
    EXPECT_EQ(CharToCode(message[0]), SMT_MeBall);
}

} // namespace

namespace {

// What the player's say decision sends this cycle, quotes included; "" for nothing.
std::string Said(Memory& m)
{
    Memory* const was = Mem;
    Mem = &m;
    const bool says = m.SayNow();
    Mem = was;
    const std::string command = says ? m.SayCommandText() : "";
    const size_t open = command.find('"');
    return open == std::string::npos ? "" : command.substr(open, command.rfind('"') - open + 1);
}

// Player 7 starts a plan and later stops it; player 9, with an engine and
// a role map of his own, hears both through his message handler.
TEST(ScenarioEngine, AHeardStartAndStopRoundTrip)
{
    EngineScene sender;
    const std::string file = Plan("other", "1.", "(circle Vector(-40., 0.) 1.) = 1") +
                             Plan("p", "2.", "FastestTm = 1 (Forward, Left) = 2 (Forward, Center) = 3");
    sender.Load(file);
    ASSERT_EQ(TheScenarioManager.TryStartScenario(), 1);
    const std::string start = Said(sender.m);
    ASSERT_EQ(start.substr(0, 2), "\"/");

    PerceivedWorld hearerWorld('l', 9);
    Memory& hearer = hearerWorld.m;
    hearer.InitSayBuffers();
    RoleMap hearerRoles;
    ScenarioManager hearerEngine(hearerRoles);
    hearerEngine.UseScenarios(Plans(file));
    ScopedProvider<ScenarioMessages> hearing(hearerEngine);

    hearer.HearTeammateMessage(start.c_str(), 7, Time(101, 0));
    ASSERT_TRUE(hearerEngine.IsRunning());
    EXPECT_EQ(hearerEngine.Current(), &hearerEngine.Scenarios()[1]);
    EXPECT_EQ(hearerEngine.Current()->currentStep, "\"s\"");
    for (int role = 1; role <= RoleMap::kRoles; ++role)
        EXPECT_EQ(hearerRoles.Uniform(role), TheRoleMap.Uniform(role)) << role;
    EXPECT_EQ(hearerEngine.NumberInScenario(9), 2);

    // A stop heard by our fastest player while the plan goes well: he
    // announces it again.
    Mem = &sender.m;
    sender.At(101);
    TheScenarioManager.HearStopScenario();
    EXPECT_TRUE(TheScenarioManager.IsRunning());
    EXPECT_EQ(Said(sender.m), start);

    // Our fastest stops it, sure of the ball, and the team hears it.
    sender.At(102);
    TheScenarioManager.StopScenario();
    const std::string stop = Said(sender.m);
    ASSERT_EQ(stop.substr(0, 2), "\"0");
    Mem = &hearer;
    hearer.HearTeammateMessage(stop.c_str(), 7, Time(102, 0));
    EXPECT_FALSE(hearerEngine.IsRunning());
    EXPECT_TRUE(hearerRoles.Empty());
    Mem = &sender.m;
}

} // namespace

namespace {

struct LoadCase {
    const char* what;
    const char* file;  // nullptr: no file at all
    bool loaded;
    const char* out;
    const char* err;
};

// The file is read once, at the first start attempt, from the working folder.
TEST(ScenarioEngine, TheFileIsReadAtTheFirstStartAttempt)
{
    const LoadCase cases[] = {
        {"no file", nullptr, false, "", "I have no file scenario.data\n"},
        {"a syntax error", "Scenario: \"a\" 1 Steps:", false, "",
         "./scenario.data:1: parse error, unexpected UNUM, expecting FLOAT\n"},
        {"two plans", "Scenario: \"a\" 1. Init_scenario: (bpos Vector(ball)) Steps: \"s\" Ball_owner: none\n"
                      "Scenario: \"b\" 1. Init_scenario: (bpos Vector(ball)) Steps: \"s\" Ball_owner: none\n",
         true, "Loaded 2 scenario.\n", ""},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.file != nullptr)
            std::ofstream(dir.File("scenario.data")) << c.file;
        WorkingDir here(dir.Path());
        EngineScene s(1, Vector(-50, 0));
        TheScenarioManager = ScenarioManager();
        TraceCapture trace;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        s.Engine().TryStartScenario();
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.Engine().ScenariosLoaded(), c.loaded);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(err, c.err);
        if (!c.loaded) {
            EXPECT_TRUE(trace.Contains("error in scenario init"));
        }
        // Never again, whatever came of it.
        testing::internal::CaptureStderr();
        s.Engine().TryStartScenario();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// Plans that would name a role the start message cannot carry, or an
// opponent who does not exist, are read but never start.
TEST(ScenarioEngine, PlansOutsideTheMessagesRangesAreDisabled)
{
    const struct Case {
        const char* roles;
        const char* step;
        bool enabled;
    } cases[] = {
        {"FastestTm = 8", "Ball_owner: none", true},
        {"FastestTm = 9", "Ball_owner: none", false},
        {"FastestTm = 0", "Ball_owner: none", false},
        {"FastestTm = 1", "Ball_owner: none No_ball: 1 : (mark {11})", true},
        {"FastestTm = 1", "Ball_owner: none No_ball: 1 : (mark {12})", false},
        {"FastestTm = 1", "Ball_owner: (ballto Vector(1., 1. Vector(opp, 11)) {dribble})", true},
        {"FastestTm = 1", "Ball_owner: (ballto Vector(1., 1. Vector(opp, 0)) {dribble})", false},
        {"(circle Vector(opp, 40) 3.) = 1", "Ball_owner: none", false},
    };
    for (const Case& c : cases) {
        EngineScene s;
        TraceCapture quiet;
        s.Load(Plan("p", "1.", c.roles, c.step));
        EXPECT_EQ(s.Engine().Enabled(0), c.enabled) << c.roles << " " << c.step;
    }
}

} // namespace
