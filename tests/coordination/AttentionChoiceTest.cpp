/*
 * Tests how a player chooses who may speak and whom to listen to, using a SayChoicePair fixture
 * that arranges the sender, the ball, teammates, roles and other inputs. After Fill, SetText lists
 * CommunicateSet, the players allowed to speak: the ball's zone, the fastest teammate when it
 * beats the opponents, and the members of a running scenario. SenderSays gives one cycle's say
 * output, composed only when the sender is in the set. GetAttentionFromTmSet and
 * CorrectAttentionTo pick the teammate to attend to, and Attention reports the resulting command.
 */
#include <functional>

#include "coordination/SayChoiceFixture.h"

namespace {

TEST(CommunicateSet, TheBallsZoneTheFastestTeammateAndTheScenarioPlayers)
{
    // Fastest 0 means no fastest teammate is arranged. At x 35 the zone is 9..11, at 30 and 0 it
    // is 6..11, at -10 it is 2..8, and at -35 it is 2..5. Teammate 4 joins only when its 3 cycles
    // beat the opponents' 8, and at -40 number 1 joins the same way. Their free kick at -40 gives
    // 2..8 instead of the back zone.
    const struct {
        float ballX;
        float ballConf;
        int playMode;
        int fastest;
        int fastestCycles; // against their 8
        const char* set;
    } cases[] = {
        {35, 1, PM_PlayOn, 0, 8, "9 10 11"},
        {35, 1, PM_PlayOn, 4, 3, "4 9 10 11"},
        {35, 1, PM_PlayOn, 4, 8, "9 10 11"}, // level with theirs: not first
        {35, 0, PM_PlayOn, 0, 8, "9 10 11"}, // a lost ball keeps its zone
        {30, 1, PM_PlayOn, 0, 8, "6 7 8 9 10 11"},
        {0, 1, PM_PlayOn, 0, 8, "6 7 8 9 10 11"},
        {-10, 1, PM_PlayOn, 0, 8, "2 3 4 5 6 7 8"},
        {-35, 1, PM_PlayOn, 0, 8, "2 3 4 5"},
        {-40, 1, PM_PlayOn, 1, 3, "1 2 3 4 5"},
        {-40, 1, PM_TheirFreeKick, 0, 8, "2 3 4 5 6 7 8"},
    };
    for (const auto& c : cases) {
        SayChoicePair p;
        p.BallAt(Vector(c.ballX, 0), c.ballConf);
        p.sender.CurrentPlayMode = c.playMode;
        if (c.fastest != 0)
            p.team.Fastest(c.fastest, c.fastestCycles);
        p.Fill();
        EXPECT_EQ(p.SetText(), c.set) << "ball x " << c.ballX << ", mode " << c.playMode << ", fastest " << c.fastest;
    }

    // A running scenario lets its players speak too; one that does not run, nobody.
    SayChoicePair p;
    // Members listed in a scenario that is not running add nobody; once it runs, 3 and 7 join the
    // forwards.
    p.BallAt(Vector(35, 0));
    p.scenarios.members = {3, 7};
    p.Fill();
    EXPECT_EQ(p.SetText(), "9 10 11");
    p.scenarios.running = true;
    p.Fill();
    EXPECT_EQ(p.SetText(), "3 7 9 10 11");
}

TEST(CommunicateSet, OnlyItsPlayersComposeAndAnEmptySetSilencesEveryone)
{
    SayChoicePair p;
    p.MeAt(Vector(10, 5));
    p.BallAt(Vector(35, 0));
    p.sender.CurrentTime = Time(21, 0);
    // The sender is number 7, the attention cases show. With the ball at x 35 the zone is 9..11
    // and excludes it, and at x 0 the zone 6..11 includes it.
    EXPECT_EQ(p.SenderSays(), "") << "a midfielder while the ball is up front";
    p.sender.CurrentTime = Time(22, 0);
    p.BallAt(Vector(0, 0));
    EXPECT_NE(p.SenderSays(), "");

    // No forwards in the formation: nobody may speak, and the trace says so
    // without dividing by the empty set.
    for (int n = 9; n <= 11; ++n)
        p.team.roles[n] = PR_Midfielder;
    // With 9..11 turned into midfielders, the ball at x 35 yields an empty zone.
    p.BallAt(Vector(35, 0));
    TraceCapture trace;
    p.sender.CurrentTime = Time(23, 0);
    EXPECT_EQ(p.SenderSays(), "");
    EXPECT_EQ(p.SetText(), "");
    EXPECT_TRUE(trace.Contains("SayNow: nobody may speak in cycle 23"));
    // The absence of the per-speaker ratio shows that the trace skips that division when the set
    // is empty.
    EXPECT_FALSE(trace.Contains("cycle/speakers"));
    // What the decision queued still goes out.
    p.sender.QueueSayMessage("AB");
    // An empty set stops composing, not sending: the queued text still leaves in cycle 24.
    p.sender.CurrentTime = Time(24, 0);
    EXPECT_EQ(p.SenderSays(), "(say \"AB\")");
}

TEST(GetAttentionFromTmSet, TheTeammateInRangeIKnowLeastAbout)
{
    // A teammate stored at a position with a confidence; any number not listed stays unknown.
    struct Known {
        int n;
        Vector at;
        float conf;
    };
    const struct {
        const char* what;
        std::vector<int> set;
        std::vector<Known> known;
        int chosen;
    } cases[] = {
        {"lower confidence", {3, 5}, {{3, {10, 0}, 0.9f}, {5, {20, 0}, 0.8f}}, 5},
        {"equal confidence: nearer", {3, 5}, {{3, {30, 0}, 0.9f}, {5, {0, 10}, 0.9f}}, 5},
        {"known but out of hearing range", {3, 5}, {{3, {60, 0}, 0.6f}, {5, {10, 0}, 0.9f}}, 5},
        {"only out of range", {3}, {{3, {0, -55}, 0.6f}}, 0},
        // Stored far away with a confidence below the valid one: unknown.
        {"unknown, whatever the distance", {3, 5}, {{3, {80, 0}, 0.1f}, {5, {10, 0}, 0.9f}}, 3},
        {"two unknown: the lower number", {9, 4}, {}, 4},
        {"unknown before known", {2, 4}, {{2, {5, 0}, 0.9f}}, 4},
        {"me alone", {7}, {}, 0},
        {"nobody", {}, {}, 0},
    };
    // The cases trace these rules. Unknown teammates come first, the lower number among them.
    // Among known teammates in hearing range, the lower confidence wins, and a tie goes to the
    // nearer one. Distances 55 and 60 are out of range while 20 is in. The sender alone, or an
    // empty set, gives 0.
    for (const auto& c : cases) {
        SayChoicePair p;
        p.MeAt(Vector(0, 0));
        for (const Known& k : c.known)
            p.Teammate(k.n, k.at, k.conf);
        for (int n : c.set)
            p.sender.CommunicateSet.set(static_cast<size_t>(n));
        EXPECT_EQ(p.sender.GetAttentionFromTmSet(), c.chosen) << c.what;
    }

    SayChoicePair p;
    p.MeAt(Vector(0, 0));
    p.Teammate(5, Vector(0, 20), 0.8f);
    p.sender.CommunicateSet.set(5);
    TraceCapture trace;
    p.sender.GetAttentionFromTmSet();
    // The trace prints confidence and distance to two decimals; (0, 20) is 20 from the sender at
    // the origin.
    EXPECT_TRUE(trace.Contains("GetAttentionFromTmSet: setlect attention to 5 (conf=0.80; dist=20.00)"));
}

TEST(CorrectAttentionTo, TheFirstRuleThatAppliesDecides)
{
    using Arrange = std::function<void(SayChoicePair&)>;
    // Ahead of me in midfield, ball in plain view: the zone is 6..11, all unknown.
    const Arrange midfield = [](SayChoicePair& p) {
        p.MeAt(Vector(10, 5));
        p.BallAt(Vector(20, 5));
    };
    const Arrange nearOurGoalBallLost = [](SayChoicePair& p) {
        p.MeAt(Vector(-30, 0));
        p.BallAt(Vector(-20, 0), 0);
    };
    // Makes the sender, number 7, a defender and gives the defence's choice as 2.
    const Arrange defender = [midfield](SayChoicePair& p) {
        midfield(p);
        p.team.roles[7] = PR_Defender;
        p.teamPlay.defenseAttention = 2;
    };
    const Arrange nineFastest = [midfield](SayChoicePair& p) {
        midfield(p);
        p.Teammate(9, Vector(30, 5));
        p.team.Fastest(9);
    };
    const struct {
        const char* what;
        Arrange setup;
        const char* command;
        const char* trace;
    } cases[] = {
        {"ball unknown near our goal: the goalie", nearOurGoalBallLost, "(attentionto l 1)",
         "CorrectAttentionTo: i not see ball, so try listen goalie"},
        {"ball behind me, out of the neck's reach",
         [](SayChoicePair& p) {
             // The ball at x -40 lies behind the sender at -30.
             p.MeAt(Vector(-30, 0));
             p.BallAt(Vector(-40, 0));
         },
         "(attentionto l 1)", nullptr},
        {"narrow view and a ball not sure",
         [](SayChoicePair& p) {
             p.MeAt(Vector(-30, 0));
             p.BallAt(Vector(-20, 0), 0.95f);
             // A narrow view makes confidence 0.95 too unsure, so the goalie rule fires.
             p.sender.CurrentViewWidth = VW_Narrow;
         },
         "(attentionto l 1)", nullptr},
        // Normal view: 0.95 is enough. The zone is 2..8; 2 is unknown.
        {"normal view and the ball at 0.95",
         [](SayChoicePair& p) {
             p.MeAt(Vector(-30, 0));
             p.BallAt(Vector(-20, 0), 0.95f);
         },
         "(attentionto l 2)", nullptr},
        {"ball lost far from our goal", [](SayChoicePair& p) {
             // With the ball lost at x 20 the zone is 6..11, and 6 comes first.
             p.MeAt(Vector(10, 5));
             p.BallAt(Vector(20, 5), 0);
         },
         "(attentionto l 6)", nullptr},
        {"ball lost, and I play goalie",
         [nearOurGoalBallLost](SayChoicePair& p) {
             nearOurGoalBallLost(p);
             // A goalie sender skips the goalie rule and falls back to the zone 2..8, taking 2.
             p.sender.goalie = 1;
         },
         "(attentionto l 2)", nullptr},
        {"ball lost, and the formation has no goalie",
         [nearOurGoalBallLost](SayChoicePair& p) {
             nearOurGoalBallLost(p);
             p.team.roles[1] = PR_Forward;
         },
         "(attentionto l 2)", nullptr},
        {"a defender in play on: the defence's choice", defender, "(attentionto l 2)",
         "CorrectAttentionTo: set defense attention to 2"},
        {"the defence's choice already heard: nothing more",
         [defender](SayChoicePair& p) {
             defender(p);
             // The defence rule decides before the through pass: with 2 already heard, no command
             // goes out even though a pass targets 9.
             p.sender.AttentionTarget = 2;
             p.throughPass.attention = 9;
         },
         "", nullptr},
        {"a defender in a set play: the next rules",
         [defender](SayChoicePair& p) {
             defender(p);
             // In a set play the defence rule is skipped, leaving the zone's first player, 6.
             p.sender.CurrentPlayMode = PM_MyFreeKick;
         },
         "(attentionto l 6)", nullptr},
        {"a defender without a defence choice",
         [defender](SayChoicePair& p) {
             defender(p);
             p.teamPlay.defenseAttention = 0;
         },
         "(attentionto l 6)", nullptr},
        {"a through pass under way",
         [midfield](SayChoicePair& p) {
             midfield(p);
             p.throughPass.attention = 9;
         },
         "(attentionto l 9)", "AttentionTo: change attention to tm 9 in through pass"},
        {"the fastest teammate in range", nineFastest, "(attentionto l 9)", nullptr},
        {"the fastest teammate already heard",
         [nineFastest](SayChoicePair& p) {
             nineFastest(p);
             p.sender.AttentionTarget = 9;
         },
         "", nullptr},
        {"the fastest teammate without an interception",
         [nineFastest](SayChoicePair& p) {
             nineFastest(p);
             // The fastest-teammate rule needs a teammate interception.
             p.team.teammateIntercepts = false;
         },
         "(attentionto l 6)", nullptr},
        {"the fastest teammate out of hearing range",
         [midfield](SayChoicePair& p) {
             midfield(p);
             // From (10, 5) to (40, 50) the distance is sqrt(900 + 2025), about 54.1, which is out
             // of hearing range.
             p.Teammate(9, Vector(40, 50));
             p.team.Fastest(9);
         },
         "(attentionto l 6)", nullptr},
        {"the teammate holding the ball comes before a later fastest",
         [nineFastest](SayChoicePair& p) {
             nineFastest(p);
             // Number 8 stands 0.5 from the ball at (20, 5) and is chosen before 9.
             p.Teammate(8, Vector(20.5f, 5));
         },
         "(attentionto l 8)", nullptr},
        {"I am the fastest",
         [nineFastest](SayChoicePair& p) {
             nineFastest(p);
             // When the fastest is the sender itself, the rule falls through to the zone.
             p.team.Fastest(7);
         },
         "(attentionto l 6)", nullptr},
        {"their fastest first, ball in our half",
         [nineFastest](SayChoicePair& p) {
             nineFastest(p);
             p.BallAt(Vector(-5, 5));
             // With the opponents faster, 9 is still chosen with the ball at x 20 but not with the
             // ball at x -5.
             p.team.opponentCycles = 3;
         },
         "(attentionto l 6)", nullptr},
        {"their fastest first, ball in their half",
         [nineFastest](SayChoicePair& p) {
             nineFastest(p);
             p.team.opponentCycles = 3;
         },
         "(attentionto l 9)", nullptr},
        {"nobody in the set", [midfield](SayChoicePair& p) {
             // Making every player in 6..11 a defender empties the zone, so attention is turned
             // off.
             midfield(p);
             for (int n = 6; n <= 11; ++n)
                 p.team.roles[n] = PR_Defender;
         },
         "(attentionto off)", nullptr},
    };
    // Fill runs before the capture starts, so only the attention decision's trace lines are
    // checked, and none of them may be an error. An empty command means the target is already
    // being attended.
    for (const auto& c : cases) {
        SayChoicePair p;
        c.setup(p);
        p.Fill();
        TraceCapture trace;
        EXPECT_EQ(p.Attention(), c.command) << c.what;
        if (c.trace != nullptr) {
            EXPECT_TRUE(trace.Contains(c.trace)) << c.what;
        }
        EXPECT_FALSE(trace.Contains("MyError")) << c.what;
    }
}

// The correction runs inside the say decision and its command leaves in the same tick.
TEST(CorrectAttentionTo, RunsInTheSayDecisionOfTheCycle)
{
    SayChoicePair p;
    p.MeAt(Vector(10, 5));
    p.BallAt(Vector(20, 5));
    p.sender.CurrentTime = Time(21, 0);
    p.sender.QueueSayMessage("AB");
    EXPECT_EQ(p.SenderSays(), "(say \"AB\")");
    // Cycle 21 produces both the say and an attention command stamped with that same cycle.
    EXPECT_TRUE(p.sender.AttentionCommand.ValidAt(Time(21, 0)));
    EXPECT_STREQ(p.sender.AttentionCommand.text, "(attentionto l 6)");
    EXPECT_EQ(p.SetText(), "6 7 8 9 10 11");
}

} // namespace
