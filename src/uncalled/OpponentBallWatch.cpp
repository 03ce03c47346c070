/*
 * Compares each sure ball velocity with the last fully sure one, decayed over the cycles between
 * them, and queues a message when they differ by more than kChanged around an opponent's hold. The
 * fields carry that reading between calls, so Recognize must run on the same world each cycle.
 * Readings below full confidence are compared but never stored.
 */
#include "uncalled/OpponentBallWatch.h"

#include <cmath>

#include "coordination/Communicate.h"

namespace {

constexpr float kSureVelocity = 0.95f;
constexpr float kFullySure = 1;
constexpr int kReadingAge = 2;
// A change of the velocity beyond what the ball's decay explains.
constexpr float kChanged = 0.1f;
// An opponent holds the ball well inside his reach, no teammate nearly in his.
constexpr float kOpponentHolds = -0.3f;
constexpr float kTeammateHolds = -0.1f;

} // namespace

bool OpponentBallWatch::Recognize(Communicate& world)
{
    const float conf = world.BallVelocityValid();
    if (conf < kSureVelocity)
        return false;
    const Vector velocity = world.BallAbsoluteVelocity();
    const Time now = world.CurrentTime;
    const bool holdsNow = world.OpponentWithBall(kOpponentHolds) != 0 && world.TeammateWithBall(kTeammateHolds) == 0;

    bool queued = false;
    const int age = lastTime.cycle < 0 ? -1 : now - lastTime;
    if (age >= 0 && age <= kReadingAge && (holdsNow || heldThen)) {
        // With a last velocity of (1, 0), decay 0.94 and age 2, the expected velocity is (0.8836,
        // 0); a reading off by over 0.1 counts as a stop or kick.
        const Vector expected = lastVelocity * std::pow(world.ball_decay, static_cast<float>(age));
        if ((velocity - expected).Length() > kChanged) {
            if (holdsNow)
                world.DebugLog(50, "Recognize, that opponent stop ball; say about it");
            else
                world.DebugLog(50, "Recognize, that opponent kick ball; say about it");
            queued = world.SayMessageOfType(holdsNow ? SMT_OppHasBall : SMT_OppKicked);
        }
    }
    if (conf >= kFullySure) {
        lastVelocity = velocity;
        lastTime = now;
        heldThen = holdsNow;
    }
    return queued;
}
