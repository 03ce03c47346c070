/*
 * Checks the scenario reader, ParseScenarios, on its own: the records it builds from an example
 * file, the exact text and line of its errors, what survives a failure, how repeated or odd input
 * is read, its nesting limit, and that the team's own file reads and passes
 * ScenarioManager::CheckScenario. Parse feeds a string through a stream, ExampleFile loads the
 * test copy, Minimal yields the smallest accepted scenario, and StepNamed looks up a step without
 * failing on a missing name. Names in records keep their quotes, so the tests compare them against
 * quoted strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>
#include <string>

#include "behaviour/ScenarioManager.h"
#include "behaviour/ScenarioParser.h"

namespace {

ScenarioParseResult Parse(const std::string& text)
{
    std::istringstream in(text);
    return ParseScenarios(in);
}

std::string ExampleFile()
{
    // If the file cannot be opened the text comes back empty, and parsing it then fails with the
    // END_NOW error.
    std::ifstream in(std::string(QV_TEST_DATA) + "/scenario/example.data");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The smallest scenario the grammar takes, under the given name.
std::string Minimal(const std::string& name)
{
    // The priority is written as 1. because an integer in that place is a syntax error.
    return "Scenario: \"" + name + "\" 1. Init_scenario: (bpos Vector(ball)) Steps: \"s\" Ball_owner: none\n";
}

const Step& StepNamed(const Scenario& s, const std::string& name)
{
    // A missing name returns this empty static Step, so the size assertions that follow fail
    // rather than dereferencing end().
    static const Step none;
    const auto it = s.steps.find(name);
    return it == s.steps.end() ? none : it->second;
}

TEST(ScenarioLanguage, TheExampleBuildsTheRecordsItDescribes)
{
    const ScenarioParseResult r = Parse(ExampleFile());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.scenarios.size(), 1u);
    const Scenario& s = r.scenarios[0];
    EXPECT_EQ(s.name, "\"wing1\"");
    EXPECT_FLOAT_EQ(s.priority, 2);
    // Straight after reading, firstStep and currentStep both name the first step.
    EXPECT_EQ(s.firstStep, "\"s1\"");
    EXPECT_EQ(s.currentStep, "\"s1\"");

    ASSERT_EQ(s.init.size(), 1u);
    const Condition& init = s.init[0];
    EXPECT_EQ(init.type, CT_BallIn);
    EXPECT_EQ(init.region.type, Region::kRectangle);
    EXPECT_FLOAT_EQ(init.region.p1.x.constant, 30);
    EXPECT_FLOAT_EQ(init.region.p1.y.constant, -34);
    EXPECT_FLOAT_EQ(init.region.p2.x.constant, 52.5f);
    EXPECT_FLOAT_EQ(init.region.p2.y.constant, -10);

    ASSERT_EQ(s.roles.size(), 2u);
    EXPECT_TRUE(s.roles.at(1).fastest);
    EXPECT_TRUE(s.roles.at(1).playerType.Empty());
    // Role 1 is filled by the fastest teammate, with no player type and no region.
    EXPECT_EQ(s.roles.at(1).region.type, Region::kNotSet);
    EXPECT_FALSE(s.roles.at(2).fastest);
    EXPECT_EQ(s.roles.at(2).playerType.roles, std::vector<int>({16}));
    EXPECT_EQ(s.roles.at(2).playerType.sides,
              std::vector<int>({ScenarioPlayerType::kLeft, ScenarioPlayerType::kCenter}));

    ASSERT_EQ(s.steps.size(), 2u);
    const Step& s1 = StepNamed(s, "\"s1\"");
    ASSERT_EQ(s1.ballOwner.size(), 2u);
    EXPECT_EQ(s1.ballOwner[0].type, AT_Pass);
    EXPECT_TRUE(s1.ballOwner[0].ballOwner);
    EXPECT_EQ(s1.ballOwner[0].players, std::set<int>({2}));
    EXPECT_EQ(s1.ballOwner[1].type, AT_BallToRegion);
    // Ball movement kinds are kept as a set, so the order they were written in does not matter.
    EXPECT_EQ(s1.ballOwner[1].kinds, std::set<int>({BMK_Dribble, BMK_Hold}));
    EXPECT_EQ(s1.ballOwner[1].region.type, Region::kSector);
    EXPECT_FLOAT_EQ(s1.ballOwner[1].region.rMin, 0);
    EXPECT_FLOAT_EQ(s1.ballOwner[1].region.rMax, 5);
    // An arc over -180 to 180 covers every direction, here out to 5 m.
    EXPECT_FLOAT_EQ(s1.ballOwner[1].region.aMin, -180);
    EXPECT_FLOAT_EQ(s1.ballOwner[1].region.aMax, 180);
    ASSERT_EQ(s1.noBall.count(2), 1u);
    const Action& run = s1.noBall.at(2).at(0);
    EXPECT_EQ(run.type, AT_GoToRegion);
    EXPECT_FALSE(run.ballOwner);
    ASSERT_EQ(run.region.type, Region::kNearPoint);
    // The run target is a relative point: an offset of (3, 0) from our role 2's position.
    const Point& target = run.region.p1;
    EXPECT_EQ(target.type, Point::kRelative);
    EXPECT_FLOAT_EQ(target.x.constant, 3);
    EXPECT_FLOAT_EQ(target.y.constant, 0);
    ASSERT_NE(target.base, nullptr);
    EXPECT_EQ(target.base->type, Point::kPlayer);
    EXPECT_EQ(target.base->team, Point::kOurTeam);
    EXPECT_EQ(target.base->number, 2);
    ASSERT_EQ(s1.transitions.size(), 1u);
    EXPECT_EQ(s1.transitions[0].target, "\"s2\"");
    const Condition& leave = s1.transitions[0].condition;
    ASSERT_EQ(leave.type, CT_And);
    ASSERT_EQ(leave.parts.size(), 2u);
    EXPECT_EQ(leave.parts[0].type, CT_BallIn);
    ASSERT_EQ(leave.parts[1].type, CT_Not);
    ASSERT_EQ(leave.parts[1].parts.size(), 1u);
    // The second part negates a FastestFillsRole check whose min is 1.
    EXPECT_EQ(leave.parts[1].parts[0].type, CT_FastestFillsRole);
    EXPECT_EQ(leave.parts[1].parts[0].min, 1);

    const Step& s2 = StepNamed(s, "\"s2\"");
    ASSERT_EQ(s2.ballOwner.size(), 1u);
    EXPECT_EQ(s2.ballOwner[0].type, AT_None);
    EXPECT_TRUE(s2.ballOwner[0].ballOwner);
    ASSERT_EQ(s2.noBall.count(1), 1u);
    EXPECT_EQ(s2.noBall.at(1).at(0).type, AT_Mark);
    EXPECT_EQ(s2.noBall.at(1).at(0).players, std::set<int>({4}));
    ASSERT_EQ(s2.transitions.size(), 1u);
    // The final target is the bare word end, unquoted, unlike step names.
    EXPECT_EQ(s2.transitions[0].target, "end");
    const Condition& end = s2.transitions[0].condition;
    ASSERT_EQ(end.type, CT_Or);
    ASSERT_EQ(end.parts.size(), 2u);
    const Region& goalArea = end.parts[0].region;
    ASSERT_EQ(goalArea.type, Region::kUnion);
    ASSERT_EQ(goalArea.parts.size(), 2u);
    EXPECT_EQ(goalArea.parts[1].type, Region::kSector);
    EXPECT_FLOAT_EQ(goalArea.parts[1].rMin, 5);
    EXPECT_FLOAT_EQ(goalArea.parts[1].rMax, 20);
    EXPECT_FLOAT_EQ(goalArea.parts[1].aMin, 150);
    EXPECT_FLOAT_EQ(goalArea.parts[1].aMax, 180);
    const Condition& theirs = end.parts[1];
    // Their whole team is listed as 11 players, and a count between 1 and 11 is required.
    EXPECT_EQ(theirs.type, CT_ListedPlayersIn);
    EXPECT_EQ(theirs.team, Point::kTheirTeam);
    EXPECT_EQ(theirs.players.size(), 11u);
    EXPECT_EQ(theirs.min, 1);
    EXPECT_EQ(theirs.max, 11);
}

// What the syntax-error cases report: nothing is kept, and the message is
// the parser's first.
TEST(ScenarioLanguage, SyntaxErrorsAreReportedWithTheirExactText)
{
    // Each error is the first message the parser emits; the priority must be a float, so 1 is read
    // as UNUM and -1 as INT.
    const struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "parse error, unexpected END_NOW, expecting \"Scenario:\""},
        {"Scenario: \"a\" 1 Init_scenario: (bpos Vector(ball))", "parse error, unexpected UNUM, expecting FLOAT"},
        {"Scenario: \"a\" -1 Init_scenario: (bpos Vector(ball))", "parse error, unexpected INT, expecting FLOAT"},
        {"Scenario: \"a\" 1.",
         "parse error, unexpected END_NOW, expecting \"Steps:\" or \"Init_scenario:\" or \"Init_teammates:\""},
        // More than four tokens could have come: none is listed.
        {"Scenario: \"a\" 1. Init_scenario: ( Vector", "parse error, unexpected \"Vector\""},
        // A misspelt keyword is skipped letter by letter: the error shows later.
        {"Scenario: \"a\" 1. Init_scenario: (bpos Vector(ball)) Step: \"s\" Ball_owner: none",
         "parse error, unexpected \":\", expecting \"Scenario:\" or END_NOW"},
        // A condition that is only a region.
        {"Scenario: \"a\" 1. Init_scenario: (circle Vector(ball) 5.)", "parse error, unexpected \"circle\""},
        {"Scenario: \"a\" 1. Init_scenario: (bpos (circle Vector(ball) 5))",
         "parse error, unexpected UNUM, expecting FLOAT"},
        // A name needs one character at least: the quotes are skipped.
        {"Scenario: \"\" 1.", "parse error, unexpected FLOAT, expecting STRING"},
        {"Scenario: \"a\" 1. Init_teammates: FastestTm = tm1_x", "parse error, unexpected \"tm1_x\", expecting UNUM"},
    };
    // Every case must fail with nothing kept, whatever was read before the error.
    for (const Case& c : cases) {
        const ScenarioParseResult r = Parse(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_TRUE(r.scenarios.empty()) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

TEST(ScenarioLanguage, AnErrorNamesItsLine)
{
    const struct Case {
        std::string text;
        int line;
    } cases[] = {
        {"Scenario: \"a\" 1 Steps:", 1},
        {"# a comment\n\nScenario: \"a\"\n   1 Steps:\n", 4},
        {Minimal("one") + "\nScenario: \"two\" 1.\n", 0},
    };
    for (const Case& c : cases) {
        const ScenarioParseResult r = Parse(c.text);
        ASSERT_FALSE(r.ok) << c.text;
        // At the end of the file the line is the last one, past its line end.
        const int expected =
            c.line > 0 ? c.line : 1 + static_cast<int>(std::count(c.text.begin(), c.text.end(), '\n'));
        EXPECT_EQ(r.errorLine, expected) << c.text;
    }
}

TEST(ScenarioLanguage, AnErrorInTheSecondScenarioKeepsNoneAndNamesTheFirst)
{
    // The first scenario completes before the second fails on its integer priority: nothing is
    // kept, but lastCompleted still names the first; with no scenario finished it stays empty.
    const ScenarioParseResult first = Parse(Minimal("one") + "Scenario: \"two\" 1 Steps:");
    EXPECT_FALSE(first.ok);
    EXPECT_TRUE(first.scenarios.empty());
    EXPECT_EQ(first.lastCompleted, "\"one\"");
    const ScenarioParseResult none = Parse("Scenario: \"one\" 1 Steps:");
    EXPECT_EQ(none.lastCompleted, "");
}

TEST(ScenarioLanguage, TokensValuesAndSections)
{
    // The text mixes a comment holding keywords, a tab, CRLF and a .5 priority. It repeats step s,
    // role 1 and a Ball_owner list, and puts Steps before Init_teammates and Init_scenario, with a
    // second Steps section after them.
    const ScenarioParseResult good = Parse(
        "# a comment up to the end of the line: Scenario: \"x\" 1.\n"
        "Scenario:\t\"a b\" .5\r\n"
        "Steps: \"s\" Ball_owner: (passnahod {1 2 2}) Leave_conditions: if (bpos Vector(1., -.5 Vector(ball))) "
        "goto \"t\"\n"
        "  No_ball: 1 : none 1 : (mark {All})\n"
        "\"t\" Ball_owner: (ballto {3}) Ball_owner: (ballto Vector(ball_x, offside) {score clear})\n"
        "Init_teammates: (Midfielder | Forward, WingWB | WingNB | All) (circle Vector(0., 0.) 9.) = 1\n"
        "  (Defender, Right) = 1 (reg Vector(tm2_x, tm8_y)) = 3\n"
        "Init_scenario: (ppos (Sweeper, Center) 0 2 Vector(opp, 3)) Init_scenario: (our {1} 1 1 Vector(our, 1))\n"
        "Steps: \"s\" Ball_owner: none\n"
        "Scenario: \"b\" 3. Init_scenario: (bpos (arc Vector(0., 0.) 1. 2. 190. 530.)) Steps: \"u\" "
        "Ball_owner: none");
    ASSERT_TRUE(good.ok) << good.error;
    ASSERT_EQ(good.scenarios.size(), 2u);
    const Scenario& a = good.scenarios[0];
    EXPECT_EQ(a.name, "\"a b\"");
    EXPECT_FLOAT_EQ(a.priority, 0.5f);
    // The first step finished names the plan's start; a later step of the
    // same name replaces the earlier one.
    EXPECT_EQ(a.firstStep, "\"s\"");
    ASSERT_EQ(a.steps.size(), 2u);
    const Step& s = StepNamed(a, "\"s\"");
    ASSERT_EQ(s.ballOwner.size(), 1u);
    EXPECT_EQ(s.ballOwner[0].type, AT_None);
    EXPECT_TRUE(s.transitions.empty());
    const Step& t = StepNamed(a, "\"t\"");
    ASSERT_EQ(t.ballOwner.size(), 1u);  // the later list replaces the earlier
    EXPECT_EQ(t.ballOwner[0].type, AT_BallToRegion);
    // score and clear are stored as BMK_Score and BMK_Clear in a set.
    EXPECT_EQ(t.ballOwner[0].kinds, std::set<int>({BMK_Clear, BMK_Score}));
    EXPECT_EQ(t.ballOwner[0].region.p1.x.type, Value::kBallX);
    // ball_x and offside parse as value types rather than constants.
    EXPECT_EQ(t.ballOwner[0].region.p1.y.type, Value::kOffsideLine);

    // Role 1 given twice: the later entry holds.
    ASSERT_EQ(a.roles.size(), 2u);
    // The later entry (Defender, Right) = 1 names Defender as role bit 4 and gives no region.
    EXPECT_EQ(a.roles.at(1).playerType.roles, std::vector<int>({4}));
    EXPECT_EQ(a.roles.at(1).region.type, Region::kNotSet);
    const RoleSpec& third = a.roles.at(3);
    ASSERT_EQ(third.region.type, Region::kUnion);
    // A reg with one point still builds a union, and tmN_x and tmN_y add the number to the value
    // type: tm2_x is kRoleX + 2 and tm8_y is kRoleY + 8.
    EXPECT_EQ(third.region.parts.at(0).p1.x.type, Value::kRoleX + 2);
    EXPECT_EQ(third.region.parts.at(0).p1.y.type, Value::kRoleY + 8);

    ASSERT_EQ(a.init.size(), 2u);
    EXPECT_EQ(a.init[0].type, CT_PlayerTypeIn);
    // Sweeper reads as role bit 2, and Vector(opp, 3) as their player 3.
    EXPECT_EQ(a.init[0].playerType.roles, std::vector<int>({2}));
    EXPECT_EQ(a.init[0].region.p1.type, Point::kPlayer);
    EXPECT_EQ(a.init[0].region.p1.team, Point::kTheirTeam);
    EXPECT_EQ(a.init[0].region.p1.number, 3);
    EXPECT_EQ(a.init[1].type, CT_ListedPlayersIn);
    EXPECT_EQ(a.init[1].team, Point::kOurTeam);

    // The step carrying passnahod, a transition and No_ball entries is replaced later in the text
    // above, so the same step is read again on its own to see what it holds.
    const ScenarioParseResult kept = Parse(
        "Scenario: \"k\" 1. Steps: \"s\" Ball_owner: (passnahod {1 2 2}) "
        "Leave_conditions: if (bpos Vector(1., -.5 Vector(ball))) goto \"t\" No_ball: 1 : none 1 : (mark {All})");
    ASSERT_TRUE(kept.ok) << kept.error;
    const Step& k = StepNamed(kept.scenarios[0], "\"s\"");
    // passnahod builds AT_PassIntoRun, and the repeated 2 in {1 2 2} collapses in the set.
    EXPECT_EQ(k.ballOwner.at(0).type, AT_PassIntoRun);
    EXPECT_EQ(k.ballOwner.at(0).players, std::set<int>({1, 2}));
    // Player 1 has two No_ball entries and only the later one, mark {All}, is kept; All expands to
    // 11 players.
    EXPECT_EQ(k.noBall.at(1).size(), 1u);
    EXPECT_EQ(k.noBall.at(1)[0].players.size(), 11u);
    const Point& p = k.transitions.at(0).condition.region.p1;
    EXPECT_EQ(p.type, Point::kRelative);
    EXPECT_FLOAT_EQ(p.x.constant, 1);
    // -.5 reads as -0.5.
    EXPECT_FLOAT_EQ(p.y.constant, -0.5f);
    EXPECT_EQ(p.base->type, Point::kBall);

    // Arc directions are normalised; the lone point is zero.
    const Region& arc = good.scenarios[1].init.at(0).region;
    // 190 becomes 190 - 360 = -170, and 530 becomes 530 - 360 = 170.
    EXPECT_FLOAT_EQ(arc.aMin, -170);
    EXPECT_FLOAT_EQ(arc.aMax, 170);
}

TEST(ScenarioLanguage, ParenthesesNestedTooDeepEndTheFile)
{
    std::string deep = "Scenario: \"a\" 1. Init_scenario: ";
    for (int i = 0; i < 100; ++i)
        deep += "(not ";
    const ScenarioParseResult r = Parse(deep);
    EXPECT_FALSE(r.ok);
    // A hundred open not forms pass the limit of 64, and the read stops with the nesting error
    // rather than an end-of-file one.
    EXPECT_EQ(r.error, "parse error, parentheses nested deeper than 64");

    // Sixty nested not forms around the inner bpos stay within the limit, and the sixty closing
    // parentheses and a step complete the scenario.
    std::string fine = "Scenario: \"a\" 1. Init_scenario: ";
    for (int i = 0; i < 60; ++i)
        fine += "(not ";
    fine += "(bpos Vector(ball))";
    fine += std::string(60, ')');
    fine += " Steps: \"s\" Ball_owner: none";
    // The second Parse only supplies the error text if the first one fails.
    EXPECT_TRUE(Parse(fine).ok) << Parse(fine).error;
}

} // namespace

namespace {

// The team's own file: it reads, and every plan in it can run.
TEST(ScenarioLanguage, TheShippedFileReadsAndEveryPlanCanRun)
{
    std::ifstream in(std::string(QV_REPO_DIR) + "/team/scenario.data");
    ASSERT_TRUE(in.good());
    const ScenarioParseResult r = ParseScenarios(in);
    ASSERT_TRUE(r.ok) << r.error;
    // The team's file must hold at least five scenarios, with wing1 first.
    ASSERT_GE(r.scenarios.size(), 5u);
    EXPECT_EQ(r.scenarios[0].name, "\"wing1\"");
    // CheckScenario is called on a const, default-built manager, one scenario at a time, and each
    // failure names its scenario.
    const ScenarioManager checker;
    for (const Scenario& s : r.scenarios)
        EXPECT_TRUE(checker.CheckScenario(s)) << s.name;
}

} // namespace
