// The movement skills around a kickable ball, and the rest skill.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Kick.h"
#include "skills/Movement.h"
#include "skills/OnBallQueries.h"
#include "skills/ScanFace.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// A clearance tries directions every clear_ball_ang_step degrees across
// half a turn; a step this fine already finds the best one.
constexpr float kFinestClearStep = 0.5f;
constexpr float kDefaultClearStep = 5;

float ClearStep()
{
    const float step = Mem->clear_ball_ang_step;
    if (std::isfinite(step) && step > 0)
        return std::fmax(step, kFinestClearStep);
    MyErrorF("clear_ball: clear_ball_ang_step %.2f is no step, using %.0f", static_cast<double>(step),
             static_cast<double>(kDefaultClearStep));
    return kDefaultClearStep;
}

} // namespace

KickResult clear_ball()
{
    Memory& m = *Mem;
    if (!m.BallKickable(0))
        MyError("clear_ball: ball not kickable");

    const Vector ball = m.BallAbsolutePosition();
    const bool ballOnPositiveSide = m.BallY() > 0;
    const float step = ClearStep();
    const int count = static_cast<int>(std::floor(180 / step + 1e-4f)) + 1;
    float bestScore = -1;
    float bestDirection = 0;
    for (int i = 0; i < count; ++i) {
        const float a = -90 + i * step;
        const float direction = ballOnPositiveSide ? a : -a;
        const Vector candidate = ball + VectorFromPolar(m.clear_ball_max_dist, direction);
        // Most weight about 30 degrees off the x axis, none straight across.
        const float weight = (SinDeg(1.5f * a + 45) + 1) / 2;
        const float score = weight * m.ClearPathFactor(candidate);
        if (score > bestScore) {
            bestScore = score;
            bestDirection = direction;
        }
    }

    const float kickDirection = GetNormalizeAngleDeg(bestDirection - m.MyBodyAng());
    TraceLog(30, "clear_ball: target ang == %.1f", static_cast<double>(kickDirection));
    return TheOnBallQueries().SharedKick().SmartKick(2 * m.ball_speed_max, kickDirection, KT_Safe, false);
}

int recover()
{
    TraceLog(10, "Recovering at stamina: %d", static_cast<int>(Mem->MyStamina()));
    return face_neck_and_body_to_ball();
}

void stop_ball()
{
    TheOnBallQueries().SharedKick().ExecuteStopBall();
}
