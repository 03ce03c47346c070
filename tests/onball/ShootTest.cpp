/*
 * Tests Shoot's shot evaluation in a scripted OnBallWorld: the deviation model, the chance of
 * passing between the posts, single shots against opponents and their goalie, the scan of goal
 * points and the choice among them, per-player records, and the kick a shot requests. The
 * fixture's memory and shot object are the world's own, so anything set through m or shot is what
 * the code under test reads. Helpers place their goalie, put the ball at my feet and fill the
 * opponents' list as an evaluation would. Row-driven tests call ForgetShots and drop player
 * confidence between rows so that one row's records and players cannot leak into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "onball/OnBallWorld.h"
#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"

namespace {

using ShootSkills::Shoot;

struct ShootWorld : ::testing::Test {
    OnBallWorld w;
    Memory& m = w.m;
    // The world's action object, used through its Shoot interface; candidates, records and
    // opponents read here are the ones the world's own evaluations fill.
    Shoot& shot = w.actions;
    TraceCapture trace;

    PlayerObject& Goalie(const Vector& at, float conf = 1)
    {
        // The goalie number is set before opponent 1 is placed so that the placed player is the
        // one the shot code treats as their goalie; passing conf below 1 models a sighting that is
        // not current, as the scan test does.
        m.TheirGoalieNumber = 1;
        PlayerObject& g = w.Opponent(1, at);
        g.pos_conf = conf;
        return g;
    }
    // Me at the point with the ball at my feet, facing their goal.
    void MeWithTheBall(const Vector& at)
    {
        // Body turned toward the centre of their goal at (52.5, 0), so the ball placed next lies
        // on the line to the goal.
        w.MeAt(at, (Vector(52.5f, 0) - at).Direction());
        w.BallAtMyFeet(VectorFromPolar(0.5f, m.MyBodyAng()));
    }
    // The opponents' list as an evaluation of this cycle would have left it.
    void Consider(std::vector<int> opponents)
    {
        // The shared pass tables get this cycle's player positions first; stamping the list with
        // the current cycle marks it as already built, which keeps the shot code from rebuilding
        // it.
        TheShootPassTables.UpdatePlayerPosInfo();
        shot.opponents = opponents;
        shot.opponentsTime = m.CurrentTime;
    }
    std::vector<float> ScannedY() const
    {
        // Targets are collected in the order the scan visited them, so front() and back() are the
        // scan's two ends.
        std::vector<float> ys;
        for (const ShootInfo& c : shot.candidates)
            ys.push_back(c.target.y);
        return ys;
    }
};

// Below 32 m the tolerance allows for float rounding of a non-linear curve; at 0 m the deviation
// is the small constant 0.025.
TEST_F(ShootWorld, DeviationGrowsWithTheDistanceUpTo32Metres)
{
    const struct {
        float d, sigma, tolerance;
    } rows[] = {{0, 0.025f, 1e-7f}, {10, 0.622f, 5e-4f}, {20, 1.699f, 5e-4f}, {32, 3.625f, 5e-4f}};
    for (const auto& row : rows)
        EXPECT_NEAR(shot.ShootDeviation(row.d), row.sigma, row.tolerance) << row.d;
    // From 32 m on, the deviation is held at its 32 m value, however far the shot.
    EXPECT_EQ(shot.ShootDeviation(40), shot.ShootDeviation(32));
    EXPECT_EQ(shot.ShootDeviation(1000), shot.ShootDeviation(32));
}

TEST_F(ShootWorld, NormalDistributionOfTheDeviation)
{
    // Arguments are value, mean and deviation; -0.5 with deviation 0.5 is one deviation below the
    // mean, so it matches -1 with deviation 1.
    EXPECT_FLOAT_EQ(Shoot::NormalCdf(0, 0, 1), 0.5f);
    EXPECT_NEAR(Shoot::NormalCdf(1, 0, 1), 0.841345f, 1e-6);
    EXPECT_NEAR(Shoot::NormalCdf(-1, 0, 1), 0.158655f, 1e-6);
    EXPECT_NEAR(Shoot::NormalCdf(-0.5f, 0, 0.5f), 0.158655f, 1e-6);
    // Far in the tails the result is exactly 0 or 1, not merely close to them.
    EXPECT_EQ(Shoot::NormalCdf(-20, 0, 1), 0.0f);
    EXPECT_EQ(Shoot::NormalCdf(20, 0, 1), 1.0f);
}

TEST_F(ShootWorld, ChanceBetweenThePosts)
{
    ASSERT_FLOAT_EQ(shot.post1.y, -7.01f);
    ASSERT_FLOAT_EQ(shot.post2.y, 7.01f);
    // Both posts beyond three deviations: the ball always goes in.
    EXPECT_EQ(shot.ShootPassProbability(Vector(40, 0), Vector(52.5f, 0)), 1.0f);
    // Aimed at y 6 from 12.5 m out, the line passes the near post at 7.01 by only 1.01 m, well
    // inside three deviations, so some shots miss.
    const float nearPost = shot.ShootPassProbability(Vector(40, 0), Vector(52.5f, 6));
    EXPECT_GT(nearPost, 0.8f);
    EXPECT_LT(nearPost, 0.95f);
    // Farther out the same aim misses more often.
    EXPECT_LT(shot.ShootPassProbability(Vector(25, 0), Vector(52.5f, 6)), nearPost);
    // An oblique shot and its mirror image.
    EXPECT_FLOAT_EQ(shot.ShootPassProbability(Vector(40, -10), Vector(52.5f, 3)),
                    shot.ShootPassProbability(Vector(40, 10), Vector(52.5f, -3)));
    // The model measures how far the line passes a post, not on which side:
    // aimed just wide it still counts as mostly in.
    EXPECT_GT(shot.ShootPassProbability(Vector(40, 0), Vector(52.5f, 7.5f)), 0.5f);
}

TEST_F(ShootWorld, OneShotToAPoint)
{
    // The goalie reaches the shot's first step unless he stands far away.
    struct Row {
        const char* what;
        Vector from, to;
        float speed;
        bool goalieThere;  // their goalie, known, at from + (2.5, 0.8), not in the list
        std::vector<int> list;
        Vector opponent;  // opponent 3 when in the list
        // Expected result of shoot_to_point; danger is the opponent number it should report, 0
        // when nobody threatens.
        float probability;
        int danger;
    };
    // A place far from every shot line, used when no opponent is listed.
    const Vector noOne(-40, 30);
    const Row rows[] = {
        {"free shot from (40, 0)", {40, 0}, {52.5f, 0}, 2.0f, false, {}, noOne, 1.0f, 0},
        {"more than 35 m", {17, 0}, {52.5f, 0}, 2.7f, false, {}, noOne, 0, 0},
        {"too slow to get there", {40, 0}, {52.5f, 0}, 0.5f, false, {}, noOne, 0, 0},
        {"no speed at all", {40, 0}, {52.5f, 0}, 0, false, {}, noOne, 0, 0},
        {"their goalie reaches the first step", {40, 0}, {52.5f, 0}, 2.0f, true, {}, noOne, 0.4f, 0},
        {"an opponent within 2.5 m of the start is ignored", {40, 0}, {52.5f, 0}, 2.0f, false, {3}, {42, 0}, 1.0f, 0},
        {"an opponent far off the line is ignored", {40, 0}, {52.5f, 0}, 2.0f, false, {3}, {45, 8}, 1.0f, 0},
        {"an opponent on the line gets the ball", {40, 0}, {52.5f, 0}, 2.0f, false, {3}, {46, 0.5f}, 0.1f, 3},
        {"an opponent on the line who is too slow", {30, 0}, {52.5f, 0}, 2.7f, false, {3}, {50, 12}, 1.0f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts without stored shots, known players or a goalie number, so only what the
        // row places is seen.
        OnBallWorld::ForgetShots();
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        m.TheirGoalieNumber = 0;
        if (row.goalieThere)
            Goalie(row.from + Vector(2.5f, 0.8f));
        if (!row.list.empty())
            w.Opponent(3, row.opponent);
        Consider(row.list);
        // A value no row expects, so the test proves that shoot_to_point writes danger even on a
        // free shot.
        int danger = 77;
        const float p = shot.shoot_to_point(row.from, row.to, row.speed, danger, m.MyNumber);
        EXPECT_NEAR(p, row.probability, 2e-3f);
        // Results of exactly 0 or 1 are fixed answers rather than computed ones, so they are
        // checked without tolerance.
        if (row.probability == 0 || row.probability == 1) {
            EXPECT_EQ(p, row.probability) << "exactly";
        }
        EXPECT_EQ(danger, row.danger);
    }
}

TEST_F(ShootWorld, EqualCyclesCountAsIntercepted)
{
    // One cycle of the ball: a shot as long as its speed.
    const Vector from(40, 0);
    const Vector to(42, 0);
    // At speed 2 the ball covers the 2 m shot in exactly one cycle, so the shot's duration is one
    // cycle.
    ASSERT_EQ(SolveForSumGeomSeries(2.0f, m.ball_decay, 2.0f), 1.0f);
    for (const float x : {43.8f, 44.8f}) {
        SCOPED_TRACE(x);
        w.Opponent(3, Vector(x, 0));
        Consider({3});
        // The opponent's own cycles to the shot line are computed directly, to know which of the
        // two positions ties with the ball.
        const InterceptInfo r =
            m.ActiveCanGetThere(m.maxpower, m.max_int_lookahead, from, Vector(2, 0), 'r', 3, Vector(x, 0),
                                Vector(0, 0), 0, false, false);
        ASSERT_TRUE(ActionInfo::IsResultStatus(r.status));
        const bool tie = r.numCyc == 1;
        int danger = 0;
        // A tie counts as an interception and gives 0.1, otherwise 0.99; either way opponent 3 is
        // named as the danger.
        EXPECT_FLOAT_EQ(shot.shoot_to_point(from, to, 2.0f, danger, m.MyNumber), tie ? 0.1f : 0.99f)
            << r.numCyc << " cycles";
        EXPECT_EQ(danger, 3);
        if (x == 43.8f) {
            EXPECT_TRUE(tie) << "the first position must give the tie";
        }
    }
}

TEST_F(ShootWorld, TheirGoalieIsAlwaysExaminedAndCapsTheShotWhenInItsWay)
{
    MeWithTheBall(Vector(40, 0));
    // Close to the start, where any other opponent is ignored.
    Goalie(Vector(42, 0));
    Consider({1});
    int danger = 0;
    const float p = shot.shoot_to_point(m.BallAbsolutePosition(), Vector(52.5f, 5), 2.7f, danger, m.MyNumber);
    // Standing in the shot's way, the goalie caps the result at 0.4 of the plain chance between
    // the posts.
    EXPECT_LE(p, 0.4f * shot.ShootPassProbability(m.BallAbsolutePosition(), Vector(52.5f, 5)));
    EXPECT_EQ(danger, 1);
    EXPECT_TRUE(trace.Contains("shoot_to_point:calc for opponent 1"));
}

TEST_F(ShootWorld, GoalieUnknownAndOutOfRangeAnswersAreFixed)
{
    struct Row {
        const char* what;
        Vector me;
        // 1 aims at their goal, -1 at ours; the expected target is the centre of that goal line.
        float goalSide;
        float probability;
    };
    const Row rows[] = {
        {"goalie unknown, me at x 45", {45, 0}, 1, 0.11f},
        {"goalie unknown, me at x 30", {30, 5}, 1, 0.11f},
        {"goalie unknown, me at x 46 toward our goal", {46, 0}, -1, 0.11f},
        {"more than 35 m out, goalie known", {15, 0}, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OnBallWorld::ForgetShots();
        m.TheirGoalieNumber = 0;
        // Only the out-of-range row has a known goalie; the others check the fixed answer for an
        // unknown goalie.
        if (row.probability == 0)
            Goalie(Vector(50, 0));
        MeWithTheBall(row.me);
        const ShootInfo r = shot.explore_player(m.MyNumber, row.goalSide, Shoot::kUsualStart);
        EXPECT_EQ(r.probability, row.probability);
        EXPECT_EQ(r.target, Vector(row.goalSide * 52.5f, 0));
        EXPECT_EQ(r.speed, m.ball_speed_max);
        // With the goalie unknown this expects 0, and in the 35 m row it expects 1.
        EXPECT_EQ(r.dangerOpponent, m.TheirGoalieNumber);
        EXPECT_EQ(r.player, m.MyNumber);
        EXPECT_EQ(r.time, m.CurrentTime);
    }
    // A teammate too far out.
    w.Mate(7, Vector(10, 0));
    // A teammate at x 10 is more than 35 m from their goal and gets 0.
    EXPECT_EQ(shot.explore_player(7, 1, Shoot::kUsualStart).probability, 0.0f);
}

TEST_F(ShootWorld, WithoutOpponentsTheNearestPointOfTheGoalIsTaken)
{
    // Their goalie unknown, nobody else in sight, me in their penalty area.
    MeWithTheBall(Vector(46, 10));
    const ShootInfo r = shot.explore_player(m.MyNumber, 1, Shoot::kUsualStart);
    // No opponent is known at all, so the list the evaluation builds is empty.
    EXPECT_TRUE(shot.opponents.empty());
    EXPECT_FLOAT_EQ(r.target.x, 52.5f);
    // The scan's last point, 15 points from -5.01 by 0.701.
    EXPECT_NEAR(r.target.y, -5.01f + 14 * 0.701f, 1e-4);
    // With nobody to intercept, the probability is the post model alone for the chosen target.
    EXPECT_FLOAT_EQ(r.probability, shot.ShootPassProbability(m.MyPos(), r.target));
    EXPECT_EQ(r.speed, 2.0f);
    EXPECT_EQ(r.dangerOpponent, 0);
}

TEST_F(ShootWorld, ScanPointsStartAwayFromTheGoalie)
{
    struct Row {
        const char* what;
        bool me;
        Vector goalie;
        float conf;
        // Expected y of the first scanned point; the last is expected to be its mirror image.
        float firstY;
        // My own scan checks 29 points, a teammate's only 3.
        size_t points;
    };
    const Row rows[] = {
        {"mine, goalie at positive y", true, {51, 1}, 1, -7, 29},
        {"mine, goalie at y 0", true, {51, 0}, 1, 7, 29},
        {"mine, goalie at negative y seen a while ago", true, {51, -1}, 0.7f, -7, 29},
        {"a teammate's, goalie at positive y", false, {51, 1}, 1, -6, 3},
        {"a teammate's, goalie at negative y", false, {51, -1}, 1, 6, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OnBallWorld::ForgetShots();
        // A new cycle makes the previous row's evaluation stale, so this row scans afresh.
        w.NextCycle();
        MeWithTheBall(Vector(38, 0));
        Goalie(row.goalie, row.conf);
        // Teammate 7 is placed in every row but is evaluated only in the teammate rows.
        w.Mate(7, Vector(36, -3));
        shot.explore_player(row.me ? m.MyNumber : 7, 1, Shoot::kUsualStart);
        const std::vector<float> ys = ScannedY();
        ASSERT_EQ(ys.size(), row.points);
        EXPECT_FLOAT_EQ(ys.front(), row.firstY);
        EXPECT_FLOAT_EQ(ys.back(), -row.firstY);
        for (const ShootInfo& c : shot.candidates)
            EXPECT_FLOAT_EQ(c.target.x, 52.5f);
    }
}

TEST_F(ShootWorld, TheChoiceIsTheBestPointBesideTheWorst)
{
    struct Row {
        const char* what;
        std::vector<float> probabilities;
        // Index of the candidate expected from ChooseCandidate; in each row it holds the highest
        // probability, and ties go to the later one.
        int chosen;
    };
    const Row rows[] = {
        {"the best left of the worst stays chosen", {0.9f, 0.2f, 0.5f, 0.6f, 0.3f}, 0},
        {"the best right of the worst", {0.3f, 0.2f, 0.5f, 0.6f, 0.4f}, 3},
        {"a tie goes to the later visit", {0.5f, 0.1f, 0.5f}, 2},
        {"the worst at the start end is visited", {0.1f, 0.5f, 0.4f}, 1},
        {"the worst at the far end is visited", {0.5f, 0.6f, 0.1f}, 1},
        {"all equal: the last", {0.3f, 0.3f, 0.3f}, 2},
        {"nothing scores: the last", {0, 0, 0}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        shot.candidates.clear();
        for (size_t i = 0; i < row.probabilities.size(); ++i) {
            ShootInfo c;
            // The target's y is the candidate's index, so the chosen target's y tells which
            // candidate won.
            c.target = Vector(52.5f, static_cast<float>(i));
            c.probability = row.probabilities[i];
            shot.candidates.push_back(c);
        }
        EXPECT_EQ(shot.ChooseCandidate().target.y, static_cast<float>(row.chosen));
    }
}

TEST_F(ShootWorld, RecordsAreReusedOnlyForTheUsualStart)
{
    MeWithTheBall(Vector(40, 0));
    Goalie(Vector(51, 1));
    w.Mate(7, Vector(44, -6));
    // Trace line written once for each full scan of teammate 7's shots, counted to tell a fresh
    // computation from a reuse.
    const char* const kScan = "shoot calculations for teammate 7";

    const float usual = shot.GetShootProbability(7, 1, Shoot::kUsualStart);
    EXPECT_EQ(shot.GetShootProbability(7, 1, Shoot::kUsualStart), usual);
    EXPECT_EQ(trace.Count(kScan), 1) << "two usual requests in one cycle compute once";

    const Vector point(44, -6);
    shot.GetShootProbability(7, 1, point);
    shot.GetShootProbability(7, 1, point);
    // Each request from a point adds a scan, so two of them raise the count from 1 to 3.
    EXPECT_EQ(trace.Count(kScan), 3) << "a request with a point always recomputes";
    // Record 6 belongs to player 7, the index being the player number minus one.
    EXPECT_EQ(shot.records[6].from, Shoot::kUsualStart) << "the point is never stored";

    // So the next usual request reuses what the point's request left.
    const float fromPoint = shot.GetShootProbability(7, 1, point);
    // The third point request scans (count 4); the usual request then returns its result with no
    // further scan.
    EXPECT_EQ(shot.GetShootProbability(7, 1, Shoot::kUsualStart), fromPoint);
    EXPECT_EQ(trace.Count(kScan), 4);

    w.NextCycle();
    shot.GetShootProbability(7, 1, Shoot::kUsualStart);
    EXPECT_EQ(trace.Count(kScan), 5) << "a new cycle recomputes";

    // Player numbers 0 and 12 give a probability of 0.
    EXPECT_EQ(shot.GetShootProbability(0, 1, Shoot::kUsualStart), 0.0f);
    EXPECT_EQ(shot.GetShootProbability(12, 1, Shoot::kUsualStart), 0.0f);
}

TEST_F(ShootWorld, AssignmentKeepsTheStartPoint)
{
    ShootInfo a;
    a.player = 3;
    a.target = Vector(52.5f, 2);
    a.probability = 0.7f;
    a.speed = 2.4f;
    a.dangerOpponent = 1;
    a.time = Time(10, 0);
    a.from = Vector(40, 1);
    ShootInfo b;
    // Assignment copies every field but from, which becomes kUsualStart.
    b = a;
    EXPECT_EQ(b.player, 3);
    EXPECT_EQ(b.target, a.target);
    EXPECT_EQ(b.probability, a.probability);
    EXPECT_EQ(b.speed, a.speed);
    EXPECT_EQ(b.dangerOpponent, 1);
    EXPECT_EQ(b.time, a.time);
    EXPECT_EQ(b.from, Shoot::kUsualStart);
    // A record is usable only for the start it holds and the cycle it was made in, so the copy no
    // longer serves a.from.
    EXPECT_FALSE(b.UsableFor(a.from, a.time));
    EXPECT_TRUE(b.UsableFor(Shoot::kUsualStart, a.time));
}

TEST_F(ShootWorld, OpponentsListIsBuiltOncePerCycleByTheFirstEvaluation)
{
    MeWithTheBall(Vector(38, 0));
    Goalie(Vector(51, 1));
    w.Opponent(4, Vector(45, 3));   // in my view of the goal
    w.Opponent(6, Vector(20, 10));  // behind me
    w.Mate(7, Vector(44, -6));

    shot.GetShootProbability(7, 1, Shoot::kUsualStart);
    // Opponent 4 in front of me is not listed, because the first evaluation of this cycle was a
    // teammate's.
    EXPECT_EQ(shot.opponents, std::vector<int>({1})) << "a teammate's evaluation lists their goalie alone";
    shot.GetMyShootProbability(1, Shoot::kUsualStart);
    EXPECT_EQ(shot.opponents, std::vector<int>({1})) << "and mine in the same cycle uses it";

    w.NextCycle();
    shot.GetMyShootProbability(1, Shoot::kUsualStart);
    // In a new cycle my evaluation comes first and lists the goalie and opponent 4 in my view, but
    // not opponent 6 behind me.
    EXPECT_EQ(shot.opponents, std::vector<int>({1, 4}));
}

TEST_F(ShootWorld, AViewWindowAcrossTheBackDirectionListsTheGoalieAlone)
{
    // Beyond their goal line, facing back: the window from post 1 - 45 to
    // post 2 + 45 degrees wraps round +-180 degrees.
    MeWithTheBall(Vector(62, 0));
    Goalie(Vector(50, 3));
    w.Opponent(4, Vector(55, 0));
    shot.GetMyShootProbability(1, Shoot::kUsualStart);
    // Opponent 4, standing between me and the goal, is left out of the list because the window
    // wraps.
    EXPECT_EQ(shot.opponents, std::vector<int>({1}));
}

TEST_F(ShootWorld, ATeammateFarOutIsPenalisedWhileTheGoalieKeepsHisGoal)
{
    MeWithTheBall(Vector(30, 0));
    w.Mate(7, Vector(35, -10));
    const struct {
        const char* what;
        Vector goalie;
        bool penalised;
    } rows[] = {{"goalie in his goal", {51, 0}, true}, {"goalie out of it", {40, 8}, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        OnBallWorld::ForgetShots();
        w.NextCycle();
        Goalie(row.goalie);
        trace.Clear();
        shot.explore_player(7, 1, Shoot::kUsualStart);
        // The trace line marks the penalty for a teammate far out; it appears only while the
        // goalie stands in his goal.
        EXPECT_EQ(trace.Contains("explore_player: old val"), row.penalised);
        if (row.penalised) {
            // 0.04 for each metre short of x 47: 0.48 from x 35.
            const float chosen = shot.ChooseCandidate().probability;
            // Asked again in the same cycle, the evaluation returns the chosen candidate less the
            // penalty, floored at 0.
            const ShootInfo r = shot.explore_player(7, 1, Shoot::kUsualStart);
            EXPECT_NEAR(r.probability, std::fmax(chosen - 0.48f, 0.0f), 1e-5);
        }
    }
}

TEST_F(ShootWorld, ShotKindFollowsTheNearestThreat)
{
    struct Row {
        const char* what;
        int who;  // 0 nobody, 1 their goalie, 3 another opponent
        // The threat is placed at the ball's position plus this offset.
        Vector offset;  // from the ball
        int kind;
    };
    const Row rows[] = {
        {"nobody near", 0, {}, KT_Safe},
        {"an opponent about to take the ball", 3, {1.0f, 0.5f}, KT_Fast},
        {"an opponent 2.4 m away", 3, {0, 2.4f}, KT_Fast},
        {"an opponent 6 m away", 3, {0, 6}, KT_Safe},
        {"their goalie 4 m away", 1, {0, 4}, KT_Fast},
        {"their goalie 6 m away", 1, {0, 6}, KT_Safe},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every player is forgotten before a row, so only that row's threat is known.
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        m.TheirGoalieNumber = 0;
        const Vector at = m.BallAbsolutePosition() + row.offset;
        if (row.who == 1)
            Goalie(at);
        else if (row.who == 3)
            w.Opponent(3, at);
        EXPECT_EQ(shot.ShouldShootNow(), row.kind);
    }
}

TEST_F(ShootWorld, MyShotGoesToMyRecordsTarget)
{
    MeWithTheBall(Vector(38, -4));
    Goalie(Vector(51, 2));
    EXPECT_NE(shot.shoot(), KR_Error);
    // My record sits at index MyNumber - 1 and is stamped with this cycle by the shot.
    const ShootInfo& mine = shot.records[m.MyNumber - 1];
    EXPECT_EQ(mine.time, m.CurrentTime);
    // The goalie stands at y 2, so the target on the other side of the goal is at negative y.
    EXPECT_LT(mine.target.y, 0) << "wide of the goalie";
    EXPECT_TRUE(trace.Contains("ShootInfo:pl 5"));
    EXPECT_TRUE(trace.Contains("ShootInfo:goalie"));
    EXPECT_EQ(shot.RequestedType(), KT_Safe);
    // The kick asks for twice the ball's top speed, and its direction is from the ball to my
    // record's target.
    EXPECT_FLOAT_EQ(shot.RequestedSpeed(), 2 * m.ball_speed_max);
    EXPECT_FLOAT_EQ(shot.RequestedDirection(), m.AngleFromBallTo(mine.target));
    // Either the kick itself or a turn to prepare it is queued this cycle.
    EXPECT_TRUE(w.Queued(CMD_kick) || w.Queued(CMD_turn));
    EXPECT_FLOAT_EQ(shot.GetMyShootDirection(), m.AbsoluteAngleTo(mine.target));
}

TEST_F(ShootWorld, AFreeShotFromClosePaysOffAndAGoalieInTheWayDoesNot)
{
    MeWithTheBall(Vector(40, -2));
    Goalie(Vector(51, 5.5f));
    const float wide = shot.GetMyShootProbability(1, Shoot::kUsualStart);
    EXPECT_GT(wide, 0.55f);
    // With the goalie near the post at y 5.5, the chosen target is on the far side at negative y.
    EXPECT_LT(shot.records[m.MyNumber - 1].target.y, 0) << "the far side from him";

    w.NextCycle();
    // A new cycle and no stored shots, so the second situation is evaluated fresh and not read
    // from the record.
    OnBallWorld::ForgetShots();
    MeWithTheBall(Vector(40, -2));
    Goalie(Vector(43, -1.5f));
    EXPECT_LT(shot.GetMyShootProbability(1, Shoot::kUsualStart), 0.45f) << "he stands right in front of me";
}

}  // namespace
