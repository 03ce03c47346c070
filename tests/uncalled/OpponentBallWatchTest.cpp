/*
 * Checks that OpponentBallWatch, fed two readings of the world a few cycles apart, says an
 * opponent stopped or kicked the ball only in some conditions: the earlier reading is recent and
 * sure, the ball's velocity changed beyond its decay, and an opponent rather than a teammate is
 * nearest the ball. The Watched fixture rebuilds me, the ball, opponent 9 and teammate 7 for one
 * cycle. It then clears SayPending and calls Recognize, so a message pending afterwards was queued
 * by that call. Each table case runs a silent first cycle at 10, then checks the later cycle's
 * result, trace text and message.
 */
#include <gtest/gtest.h>

#include <string>

#include "coordination/SayAlphabet.h"
#include "support/TraceCapture.h"
#include "uncalled/OpponentBallWatch.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// Trace texts that tell the two messages apart; they must match what Recognize writes exactly.
constexpr const char* kStopped = "Recognize, that opponent stop ball; say about it";
constexpr const char* kKicked = "Recognize, that opponent kick ball; say about it";

// I stand at the centre; opponent 9 and teammate 7 stand where a cycle puts
// them, the ball with the velocity seen then.
struct Watched : PerceivedWorld {
    OpponentBallWatch watch;

    Watched()
    {
        Me(Vector(0, 0), 10);
        // Set up once, before any cycle, because each case reads PendingMessage after Recognize.
        m.InitSayBuffers();
    }
    void Player(char side, int n, const Vector& at, int cycle)
    {
        PlayerObject* p = m.GetPlayer(side, n);
        // Reuse the player made in an earlier cycle, so the second reading moves the same opponent
        // 9 rather than taking a new one.
        if (p == nullptr)
            p = m.GetNewPlayer(side, n);
        Place(*p, at, cycle);
        Move(*p, Vector(0, 0), cycle);
    }
    // One cycle of the world: the ball, opponent 9 and (when given) teammate 7.
    bool Cycle(int cycle, const Vector& ball, const Vector& velocity, float velConf, const Vector& opponent,
               const Vector& teammate = Vector(-40, 30))
    {
        Now(cycle);
        Me(Vector(0, 0), cycle);
        Place(m.Ball, ball, cycle);
        Move(m.Ball, velocity, cycle, velConf);
        Player(m.TheirSide, 9, opponent, cycle);
        Player(m.MySide, 7, teammate, cycle);
        // Cleared before Recognize so the check of SayPending afterwards sees only this call.
        m.SayPending = false;
        return watch.Recognize(m);
    }
};

TEST(OpponentBallWatchTest, AStoppedOrKickedBallIsToldWhenAnOpponentHeldIt)
{
    // Read from a fresh world so the rolling case gives the ball exactly the velocity one cycle of
    // decay leaves: 1 × ball_decay.
    const float decay = Watched().m.ball_decay;
    const Vector far(20, 20);
    // Every case starts from the ball at (10, 0) with velocityThen. In the stop cases the ball
    // moves to (11, 0) with the opponent 0.3 m from it; in the kick cases he stood 0.3 m from the
    // still ball. A confidence of 0.96 still counts where 0.9 does not, and a teammate 0.1 m from
    // the ball outranks the opponent 0.3 m away.
    const struct Case {
        const char* what;
        Vector velocityThen;
        Vector opponentThen;
        int later;  // cycles to the second reading
        Vector ballNow;
        Vector velocityNow;
        float confNow;
        Vector opponentNow;
        Vector teammateNow;
        int type;  // -1: nothing said
    } cases[] = {
        {"he stops the rolling ball", {1, 0}, far, 1, {11, 0}, {0, 0}, 1, {11.3f, 0}, {-40, 30}, SMT_OppHasBall},
        {"he kicks the ball he held", {0, 0}, {10.3f, 0}, 1, {12, 0}, {2, 0}, 1, {10.3f, 0}, {-40, 30},
         SMT_OppKicked},
        {"two cycles after the reading", {0, 0}, {10.3f, 0}, 2, {12, 0}, {2, 0}, 1, {10.3f, 0}, {-40, 30},
         SMT_OppKicked},
        {"a velocity seen less surely", {0, 0}, {10.3f, 0}, 1, {12, 0}, {2, 0}, 0.96f, {10.3f, 0}, {-40, 30},
         SMT_OppKicked},
        {"the ball rolls on as it decays", {1, 0}, {10.3f, 0}, 1, {11, 0}, {decay, 0}, 1, {11.3f, 0}, {-40, 30},
         -1},
        {"a reading three cycles old", {1, 0}, far, 3, {11, 0}, {0, 0}, 1, {11.3f, 0}, {-40, 30}, -1},
        {"the velocity too unsure", {1, 0}, far, 1, {11, 0}, {0, 0}, 0.9f, {11.3f, 0}, {-40, 30}, -1},
        {"a teammate nearer it than he is", {1, 0}, far, 1, {11, 0}, {0, 0}, 1, {11.3f, 0}, {11.1f, 0}, -1},
        {"nobody of theirs near it", {1, 0}, far, 1, {11, 0}, {0, 0}, 1, far, {-40, 30}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watched w;
        EXPECT_FALSE(w.Cycle(10, Vector(10, 0), c.velocityThen, 1, c.opponentThen));
        // Started after the first cycle so only the second cycle's lines are searched.
        TraceCapture trace;
        const bool said = w.Cycle(10 + c.later, c.ballNow, c.velocityNow, c.confNow, c.opponentNow, c.teammateNow);
        EXPECT_EQ(said, c.type >= 0);
        EXPECT_EQ(trace.Contains(kStopped), c.type == SMT_OppHasBall);
        EXPECT_EQ(trace.Contains(kKicked), c.type == SMT_OppKicked);
        EXPECT_EQ(w.m.SayPending, c.type >= 0);
        if (c.type >= 0) {
            // The type, then the ball's position and velocity.
            EXPECT_EQ(w.m.PendingMessage[0], CodeToChar(c.type));
            // Ten characters before the terminating NUL: one for the type and the rest for
            // position and velocity.
            EXPECT_EQ(std::string(w.m.PendingMessage.data()).size(), 10u);
        }
    }
}

// Only a fully sure velocity becomes the reading a later one is held to.
TEST(OpponentBallWatchTest, OnlyAFullySureVelocityIsKeptAsTheReading)
{
    Watched w;
    // A ball rolling at (1, 0) with full confidence becomes the reading at 10.
    EXPECT_FALSE(w.Cycle(10, Vector(10, 0), Vector(1, 0), 1, Vector(20, 20)));
    // A velocity at 0.97 is not kept, so lastTime stays at 10.
    EXPECT_FALSE(w.Cycle(11, Vector(11, 0), Vector(0, 0), 0.97f, Vector(20, 20)));
    EXPECT_EQ(w.watch.lastTime, Time(10, 0));
    // A sure velocity at 12 replaces the reading; the opponent at (20, 20) is far from the ball,
    // so heldThen stays false and the stop goes untold.
    EXPECT_FALSE(w.Cycle(12, Vector(11, 0), Vector(0, 0), 1, Vector(20, 20)));
    EXPECT_EQ(w.watch.lastTime, Time(12, 0));
    EXPECT_FALSE(w.watch.heldThen);
}

} // namespace
