/*
 * Tests Dribble's ball-keeping moves in DribbleWorld: HoldBall, KeepOutOfMyBody,
 * AvoidOpponentsDribble, GoBaby and DribbleDance. Each test places me, the ball and opponents,
 * then clears the pending commands and the trace before the call. It judges the outcome by the
 * success value, the commands queued and the trace lines written. Several checks parse the chosen
 * direction out of a trace line, so that text is part of what they test. AvoidOpponentsDribble and
 * the tests that count close opponents work on a fixed array of CloseOpponent records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "skills/DribbleWorld.h"

namespace {

// The first line that holds the fragment, or "" when none does.
std::string FirstLine(const TraceCapture& trace, const std::string& fragment)
{
    // Lines are searched in order, so the first match wins.
    for (const TraceCapture::Line& line : trace.Lines())
        if (line.text.find(fragment) != std::string::npos)
            return line.text;
    return "";
}

using DribbleHoldBall = DribbleWorld;

TEST_F(DribbleHoldBall, TooManyOpponentsOrNoneAndTheTurnInFront)
{
    Dribble d(Vector(20, 0), 0.5f);
    BallAt(Vector(0.5f, 0.3f));

    // Nobody near: the ball goes straight ahead onto the middle of the ring.
    ClearPending();
    // The argument is how many close opponents are allowed; here none are placed.
    EXPECT_TRUE(d.HoldBall(1));
    EXPECT_TRUE(trace.Contains("HoldBall: i have no opponent to avoid"));
    ASSERT_TRUE(Queued(CMD_kick));
    const Vector placed = BallAfterPendingKick() - m.OwnPos;
    // The kick puts the ball straight ahead at the middle kickable distance, within 3 degrees and
    // 0.05.
    EXPECT_NEAR(placed.Direction(), 0, 3);
    EXPECT_NEAR(placed.Length(), m.MyMidKickableDistance(), 0.05f);

    const struct {
        int opponents, allowed;
    } tooMany[] = {
        {2, 1},
        {6, 6},  // six are more than the five records hold, whatever is allowed
        {6, 100},
    };
    for (const auto& c : tooMany) {
        w.NextCycle();
        NoOpponents();
        BallAt(Vector(0.5f, 0.3f));
        for (int n = 1; n <= c.opponents; ++n)
            Opponent(n, VectorFromPolar(3, 60.0f * n));
        ClearPending();
        trace.Clear();
        EXPECT_FALSE(d.HoldBall(c.allowed)) << c.opponents;
        EXPECT_TRUE(trace.Contains("HoldBall:too much close opponents")) << c.opponents;
        // A refused hold queues no command at all.
        EXPECT_TRUE(NothingQueued());
    }
}

TEST_F(DribbleHoldBall, AwayFromTheOpponentsInsideTheFieldWithTiesToTheLowestDirection)
{
    Dribble d(Vector(20, 0), 0.5f);
    // One on each side: straight ahead and straight back score the same.
    BallAt(Vector(0.5f, 0.3f));
    Opponent(1, Vector(0, 3));
    Opponent(2, Vector(0, -3));
    ClearPending();
    // The tie between 0 and 180 goes to the lower direction, 0.
    EXPECT_TRUE(d.HoldBall(5));
    EXPECT_EQ(FirstLine(trace, "HoldBall: can avoid all opp"),
              "HoldBall: can avoid all opp to angle 0.00 and dist 0.90");  // bodies unknown: the wide radius
    EXPECT_TRUE(Queued(CMD_kick));

    // At the touch line the way away from him leaves the field.
    w.NextCycle();
    NoOpponents();
    w.MeAt(Vector(0, 33.6f), 0);
    BallAt(Vector(0.5f, 0));
    // He stands 3 m inside the field, so moving away from him points toward the touch line at y =
    // 34.
    Opponent(1, Vector(0, 30.6f));
    trace.Clear();
    EXPECT_TRUE(d.HoldBall(5));
    const std::string chosen = FirstLine(trace, "HoldBall: can avoid all opp");
    // Reads the number after "angle " in the trace line.
    const float angle = std::stof(chosen.substr(chosen.find("angle ") + 6));
    EXPECT_TRUE(m.PitchRect.IsInside(m.OwnPos + VectorFromPolar(0.9f, angle))) << chosen;
}

TEST_F(DribbleHoldBall, ABodyThatReachesTheBallForbidsItsDirections)
{
    Dribble d(Vector(20, 0), 0.5f);
    BallAt(Vector(0.5f, 0));
    // He stands ahead facing me; one dash takes him onto any ball in front of me.
    Opponent(1, Vector(1.6f, 0), true, 180);
    ClearPending();
    EXPECT_TRUE(d.HoldBall(5));
    const std::string chosen = FirstLine(trace, "HoldBall: can avoid all opp");
    const float angle = std::stof(chosen.substr(chosen.find("angle ") + 6));
    // The chosen direction is more than 60 degrees off straight ahead, out of his forward reach.
    EXPECT_GT(std::fabs(GetNormalizeAngleDeg(angle)), 60) << chosen;
    // The chosen point 0.9 m out is beyond his reach, while 0.9 m straight ahead is within it.
    EXPECT_FALSE(d.CanOpponentReachBall(1, VectorFromPolar(0.9f, angle), Vector(1.6f, 0), Vector(0, 0), 180,
                                        Vector(0, 0), false));
    EXPECT_TRUE(d.CanOpponentReachBall(1, Vector(0.9f, 0), Vector(1.6f, 0), Vector(0, 0), 180, Vector(0, 0), false));
}

TEST_F(DribbleHoldBall, UnknownBallVelocityOrABallOutOfReachMakesNoClaim)
{
    Dribble d(Vector(20, 0), 0.5f);
    BallAt(Vector(0.5f, 0));
    // A ball velocity with confidence 0 stops HoldBall before it kicks.
    m.Ball.vel_conf = 0;
    ClearPending();
    EXPECT_FALSE(d.HoldBall(5));
    EXPECT_TRUE(trace.Contains("HoldBall: ball vel not valid"));
    EXPECT_FALSE(Queued(CMD_kick));

    // Nothing to kick: no success without a command.
    w.NextCycle();
    // A ball 3 m away cannot be kicked, so HoldBall fails and queues no kick.
    BallAt(Vector(3, 0));
    ClearPending();
    EXPECT_FALSE(d.HoldBall(5));
    EXPECT_FALSE(Queued(CMD_kick));

    // Facing the touch line from just inside it, the ball "in front" would be
    // out: the kick is taken back.
    w.NextCycle();
    w.MeAt(Vector(0, 33.6f), 90);
    BallAt(Vector(0.3f, -0.4f));
    ClearPending();
    trace.Clear();
    EXPECT_FALSE(d.HoldBall(5));
    EXPECT_TRUE(trace.Contains("kick would put the ball out of the field"));
    EXPECT_TRUE(NothingQueued());
}

TEST_F(DribbleHoldBall, KeepOutOfMyBodyShortensTheMoveAndStopsOnAWildOne)
{
    const Dribble d(Vector(20, 0), 0.5f);
    // Two player sizes less 0.1: the distance a moved point must get past.
    const float limit = 2 * m.MyPlayerSize() - 0.1f;
    // A start already clear of the body comes back unchanged.
    EXPECT_FLOAT_EQ(d.KeepOutOfMyBody(Vector(2, 0), Vector(0, 0), Vector(3, 0)).x, 2);
    const Vector kept = d.KeepOutOfMyBody(Vector(0.2f, 0), Vector(0, 0), Vector(1.5f, 0));
    EXPECT_GT(kept.x, limit);
    // The moved point lands past the limit by at most 0.051.
    EXPECT_LT(kept.x, limit + 0.051f);
    const Vector wild = d.KeepOutOfMyBody(Vector(0.1f, 0), Vector(0, 0), Vector(NAN, 0));
    EXPECT_TRUE(std::isnan(wild.x));  // the start itself, at once
    // When the end equals the start, the start comes back.
    EXPECT_FLOAT_EQ(d.KeepOutOfMyBody(Vector(0.1f, 0), Vector(0, 0), Vector(0.1f, 0)).x, 0.1f);
}

// Both opponents are seen with their bodies turned toward me, one on each side ahead.
struct DribbleAvoid : DribbleWorld {
    // Opponents on both sides ahead of me, bodies seen.
    void Crowd()
    {
        BallAt(Vector(0.5f, 0));
        Opponent(1, Vector(2, 2), true, -135);
        Opponent(2, Vector(2, -2.5f), true, 135);
    }
};

TEST_F(DribbleAvoid, TheSameDirectionFourCyclesRunningGivesUpInTheFourth)
{
    Dribble d(Vector(20, 0), 0.5f);
    // AvoidOpponentsDribble reads the opponents from records filled by CollectCloseOpponents.
    CloseOpponent records[kCloseOpponentRoom];
    std::string first;
    // Four cycles in a row, 7000 to 7003, with the same crowd each time.
    for (int cycle = 0; cycle < 4; ++cycle) {
        w.Now(7000 + cycle);
        w.MeAt(Vector(0, 0), 0);
        Crowd();
        const int n = CollectCloseOpponents(records, 5);
        ASSERT_EQ(n, 2);
        ClearPending();
        trace.Clear();
        const bool made = d.AvoidOpponentsDribble(records, n);
        if (cycle == 0)
            first = FirstLine(trace, "AE: can avoid all opp");
        // The first three cycles each queue one main command; the fourth refuses and queues
        // nothing.
        if (cycle < 3) {
            EXPECT_TRUE(made) << cycle;
            EXPECT_EQ(MainCommandsQueued(), 1);
        } else {
            EXPECT_FALSE(made);
            EXPECT_TRUE(trace.Contains("AE: we 3 cycles try to go to once angle"));
            EXPECT_TRUE(NothingQueued());
        }
    }
    EXPECT_FALSE(first.empty());

    // A gap breaks the run.
    w.Now(7010);
    w.MeAt(Vector(0, 0), 0);
    Crowd();
    EXPECT_TRUE(d.AvoidOpponentsDribble(records, CollectCloseOpponents(records, 5)));
}

TEST_F(DribbleAvoid, OpponentsLeftBehindAreMarkedForTheKickToMyself)
{
    Dribble d(Vector(20, 0), 0.5f);
    BallAt(Vector(0.5f, 0));
    // He is 4 m behind me, facing away.
    Opponent(3, Vector(-4, 1), true, 0);
    CloseOpponent records[kCloseOpponentRoom];
    const int n = CollectCloseOpponents(records, 5);
    ASSERT_EQ(n, 1);
    ClearPending();
    EXPECT_TRUE(d.AvoidOpponentsDribble(records, n));
    // An opponent left behind is marked ignored, which lets the kick to myself be chosen.
    EXPECT_TRUE(d.ignore_opponent[3]);
    EXPECT_TRUE(trace.Contains("AE: think that opp 3 is avoid"));
    EXPECT_TRUE(trace.Contains("AE:all opponents are avoid so may kick to myself"));
    EXPECT_TRUE(m.kick_to_myself);
    // A count beyond the records is read as the records.
    EXPECT_TRUE(d.AvoidOpponentsDribble(records, 1));
}

using DribbleGoBaby = DribbleWorld;

// At y = 33.2, facing the line with the target off the field, no dribble is possible, so each type
// must refuse without entering the avoidance code.
TEST_F(DribbleGoBaby, TypesDecideWhoMayBeAvoidedWhenBothDribblesFail)
{
    // Along the touch line toward it: neither dribble is possible.
    const struct {
        int type, close;
        const char* trace;
    } cases[] = {
        {GB_NoAvoid, 2, "can not avoid (type - 2)"},
        {GB_AvoidOne, 0, "type of dribble is no_avoid"},
        {GB_AvoidOne, 2, "can not avoid (type - 3)"},
        {GB_AvoidTwo, 3, "can not avoid (type - 4)"},
        {GB_AvoidAll, 6, "6 opponents or teamless players is close to us - can not avoid (type - 5)"},
        {GB_ControllingOnly, 0, ""},
        {GB_KickToMyselfOnly, 0, ""},
    };
    for (const auto& c : cases) {
        w.NextCycle();
        NoOpponents();
        w.MeAt(Vector(0, 33.2f), 90);
        BallAt(Vector(0, 0.5f));
        for (int n = 1; n <= c.close; ++n)
            Opponent(n, m.OwnPos + VectorFromPolar(4, -30.0f * n));
        Dribble d(Vector(0, 40), 0.5f);
        ClearPending();
        trace.Clear();
        EXPECT_FALSE(d.GoBaby(c.type, 1)) << c.type << " " << c.close;
        EXPECT_TRUE(trace.Contains(c.trace)) << c.type << " " << c.close;
        // No "AE:" line means AvoidOpponentsDribble never ran.
        EXPECT_FALSE(trace.Contains("AE:")) << c.type;
        EXPECT_TRUE(NothingQueued());
    }
}

TEST_F(DribbleGoBaby, WaitsForABallAboutToRollIntoReachAndMarksUnseenOpponents)
{
    Dribble d(Vector(20, 0), 0.5f);
    // The ball is 1.2 away and rolls 0.6 toward me, so GoBaby waits, queuing nothing.
    BallAt(Vector(1.2f, 0), Vector(-0.6f, 0));
    Opponent(2, Vector(10, 0));
    Opponent(3, Vector(-5, 0.5f));  // left behind
    Opponent(4, Vector(8, 3));      // ahead
    m.TheirPlayer(2)->pos_conf = 0;
    ClearPending();
    EXPECT_TRUE(d.GoBaby(GB_AvoidAll, 1));
    EXPECT_TRUE(trace.Contains("GoBaby: maybe ball is not kickable, so wait for ball"));
    EXPECT_TRUE(NothingQueued());
    // Number 1 was never placed, number 2 has confidence 0 and number 3 is behind, so all three
    // are ignored; number 4, ahead, is not.
    EXPECT_TRUE(d.ignore_opponent[1]);  // not seen at all
    EXPECT_TRUE(d.ignore_opponent[2]);
    EXPECT_TRUE(d.ignore_opponent[3]);
    EXPECT_FALSE(d.ignore_opponent[4]);

    // With the ball at my feet and room ahead, the kick to myself goes first.
    w.NextCycle();
    NoOpponents();
    BallAt(Vector(0.5f, 0));
    ClearPending();
    // The ball at my feet with nobody near gives the kick to myself as the one main command.
    EXPECT_TRUE(d.GoBaby(GB_NoAvoid, 1));
    EXPECT_TRUE(m.kick_to_myself);
    EXPECT_EQ(MainCommandsQueued(), 1);
}

using DribbleDanceTest = DribbleWorld;

// The first candidate depends on the lane: y = 20 and y = -20 give mirrored points, and a central
// y = 3 gives another.
TEST_F(DribbleDanceTest, CandidatesByLaneAndTheDirectionIsRestored)
{
    const struct {
        Vector me;
        const char* first;
    } cases[] = {
        {Vector(10, 20), "convert pos (10.00,-7.01)"},
        {Vector(10, -20), "convert pos (10.00,7.01)"},
        {Vector(10, 3), "convert pos (12.00,8.00)"},
    };
    for (const auto& c : cases) {
        w.NextCycle();
        NoOpponents();
        w.MeAt(c.me, 0);
        BallAt(Vector(0.5f, 0));
        Dribble d(c.me + Vector(20, 5), 0.5f);
        const float before = d.target_angle;
        // Opponents everywhere near me: nothing succeeds, all is tried.
        for (int n = 1; n <= 4; ++n)
            Opponent(n, c.me + VectorFromPolar(1.6f, 90.0f * n), true, 90.0f * n + 180);
        trace.Clear();
        ClearPending();
        d.DribbleDance(1);
        const std::string first = FirstLine(trace, "convert pos");
        EXPECT_NE(first.find(c.first), std::string::npos) << first;
        // The dance changes target_angle while it tries candidates and must leave it as it found
        // it.
        EXPECT_FLOAT_EQ(d.target_angle, before);
        EXPECT_LE(MainCommandsQueued(), 1);
    }
}

}  // namespace
