// Shoot: the deviation model and the chance of passing between the posts.
#include <cmath>

#include "geometry/Line.h"
#include "onball/Shoot.h"
#include "utility/NumericUtils.h"

// A probability of exactly 0 (a shot out of range, a ball that never
// arrives) and the tails of the distribution need IEEE arithmetic.
#ifdef __FAST_MATH__
#error "the shot model must not be built with -ffast-math"
#endif

namespace ShootSkills {

namespace {

// The chance that the deviation carries the ball past one post: the post
// at distance d from the line, the deviation there sigma. Beyond three
// sigma it never does.
float PastPost(float d, float sigma, bool negativeSide)
{
    if (!(d < 3 * sigma))
        return 0;
    return negativeSide ? Shoot::NormalCdf(-d, 0, sigma) : 1 - Shoot::NormalCdf(d, 0, sigma);
}

}  // namespace

float Shoot::ShootDeviation(float d) const
{
    const float x = std::fmin(d, 32.0f);
    const float x2 = x * x;
    const float x3 = x2 * x;
    const float x4 = x3 * x;
    float sigma = deviation[4] * x4;
    sigma += deviation[3] * x3;
    sigma += deviation[2] * x2;
    sigma += deviation[1] * x;
    sigma += deviation[0];
    return sigma;
}

float Shoot::NormalCdf(float x, float /*mean*/, float sigma)
{
    const double s = std::sqrt(2.0) * static_cast<double>(sigma);
    const double e = std::erf(std::fabs(static_cast<double>(x)) / s);
    return static_cast<float>(x > 0 ? 0.5 + 0.5 * e : 0.5 - 0.5 * e);
}

float Shoot::ShootPassProbability(const Vector& from, const Vector& to) const
{
    const float a = GetNormalizeAngleDeg((to - from).Direction());
    float out1 = 0;
    float out2 = 0;
    if (std::fabs(a) < 2) {
        // Along the x axis the posts' distances from the target will do.
        const float sigma = ShootDeviation(Vector::Distance(to, from));
        out1 = PastPost(Vector::Distance(to, post1), sigma, true);
        out2 = PastPost(Vector::Distance(to, post2), sigma, false);
    } else {
        const Line line = LineFromTwoPoints(from, to);
        const Vector foot1 = line.ClosestPointTo(post1);
        const Vector foot2 = line.ClosestPointTo(post2);
        out1 = PastPost(Vector::Distance(foot1, post1), ShootDeviation(Vector::Distance(foot1, from)), true);
        out2 = PastPost(Vector::Distance(foot2, post2), ShootDeviation(Vector::Distance(foot2, from)), false);
    }
    return 1 - out1 - out2;
}

}  // namespace ShootSkills
