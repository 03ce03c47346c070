/*
 * Checks the on-ball pass evaluation against values worked out by hand: the ball-decay powers,
 * kick and pass speeds, a teammate's cycles to a point, the opponent who cuts a pass, the filled
 * PassOption, congestion, priority and the line confidence from the kick tables. Each test builds
 * its scene in an OnBallWorld fixture and reaches its Memory and Pass through m and pass.
 * Evaluations that weigh opponents need CollectPlayers after the opponents are placed.
 * PassLineTables empties the global shot and pass tables before and after each of its tests, so
 * loaded tables never carry over to another test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "onball/OnBallWorld.h"
#include "onball/ShootPassTables.h"

namespace {

using PassSkills::newPass::Pass;

// The fixture's members share the one world: m and pass are references into w, so anything placed
// through w is what pass reads.
struct PassEvaluation : ::testing::Test {
    OnBallWorld w;
    Memory& m = w.m;
    Pass& pass = w.actions;

    // The kick speed that covers d in exactly k cycles.
    float InCycles(float d, int k) const { return d * (1 - m.ball_decay) / (1 - std::pow(m.ball_decay, k)); }
    // The kick speed that arrives at speed e over d, capped at 2.7; with decay 0.94, Arriving(9.7,
    // 1.5) = 1.41 + 0.582 = 1.992.
    float Arriving(float d, float e) const { return std::min(e * m.ball_decay + (1 - m.ball_decay) * d, 2.7f); }
};

TEST_F(PassEvaluation, PowerTableHoldsTheBallDecayPowers)
{
    EXPECT_EQ(pass.PowerTable[0], 1.0f);
    EXPECT_FLOAT_EQ(pass.PowerTable[1], m.ball_decay);
    // Index kPowers - 1 holds decay^49, so the table runs from decay^0 to decay^49.
    EXPECT_NEAR(pass.PowerTable[Pass::kPowers - 1], std::pow(m.ball_decay, 49), 1e-6);
}

TEST_F(PassEvaluation, KickSpeedForAnArrivalSpeedIsCutAtTheFastestKick)
{
    // From the ball at (0.5, 0).
    EXPECT_NEAR(pass.KickSpeedForEndSpeed(Vector(10.5f, 0), 1.5f), 1.5f * 0.94f + 0.06f * 10, 1e-5);
    // Over 40 m the same rule would ask 1.41 + 2.4 = 3.81, so the kick is cut to ball_speed_max.
    EXPECT_EQ(pass.KickSpeedForEndSpeed(Vector(40.5f, 0), 1.5f), m.ball_speed_max);
}

TEST_F(PassEvaluation, CyclesToPointAddTheTurnByHisBody)
{
    struct Row {
        const char* what;
        Vector point;
        bool bodyKnown;
        float body;
        int cycles;
    };
    // Teammate 7 at (10, 0); 5.5 m is ceil(5.5 / 1.2) = 5 cycles of running.
    const Row rows[] = {
        {"within 0.5 of the point", {10.4f, 0}, true, 180, 0},
        {"body not known", {15.5f, 0}, false, 0, 6},
        {"facing the point", {15.5f, 0}, true, 0, 6},
        {"20 degrees off", {15.5f, 0}, true, 20, 6},
        {"60 degrees off", {15.5f, 0}, true, 60, 7},
        {"100 degrees off", {15.5f, 0}, true, 100, 8},
        {"facing 120 degrees away", {15.5f, 0}, true, -120, 8},
    };
    // The rows show 6 cycles even when he faces the point, one more than the running alone; 60
    // degrees adds one more, and 100 or 120 degrees add two.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Teammate 7 is placed again on each row, standing still, so only the body angle and its
        // known flag change between rows.
        w.Held('l', 7, Vector(10, 0), Vector(0, 0), row.bodyKnown, row.body);
        EXPECT_EQ(pass.CyclesToPoint(7, 'l', row.point), row.cycles);
    }
    // Only number 7 was placed, so number 9 has no record.
    EXPECT_EQ(pass.CyclesToPoint(9, 'l', Vector(0, 0)), Pass::kNever) << "a player not known";
}

TEST_F(PassEvaluation, PassSpeedMeetsTheReceiverOneCycleAfterHimAtMostAtTheArrivalSpeed)
{
    struct Row {
        const char* what;
        Vector mate;
        Vector to;
        float speed;
        int ballCycles;  // -1: not checked here
    };
    const float near = 9.7f;  // from the ball at (0.5, 0) to (10.2, 0)
    const float far = 9.5f;   // to (10, 0)
    // The second row's receiver would need 105 cycles, past the 49 the power table covers, so the
    // ball is timed over decay^49 and the kick is the slowest one reaching 9.5 m in 49 cycles.
    const Row rows[] = {
        // k = 2: the meeting speed is far above the arrival one.
        {"receiver at the point", {10, 0}, {10.2f, 0}, Arriving(near, 1.5f), -1},
        // 105 cycles of running, k held at the last power: the slowest meeting.
        {"receiver 100 cycles away", {10, 125}, {10, 0}, InCycles(far, 49), 49},
        {"a long pass", {40.5f, 0.3f}, {40.5f, 0}, m.ball_speed_max, 36},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.Mate(7, row.mate);
        // -7 is never a valid cycle count, so a PassSpeed that left cycles unwritten would fail
        // the check below.
        int cycles = -7;
        EXPECT_NEAR(pass.PassSpeed(7, row.to, 1.5f, &cycles), row.speed, 1e-4);
        if (row.ballCycles >= 0) {
            EXPECT_EQ(cycles, row.ballCycles);
        }
    }

    // The arrival speed holds the ball back: the receiver waits for it.
    w.Mate(7, Vector(10, 0));
    int cycles = 0;
    const float speed = pass.PassSpeed(7, Vector(10.2f, 0), 1.5f, &cycles);
    EXPECT_GT(cycles, 2);
    // The speed is 1.992, the same as the first row: 1.5 x 0.94 plus 0.06 x 9.7.
    EXPECT_NEAR(speed - (1 - m.ball_decay) * near, 1.5f * m.ball_decay, 1e-4) << "it arrives at e x ball_decay";
}

TEST_F(PassEvaluation, BallCyclesOfAPassAreWholeForEveryDistance)
{
    w.Mate(7, Vector(0.5f, 5));
    int cycles = -7;
    // A pass of zero length needs no kick and no cycles.
    EXPECT_EQ(pass.PassSpeed(7, Vector(0.5f, 0), 1.5f, &cycles), 0.0f) << "a pass to the ball itself";
    EXPECT_EQ(cycles, 0);

    // 50 m at the fastest kick: the ball stops 45 m on.
    w.Mate(7, Vector(50.5f, 1));
    // The capped kick cannot cover the 50 m, so the ball never arrives and the cycles come back as
    // kNever.
    EXPECT_EQ(pass.PassSpeed(7, Vector(50.5f, 0), 1.5f, &cycles), m.ball_speed_max);
    EXPECT_EQ(cycles, Pass::kNever);
}

TEST_F(PassEvaluation, ConfidenceComesFromTheCycleMargin)
{
    // Equal cycles for the receiver and the opponent give an even chance; each cycle of margin
    // moves the result away from 0.5.
    EXPECT_FLOAT_EQ(Pass::Sigmoid(5, 5), 0.5f);
    EXPECT_GE(Pass::Sigmoid(5, 6), 0.5001f) << "one cycle more for the opponent is accepted";
    EXPECT_LT(Pass::Sigmoid(5, 4), 0.5f);
}

TEST_F(PassEvaluation, FirstOpponentToTheBallLimitsThePass)
{
    w.Mate(7, Vector(10, 0));
    float speed = 0;
    int cycles = 0;
    int opponent = -1;
    int opponentCycles = 0;

    // CollectPlayers runs before EvaluatePass and again after opponents are added, so the
    // evaluation sees the current players.
    pass.CollectPlayers();
    const float free = pass.EvaluatePass(7, m.BallAbsolutePosition(), Vector(8, 0), speed, cycles, opponent,
                                         opponentCycles);
    EXPECT_EQ(opponent, 0);
    // With no opponent known, the opponent number stays 0 and his cycles are kNever, leaving the
    // pass almost surely free.
    EXPECT_EQ(opponentCycles, Pass::kNever);
    EXPECT_GT(free, 0.999f);

    // Two opponents beside the path, level with each other: the lower number is kept.
    w.Opponent(8, Vector(4, 0.8f));
    w.Opponent(3, Vector(4, -0.8f));
    // Both opponents are 0.8 m off the line at x = 4, so their cycles to the ball tie.
    pass.CollectPlayers();
    const float cut = pass.EvaluatePass(7, m.BallAbsolutePosition(), Vector(8, 0), speed, cycles, opponent,
                                        opponentCycles);
    EXPECT_EQ(opponent, 3);
    EXPECT_LT(opponentCycles, cycles);
    // An opponent who reaches the ball before the receiver brings the confidence below an even
    // chance.
    EXPECT_LT(cut, 0.5f);
}

TEST_F(PassEvaluation, LongPassStraightAtTheReceiverArrivesFaster)
{
    float speed = 0;
    int cycles = 0;
    int opponent = 0;
    int opponentCycles = 0;
    const Vector ball = m.BallAbsolutePosition();
    pass.CollectPlayers();

    w.Mate(7, Vector(15, 0));
    pass.EvaluatePass(7, ball, Vector(15, 0), speed, cycles, opponent, opponentCycles);
    // The ball starts at (0.5, 0), so a pass to (15, 0) runs 14.5 m straight at the receiver and
    // takes DirectEndSpeed as its arrival speed.
    EXPECT_EQ(speed, pass.KickSpeedForEndSpeed(Vector(15, 0), pass.DirectEndSpeed)) << "14.5 m straight at him";
    pass.EvaluatePass(7, ball, Vector(15, 3), speed, cycles, opponent, opponentCycles);
    EXPECT_EQ(speed, pass.KickSpeedForEndSpeed(Vector(15, 3), pass.EndSpeed)) << "beside him";

    w.Mate(7, Vector(9, 0));
    pass.EvaluatePass(7, ball, Vector(9, 0), speed, cycles, opponent, opponentCycles);
    // At 8.5 m the pass is too short to count as long, so EndSpeed applies even when aimed
    // straight at him.
    EXPECT_EQ(speed, pass.KickSpeedForEndSpeed(Vector(9, 0), pass.EndSpeed)) << "8.5 m is no long pass";
}

TEST_F(PassEvaluation, FilledOptionCarriesEveryScore)
{
    w.Mate(7, Vector(10, 0));
    w.Opponent(2, Vector(12, 5));
    pass.CollectPlayers();
    PassOption option;
    // Opponent 2 is about 4.47 m from (10, 1), so the congestion is 1 / 20 / 500 = 0.0001, above
    // zero.
    const float conf = pass.FillPassOption(m.BallAbsolutePosition(), Vector(10, 1), 7, option);
    EXPECT_EQ(option.Receiver(), 7);
    EXPECT_EQ(option.ReceivePoint(), Vector(10, 1));
    EXPECT_EQ(option.Confidence(), conf);
    EXPECT_EQ(option.Time(), m.CurrentTime);
    EXPECT_FLOAT_EQ(option.Priority(), PassPriority(Vector(10, 1)));
    EXPECT_FLOAT_EQ(option.Congestion(), pass.PassCongestion(Vector(10, 1)));
    EXPECT_GT(option.Congestion(), 0.0f);
    EXPECT_TRUE(option.IsValidNow());
}

TEST_F(PassEvaluation, CongestionCountsOpponentsWithin15MetresFromATenthOfAMetre)
{
    struct Row {
        const char* what;
        float distance;  // of one opponent; < 0: nobody
        float congestion;
    };
    const Row rows[] = {
        {"nobody known", -1, 0},
        {"one at 1 m", 1, 0.002f},
        // 1 / 0.1^2 / 500, whatever a worked example says.
        {"one at 0.1 m", 0.1f, 0.2f},
        {"one nearer than 0.1 m", 0.02f, 0.2f},
        {"one at 15 m", 15, 1 / 225.0f / 500},
        {"one at 15.5 m", 15.5f, 0},
    };
    const Vector point(10, 10);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The opponent list is set by hand instead of through CollectPlayers, so only the listed
        // opponent counts.
        pass.Opponents.clear();
        if (row.distance >= 0) {
            w.Opponent(2, point + Vector(row.distance, 0));
            pass.Opponents.push_back(2);
        }
        EXPECT_NEAR(pass.PassCongestion(point), row.congestion, 1e-5);
    }

    // Six at 0.1 m sum to more than 500: full.
    pass.Opponents.clear();
    for (int n = 1; n <= 6; ++n) {
        w.Opponent(n, point + VectorFromPolar(0.1f, 60.0f * n));
        pass.Opponents.push_back(n);
    }
    // Six at 0.1 m add up to 6 x 100 = 600, above 500, so the congestion is capped at 1.
    EXPECT_EQ(pass.PassCongestion(point), 1.0f);
}

TEST_F(PassEvaluation, PriorityFallsWithTheDistanceFromBehindTheirGoal)
{
    // These three points fix both ends and the middle of the priority over the pitch length.
    EXPECT_EQ(PassPriority(Vector(54, 0)), 1.0f);
    EXPECT_EQ(PassPriority(Vector(-54, 0)), 0.0f);
    EXPECT_FLOAT_EQ(PassPriority(Vector(0, 0)), 0.5f);
}

// Every class of both families answers a fixed value.
struct PassLineTables : PassEvaluation {
    // Clearing in both the constructor and the destructor means each test starts with no tables
    // and leaves none behind.
    PassLineTables() { Forget(); }
    ~PassLineTables() override { Forget(); }

    static void Forget()
    {
        TheShootPassTables.shootTables.Clear();
        TheShootPassTables.passTables.Clear();
    }

    // ASSERT_TRUE inside a helper ends only the helper, so a failed load still lets the test go
    // on, with the failure recorded.
    static void Flat(KickTables& tables, double value) { ASSERT_TRUE(LoadFlatTables(tables, value)); }
};

TEST_F(PassLineTables, TheirGoalieIsJudgedOnTheShotTablesTheOthersOnThePassTables)
{
    const Vector from(0, 0);
    const Vector to(20, 0);
    m.TheirGoalieNumber = 1;
    w.Opponent(1, Vector(10, 0.5f));
    w.Opponent(4, Vector(12, -1));
    w.Opponent(6, Vector(25, 0));  // beyond the segment
    int opponent = -1;

    Flat(TheShootPassTables.shootTables, 0.3);
    Flat(TheShootPassTables.passTables, 0.6);
    // The goalie's 0.3 from the shot tables is lower than 0.6, so it is the line's confidence and
    // he is named as the opponent.
    EXPECT_FLOAT_EQ(PassConfBetweenPoints(from, to, opponent), 0.3f);
    EXPECT_EQ(opponent, 1);

    Flat(TheShootPassTables.shootTables, 0.7);
    Flat(TheShootPassTables.passTables, 0.4);
    // With the values swapped, opponent 4's 0.4 from the pass tables is now the lowest.
    EXPECT_FLOAT_EQ(PassConfBetweenPoints(from, to, opponent), 0.4f);
    EXPECT_EQ(opponent, 4);

    // Only one beyond the segment: nobody on the way.
    EXPECT_FLOAT_EQ(PassConfBetweenPoints(Vector(-10, 0), Vector(5, 0), opponent), 1.0f);
    // With nobody on the way, the confidence is 1 and the opponent is 0.
    EXPECT_EQ(opponent, 0);
}

TEST_F(PassLineTables, MissingTablesJudgeAnOpponentOnTheWayAnEvenChance)
{
    w.Opponent(4, Vector(12, -1));
    int opponent = 0;
    // With no tables loaded, opponent 4 still blocks the line but is judged at the neutral value.
    EXPECT_FLOAT_EQ(PassConfBetweenPoints(Vector(0, 0), Vector(20, 0), opponent), KickTables::kNeutralValue);
    EXPECT_EQ(opponent, 4);
}

}  // namespace
