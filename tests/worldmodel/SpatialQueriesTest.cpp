/*
 * Checks the world model's geometric queries against hand-placed players. The fixture sets the
 * time to 100 and puts me, number 5 of side l, at (-40, 30). Held takes a pool player from
 * GetNewPlayer and places him with a confidence; 0.2 and 0.1 here make a position count as not
 * valid. The tests cover sorts by distance to a point or a line, counts in cones, radii and polar
 * windows, closest, rearmost and frontmost players, penalty-area and pitch bounds, fitting
 * rectangles to the field, congestion, and picking the least congested teammate or grid point.
 * Some cases build their own PerceivedWorld and then point Mem back at the fixture's model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l' at (-40, 30), out of the way, facing +x.
struct SpatialQueriesTest : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    void SetUp() override
    {
        Now(100);
        Me(Vector(-40, 30), 100);
    }

    // Returns null when GetNewPlayer gives no player, in which case nothing is placed; most
    // callers ignore the result.
    PlayerObject* Held(char side, int unum, const Vector& where, float conf = 1)
    {
        PlayerObject* p = m.GetNewPlayer(side, unum);
        if (p != nullptr)
            Place(*p, where, 100, conf);
        return p;
    }
};

TEST_F(SpatialQueriesTest, SortsByDistanceNumberOpponentsAfterTheTeam)
{
    // Everyone on the x axis: teammate n at x = 2n, opponent n at x = 2n + 1; I
    // am number 5 and stand far away.
    for (int n = 1; n <= 11; ++n) {
        // Skipping 5 keeps me, already at (-40, 30), as the only number 5 of my team.
        if (n != 5)
            Held('l', n, Vector(2.0f * n, 0));
        Held('r', n, Vector(2.0f * n + 1, 0));
    }
    int out[22];
    ASSERT_EQ(m.SortPlayersByDistanceToPoint('b', Vector(0, 0), out, 22), 22);
    const int expected[22] = {1, 12, 2, 13, 3, 14, 4, 15, 16, 6, 17, 7, 18, 8, 19, 9, 20, 10, 21, 11, 22, 5};
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(out[i], expected[i]) << "place " << i;

    // With 't', opponents keep their plain numbers, 1 to 11.
    EXPECT_EQ(m.SortPlayersByDistanceToPoint('t', Vector(0, 0), out, 22), 11);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[10], 11);
    EXPECT_EQ(m.SortPlayersByDistanceToPoint('m', Vector(0, 0), out, 22), 11);
    EXPECT_EQ(out[10], 5) << "my team includes me";

    // Opponents fade: only valid positions count.
    m.TheirPlayer(1)->pos_conf = 0.2f;
    // Opponent 1's confidence of 0.2 drops him, so 10 remain and 2 is nearest.
    EXPECT_EQ(m.SortPlayersByDistanceToPoint('t', Vector(0, 0), out, 22), 10);
    EXPECT_EQ(out[0], 2);
}

TEST_F(SpatialQueriesTest, SortsWriteNoMoreThanTheirRoomAndKeepTheNearest)
{
    for (int n = 1; n <= 11; ++n)
        Held('r', n, Vector(30.0f - n, 0));
    std::vector<int> out(6, -1);
    // Opponent n stands at x = 30 - n, so 11, 10 and 9 are nearest. Only the room of 3 is written,
    // and the rest keep -1.
    EXPECT_EQ(m.SortPlayersByDistanceToPoint('t', Vector(0, 0), out.data(), 3), 3);
    EXPECT_EQ(out, (std::vector<int>{11, 10, 9, -1, -1, -1}));

    // Every opponent stands on the x axis: all come before me, in number
    // order, numbered after my team.
    out.assign(6, -1);
    // All opponents are at distance 0 from the x axis, ahead of me at 30, so ties come in number
    // order and are numbered 12, 13, and so on.
    EXPECT_EQ(m.SortPlayersByDistanceToLine('b', Line(0, 1, 0), out.data(), 2), 2);
    EXPECT_EQ(out, (std::vector<int>{12, 13, -1, -1, -1, -1}));
    out.assign(6, -1);
    EXPECT_EQ(m.SortPlayersByDistanceOrAngle('t', 'd', 0, out.data(), 1), 1);
    EXPECT_EQ(out, (std::vector<int>{11, -1, -1, -1, -1, -1}));
    // A room of zero or a null output writes nothing and returns 0.
    EXPECT_EQ(m.SortPlayersByDistanceToPoint('t', Vector(0, 0), out.data(), 0), 0);
    EXPECT_EQ(m.SortPlayersByDistanceToPoint('t', Vector(0, 0), nullptr, 5), 0);
}

TEST_F(SpatialQueriesTest, SortTiesFollowTheExchangeSort)
{
    // Distances from (0, 0) by number; equal keys are never exchanged, but a
    // nearer one passing over them can carry the first to the back.
    struct Case {
        std::vector<float> distances;  // in four exact directions
        std::vector<int> order;
    };
    // For {10, 10, 5}: the nearer third player passes over both 10s and carries the first one to
    // the back, giving 3, 2, 1 rather than 3, 1, 2.
    const Case cases[] = {
        {{10, 10}, {1, 2}},
        {{10, 10, 5}, {3, 2, 1}},
        {{5, 10, 10}, {1, 2, 3}},
        {{7, 3, 7, 3}, {2, 4, 3, 1}},
    };
    const Vector directions[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (const Case& c : cases) {
        // Each case gets its own world, so players do not pile up across cases.
        PerceivedWorld w;
        w.Now(100);
        w.Me(Vector(-40, 30), 100);
        for (size_t i = 0; i < c.distances.size(); ++i)
            Place(*w.m.GetNewPlayer('r', static_cast<int>(i) + 1), directions[i] * c.distances[i], 100);
        int out[11];
        const int count = w.m.SortPlayersByDistanceToPoint('t', Vector(0, 0), out, 11);
        EXPECT_EQ(std::vector<int>(out, out + count), c.order);
    }
    // Points Mem back at the fixture's model after the case worlds are done.
    Mem = &m;
}

TEST_F(SpatialQueriesTest, LineSortKeepsOnlyPlayersBesideTheSegment)
{
    Held('r', 1, Vector(5, 2));
    Held('r', 2, Vector(12, 0.5f));  // beyond the end of the segment
    Held('r', 3, Vector(-1, 1));     // before its start
    Held('r', 4, Vector(9, -1));
    const Vector a(0, 0);
    const Vector b(10, 0);
    const Line line = LineFromTwoPoints(a, b);
    int out[11];
    // With the segment ends given, 2 (past x = 10) and 3 (before x = 0) are dropped.
    int count = m.SortPlayersByDistanceToLine('t', line, out, 11, true, a, b);
    EXPECT_EQ(std::vector<int>(out, out + count), (std::vector<int>{4, 1}));
    // Without the ends, all four sort by distance to the line: 2 at 0.5, then 3 and 4 tied at 1 in
    // number order, then 1 at 2.
    count = m.SortPlayersByDistanceToLine('t', line, out, 11);
    EXPECT_EQ(std::vector<int>(out, out + count), (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(SpatialQueriesTest, ConesWidenForOpponentsNarrowForTeammates)
{
    const Vector s(0, 0);
    const Vector e(20, 0);
    struct Case {
        Vector at;
        int opponents;
        int teammates;
    };
    // w = 0.5: an opponent 10 m along may stand 5 m off, a teammate 2.5 m.
    const Case cases[] = {
        {{10, 4.9f}, 1, 0},
        {{10, 2.4f}, 1, 1},
        {{10, -5.1f}, 0, 0},
        {{19, 0.1f}, 1, 1},
        {{21, 0}, 0, 0},  // beyond the end
        {{-1, 0}, 0, 0},  // behind the apex
    };
    // A teammate and an opponent with the same number stand on the same spot, so the total must
    // equal the sum of the two counts.
    for (const Case& c : cases) {
        PerceivedWorld w;
        w.Now(100);
        w.Me(Vector(-40, 30), 100);
        Place(*w.m.GetNewPlayer('r', 3), c.at, 100);
        Place(*w.m.GetNewPlayer('l', 3), c.at, 100);
        EXPECT_EQ(w.m.NumOpponentsInCone(0.5f, e, s), c.opponents) << c.at;
        EXPECT_EQ(w.m.NumTeammatesInCone(0.5f, e, s, false), c.teammates) << c.at;
        EXPECT_EQ(w.m.NumPlayersInCone(0.5f, e, s), c.opponents + c.teammates) << c.at;
    }
    Mem = &m;

    // I count as a teammate unless skipped.
    Me(Vector(10, 0), 100);
    EXPECT_EQ(m.NumTeammatesInCone(0.5f, e, s, false), 1);
    EXPECT_EQ(m.NumTeammatesInCone(0.5f, e, s, true), 0);
}

TEST_F(SpatialQueriesTest, ConeToAPlayerReachesTheExtraLengthBeyondHim)
{
    Held('l', 9, Vector(20, 0));
    Held('r', 1, Vector(24, 0));
    Held('r', 2, Vector(26, 0));
    Held('l', 2, Vector(10, 0.5f));
    const Vector s(0, 0);
    // The cone to 9 at x = 20 runs 5 m past him, to 25: opponent 1 at 24 is in and 2 at 26 is out.
    // An extra length of 7 reaches 27 and takes both.
    EXPECT_EQ(m.NumPlayersInConeToPlayer('t', 0.3f, 'l', 9, 5, s), 1);
    EXPECT_EQ(m.NumPlayersInConeToPlayer('t', 0.3f, 'l', 9, 7, s), 2);
    EXPECT_EQ(m.NumPlayersInConeToPlayer('m', 0.3f, 'l', 9, 5, s), 2) << "teammate 2 and 9 himself";
    EXPECT_EQ(m.NumPlayersInConeToPlayer('b', 0.3f, 'l', 9, 5, s), 3);
    EXPECT_TRUE(trace.Lines().empty());

    // An unknown team letter counts nobody and is reported once.
    EXPECT_EQ(m.NumPlayersInConeToPlayer('x', 0.3f, 'l', 9, 5, s), 0);
    EXPECT_EQ(trace.Count("Bad which to NumPlayersInConeToPlayer"), 1);

    // From me at (-40, 30) to teammate 9.
    Held('r', 3, Vector(-10, 15));
    // Opponent 3 at (-10, 15) lies halfway along the line from me at (-40, 30) to 9 at (20, 0), so
    // he is counted.
    EXPECT_EQ(m.NumOpponentsInConeToTeammate(0.2f, 9, 0), 1);

    // A player not known: reported, and the cone still goes to where he was.
    m.MyPlayer(9)->pos_conf = 0.1f;
    trace.Clear();
    // With 9 not valid, the count still uses his stored (20, 0) and writes the report.
    EXPECT_EQ(m.NumPlayersInConeToPlayer('t', 0.3f, 'l', 9, 5, s), 1);
    EXPECT_EQ(trace.Count("Can't do cone calc to player if we don;t know where he is"), 1);
}

TEST_F(SpatialQueriesTest, ConeToAPlayerStandingAtItsApexCountsNobody)
{
    Held('l', 9, Vector(20, 0));
    Held('r', 1, Vector(24, 0));
    const Vector apex(20, 0);
    for (char which : {'m', 't', 'b'})
        EXPECT_EQ(m.NumPlayersInConeToPlayer(which, 0.5f, 'l', 9, 5, apex), 0) << which;
    // One report for each of the three team letters.
    EXPECT_EQ(trace.Count("Can't do cone calc to player at its start"), 3);
    // My own cone to myself is the same case.
    EXPECT_EQ(m.NumPlayersInConeToPlayer('t', 0.5f, 'l', 5, 5, m.MyPos()), 0);
}

TEST_F(SpatialQueriesTest, CountsWithinARadiusAndAtPolar)
{
    // (3, 4) from me is exactly 5 m; opponent 2 is 6 m away.
    Held('r', 1, Vector(-37, 34));  // 5 m from me
    Held('r', 2, Vector(-40, 36));  // 6 m
    Held('l', 3, Vector(-40, 35));
    EXPECT_EQ(m.NumOpponentsWithin(5), 1) << "the radius itself counts";
    EXPECT_EQ(m.NumOpponentsWithin(6, m.MyPos()), 2);
    // Teammate 3 is exactly 5 m away at (-40, 35), so the radius is inclusive for teammates too.
    EXPECT_EQ(m.NumTeammatesWithin(5, m.MyPos()), 2) << "me and teammate 3";
    EXPECT_TRUE(trace.Lines().empty());

    // With my own confidence at 0.1 the count is unchanged, but the report is written.
    m.OwnPosConf = 0.1f;
    EXPECT_EQ(m.NumOpponentsWithin(5), 1);
    EXPECT_EQ(trace.Count("MyError: nope"), 1);
    m.OwnPosConf = 1;

    // Opponent 1 is 5 m away at 53.13 degrees from my body.
    const PlayerObject* found = m.FindPlayerAtPolar(0.5f, 2, 5.3f, 52);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->unum, 1);
    EXPECT_EQ(found->side, 'r');
    EXPECT_EQ(m.FindPlayerAtPolar(0.5f, 2, 5.3f, 56), nullptr);
    EXPECT_EQ(m.NumOpponentsAtPolar(1.5f, 40, 5.5f, 70), 2);
    EXPECT_EQ(m.NumTeammatesAtPolar(1, 1, 5, 90), 1);
    // Teammate 3 at (-40, 35) is 0.2 m from the point.
    const PlayerObject* near = m.FindPlayerNear(0.5f, Vector(-40, 35.2f));
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near->side, 'l');
}

TEST_F(SpatialQueriesTest, ClosestToTheBall)
{
    // With the ball unknown, both distances return 777, and each call writes its report.
    EXPECT_EQ(m.ClosestOpponentToBallDistance(), 777) << "no opponent known";
    EXPECT_EQ(m.ClosestTeammateToBallDistance(false), 777);
    EXPECT_EQ(trace.Count("can't do closest if ball unknown"), 2);

    Place(m.Ball, Vector(10, 0), 100);
    Held('r', 4, Vector(13, 4));
    Held('r', 6, Vector(20, 0));
    Held('l', 8, Vector(10, 2));
    trace.Clear();
    // Opponent 4 at (13, 4) is 5 m from the ball at (10, 0); opponent 6 is 10 m away.
    EXPECT_EQ(m.ClosestOpponentToBall(), 4);
    EXPECT_FLOAT_EQ(m.ClosestOpponentToBallDistance(), 5);
    EXPECT_EQ(m.ClosestTeammateToBall(true), 8);
    EXPECT_FLOAT_EQ(m.ClosestTeammateToBallDistance(true), 2);
    EXPECT_TRUE(trace.Lines().empty());
}

TEST_F(SpatialQueriesTest, ClosestTeamlessPlayer)
{
    EXPECT_EQ(m.ClosestTeamlessPlayerPosition(), Vector(0, 0));
    EXPECT_EQ(trace.Count("no teamless players"), 1);

    // Both have no side and number 0. The one at (-38, 30) is 2 m from me, against 10 m for the
    // other.
    Held('?', 0, Vector(-30, 30));
    Held('?', 0, Vector(-38, 30));
    EXPECT_EQ(m.ClosestTeamlessPlayerPosition(), Vector(-38, 30));

    // One not valid: its seen distance 0 beats every valid one.
    PlayerObject* faded = Held('?', 0, Vector(5, 5), 0.2f);
    ASSERT_NE(faded, nullptr);
    trace.Clear();
    EXPECT_EQ(m.ClosestTeamlessPlayerPosition(), Vector(5, 5));
    EXPECT_EQ(trace.Count("teammless player not valid"), 1);
}

TEST_F(SpatialQueriesTest, LastDefenderSkipsTheirGoalieInTheirPenaltyArea)
{
    // With no opponents held, the result is 0.
    EXPECT_EQ(m.LastOpponentDefender(false), 0);
    Held('r', 1, Vector(50, 0));  // in their penalty area
    Held('r', 4, Vector(30, 5));
    Held('r', 7, Vector(10, -5));
    // Opponent 1, at (50, 0) in their area, is skipped unless the argument is true; 4 at x = 30 is
    // then last.
    EXPECT_EQ(m.LastOpponentDefender(false), 4);
    EXPECT_EQ(m.LastOpponentDefender(true), 1);

    m.TheirPlayer(1)->pos.y = 25;  // beside the area
    // At y = 25 he is outside the area, so he counts even with false.
    EXPECT_EQ(m.LastOpponentDefender(false), 1);
}

TEST_F(SpatialQueriesTest, RearmostAndFrontmost)
{
    m.goalie_number = 1;
    Held('l', 1, Vector(-50, 0));
    Held('l', 2, Vector(-30, 0));
    Held('l', 9, Vector(25, 0));
    Held('r', 3, Vector(-35, 0));
    Held('r', 6, Vector(20, 0));
    // From these three calls, the first argument includes me and the second includes the goalie:
    // both true gives 1 at -50, only me gives 5 at -40, and neither gives 2 at -30.
    EXPECT_EQ(m.RearmostTeammate(true, true), 1);
    EXPECT_EQ(m.RearmostTeammate(true, false), 5) << "me at x = -40";
    EXPECT_EQ(m.RearmostTeammate(false, false), 2);
    EXPECT_EQ(m.RearmostOpponent(), 3);
    EXPECT_EQ(m.RearmostPlayerPosition(false), Vector(-35, 0));
    EXPECT_EQ(m.FrontmostTeammate(true), 9);
    // Opponents count too: moving opponent 6 to x = 28 moves the result.
    EXPECT_EQ(m.FrontmostPlayerPosition(true), Vector(25, 0));
    m.TheirPlayer(6)->pos.x = 28;
    EXPECT_EQ(m.FrontmostPlayerPosition(true), Vector(28, 0));

    // Seen from me at (-40, 30): opponent 3 straight below, 6 off to the right.
    const float expected = std::fabs((Vector(-35, 0) - Vector(-40, 30)).Direction() -
                                     (Vector(28, 0) - Vector(-40, 30)).Direction());
    // The expected value is the gap between my directions to the two opponents, so 3 counts as the
    // nearest.
    EXPECT_NEAR(m.NearestOpponentsAngle(Vector(-35, 0)), expected, 1e-3);
}

TEST_F(SpatialQueriesTest, PenaltyAreaAndPitchLeaveTheirBordersOut)
{
    // The same points hold for either side, so the own goal is at negative x in each world.
    for (char side : {'l', 'r'}) {
        PerceivedWorld w(side);
        SCOPED_TRACE(side);
        EXPECT_FALSE(w.m.InOwnPenaltyArea(Vector(-52.5f, 0))) << "the goal line";
        EXPECT_TRUE(w.m.InOwnPenaltyArea(Vector(-40, 0)));
        // x = -36 is the edge of the area, as y = 20.16 is below, and the edge is outside.
        EXPECT_FALSE(w.m.InOwnPenaltyArea(Vector(-36, 0)));
        EXPECT_FALSE(w.m.InOwnPenaltyArea(Vector(-40, 20.16f)));
        EXPECT_FALSE(w.m.InOwnPenaltyArea(Vector(40, 0)));
    }
    Mem = &m;
    EXPECT_FALSE(m.InOwnPenaltyArea()) << "me at (-40, 30)";
    Me(Vector(-45, 5), 100, 180);
    EXPECT_TRUE(m.InOwnPenaltyArea());
    EXPECT_TRUE(m.FacingOwnGoalInPenaltyArea());

    // The line x = 52.5 is outside; 52.4 is inside.
    EXPECT_FALSE(m.InPitch(Vector(52.5f, 0), 0));
    EXPECT_TRUE(m.InPitch(Vector(52.4f, 33.9f), 0));
    // A margin of 5 shrinks the pitch to |x| < 47.5.
    EXPECT_FALSE(m.InPitch(Vector(48, 0), 5));
    EXPECT_FALSE(m.InPitch(Vector(0, -34), 0));
}

TEST_F(SpatialQueriesTest, RectanglesMoveBackOntoTheField)
{
    // A 20 by 20 rectangle is shifted, not shrunk: x 45..65 becomes 32.5..52.5, and y -40..-20
    // becomes -34..-14.
    const Rectangle fitted = m.FitRectangleToField(Rectangle(45, 65, -40, -20));
    EXPECT_FLOAT_EQ(fitted.left, 32.5f);
    EXPECT_FLOAT_EQ(fitted.right, 52.5f);
    EXPECT_FLOAT_EQ(fitted.top, -34);
    EXPECT_FLOAT_EQ(fitted.bottom, -14);
    EXPECT_TRUE(trace.Lines().empty());
    // 120 m is wider than the 105 m field, so the rectangle cannot fit and the case is reported.
    m.FitRectangleToField(Rectangle(-60, 60, 0, 10));
    EXPECT_EQ(trace.Count("rectangle too wide for field"), 1);
}

TEST_F(SpatialQueriesTest, CongestionSkipsWhoStandsOnThePoint)
{
    const Vector point(10, 0);
    Held('r', 1, Vector(12, 0));  // 1/4
    Held('l', 2, Vector(10, 1));  // 1
    Held('?', 0, point);          // exactly on it
    // The rest of the pool is free and never counts.
    EXPECT_FLOAT_EQ(m.Congestion(point, false), 1.25f);
    // The teamless player exactly on the point is skipped, which keeps the sum finite.
    EXPECT_TRUE(std::isfinite(m.Congestion(point, true)));
    EXPECT_FLOAT_EQ(m.Congestion(point, true), 1.25f + 1 / Vector::SquaredDistance(m.MyPos(), point));

    Me(point, 100);
    EXPECT_FLOAT_EQ(m.Congestion(point, true), 1.25f) << "my own term skipped on the point";
    // Opponent 1 at (12, 0) is at squared distance 5 from teammate 2 at (10, 1), which gives the
    // 1/5.
    EXPECT_FLOAT_EQ(m.TeammateCongestion(2, false), 1 + 1.0f / 5);
}

TEST_F(SpatialQueriesTest, LeastCongestedTeammate)
{
    Me(Vector(0, 0), 100);
    Held('r', 1, Vector(1, 0));
    Held('l', 2, Vector(30, 0));
    EXPECT_EQ(m.LeastCongestedTeammate(), 2);
    m.MyPlayer(2)->pos = Vector(1, 0.5f);  // crowding the opponent
    EXPECT_EQ(m.LeastCongestedTeammate(), 5);
}

TEST_F(SpatialQueriesTest, LeastCongestedGridPoints)
{
    // Grid x 2.5 .. 22.5 and y -12.5 .. 7.5 in steps of 5.
    const Rectangle rect(0, 30, -15, 15);
    Held('r', 2, Vector(3, -12));

    m.use_offside = 1;  // every grid point beyond their (empty) line at x = 0
    m.UpdateOffsideLines();
    // Every point is beyond the offside line, so the result is the rectangle's centre (15, 0) plus
    // its width of 30.
    EXPECT_EQ(m.LeastCongestedPoint(rect, false, Vector()), Vector(45, 0)) << "centre moved on by the width";

    m.use_offside = 0;
    // This is the grid point farthest into the corner away from opponent 2 at (3, -12).
    EXPECT_EQ(m.LeastCongestedPoint(rect, false, Vector()), Vector(22.5f, 7.5f));
    EXPECT_EQ(m.LeastCongestedPoint(rect, true, Vector(0, 7.5f)), Vector(2.5f, 7.5f));

    // Passing from (30, 7.5): an opponent on that row cuts the best point off.
    const Vector from(30, 7.5f);
    // Opponent 3 stands on the y = 7.5 row between the pass start and the best unblocked point.
    Held('r', 3, Vector(28, 7.5f));
    const Vector unblocked = m.LeastCongestedPoint(rect, false, Vector());
    ASSERT_GT(m.NumOpponentsInCone(0.6f, unblocked, from), 0);
    // The pass point avoids any opponent in a 0.6 cone and stays inside the rectangle.
    const Vector pass = m.LeastCongestedPassPoint(rect, from, false, Vector());
    EXPECT_NE(pass, unblocked);
    EXPECT_EQ(m.NumOpponentsInCone(0.6f, pass, from), 0);
    EXPECT_TRUE(rect.IsInside(pass));
}

TEST_F(SpatialQueriesTest, FacingOwnGoalNearIt)
{
    Me(Vector(-35, 10), 100, 170);
    EXPECT_TRUE(m.FacingOwnGoalNearGoal());
    EXPECT_FALSE(m.FacingOwnGoalInPenaltyArea()) << "outside the area";
    m.OwnBodyAngle = 10;
    // Facing 10 degrees points away from my goal.
    EXPECT_FALSE(m.FacingOwnGoalNearGoal());
    Me(Vector(-20, 0), 100, 180);
    EXPECT_FALSE(m.FacingOwnGoalNearGoal()) << "32.5 m from the goal";
}

} // namespace
