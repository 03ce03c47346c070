// PlayerInfo: self-localisation by particles and marker pairs.
#include <cmath>
#include <cstdlib>

#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/PositionInfo.h"

// A second self-localisation from the markers of the last sight, beside the
// one the world update uses: particles around the nearest marker that every
// other seen marker thins out, and the meeting points of pairs of distance
// circles fused by their variance. The sight itself lives in PositionInfo.

namespace {

// Marks "no result": PositionFromMarkerPair returns it in both coordinates,
// LocaliseFromMarkerPairs tests x against it, and it is the angle returned when no marker could be
// used.
constexpr float kNoCoordinate = -777;
// The largest mismatch, in degrees, between a particle's direction to a marker and the seen
// direction.
constexpr float kDirectionTolerance = 1;

double RoundDown(double x, double k)
{
    // Lower edge of the half-step interval around the nearest multiple of k: 12.3 with k 0.1 gives
    // 12.25, and RoundUp gives 12.35.
    return k * (std::rint(x / k) - 0.5);
}

double RoundUp(double x, double k)
{
    return k * (std::rint(x / k) + 0.5);
}

const StationaryObject* SeenMarker(const PositionInfo& world, int id)
{
    // Negative or too large ids give nullptr rather than an out-of-range access.
    if (id < 0 || id >= static_cast<int>(world.Markers.size()))
        return nullptr;
    return &world.Markers[id];
}

} // namespace

void PlayerInfo::QuantisedDistanceRange(float seen, float& low, float& high) const
{
    const double step = quantize_step;
    // The ±1e-10 nudges keep a seen value that is exactly a multiple of 0.1 from landing on the
    // other side of rint.
    const double down = RoundDown(seen - 1e-10, 0.1);
    const double up = RoundUp(seen + 1e-10, 0.1);
    if (up <= 0) {
        MyErrorF("QuantisedDistanceRange: %.2f is no distance", static_cast<double>(seen));
        low = high = 0;
        return;
    }
    if (step <= 0) {
        low = static_cast<float>(down > 0 ? down : 0);
        high = static_cast<float>(up);
        return;
    }
    // Close by, the rounded distance is no longer positive and has no logarithm.
    low = down > 0 ? static_cast<float>(std::exp(RoundDown(std::log(down), step))) : 0;
    // With step 0.1, a seen 12.3 becomes 12.25..12.35, whose logarithms 2.506 and 2.514 round to
    // the bounds 2.45 and 2.55, giving the range 11.59 to 12.81.
    high = static_cast<float>(std::exp(RoundUp(std::log(up), step)));
}

void PlayerInfo::InitParticlesAgent(float angleOffset)
{
    // Only a PositionInfo has a sight; any other object ends in the error below.
    const PositionInfo* world = dynamic_cast<const PositionInfo*>(this);
    const StationaryObject* marker = world != nullptr ? SeenMarker(*world, world->LocalizationMarker) : nullptr;
    if (marker == nullptr) {
        MyErrorF("PlayerInfo::%s: no flag in last see massege", "InitParticlesAgent");
        return;
    }
    float low = 0;
    float high = 0;
    QuantisedDistanceRange(marker->seen_dist, low, high);
    // The seen direction plus angleOffset, turned round by 180, points from the marker back to me.
    const float base = marker->seen_dir + 180 + angleOffset;
    for (Vector& particle : Particles) {
        // Each particle gets a uniform distance within the quantised range and a direction within
        // ±1 degree of the base.
        const float dist = low + (high - low) * static_cast<float>(drand48());
        const float dir = GetNormalizeAngleDeg(base - 1 + 2 * static_cast<float>(drand48()));
        particle = marker->pos + VectorFromPolar(dist, dir);
    }
}

int PlayerInfo::FilterParticles(float angleOffset)
{
    PositionInfo* world = dynamic_cast<PositionInfo*>(this);
    if (world == nullptr) {
        MyError("FilterParticles: no sight to filter with");
        return 0;
    }
    // Times are sanitised for every seen marker before any filtering uses them.
    for (int i = 0; i < world->SeenMarkerCount; ++i) {
        if (SeenMarker(*world, world->SeenMarkers[i]) != nullptr)
            world->Markers[world->SeenMarkers[i]].sanitize_times();
    }
    int alive = kParticleCount;
    for (int i = 0; i < world->SeenMarkerCount; ++i) {
        const StationaryObject* marker = SeenMarker(*world, world->SeenMarkers[i]);
        if (marker == nullptr)
            continue;
        float low = 0;
        float high = 0;
        QuantisedDistanceRange(marker->seen_dist, low, high);
        const float seenDir = marker->seen_dir + angleOffset;
        int kept = 0;
        for (int k = 0; k < alive; ++k) {
            const Vector toMarker = marker->pos - Particles[k];
            const float dist = toMarker.Length();
            const float off = GetNormalizeAngleDeg(toMarker.Direction() - seenDir);
            // Survivors are packed in place at the front of the array in their old order; the
            // distance bounds are strict.
            if (dist > low && dist < high && std::fabs(off) <= kDirectionTolerance)
                Particles[kept++] = Particles[k];
        }
        // Each later marker filters only the particles the earlier ones kept.
        alive = kept;
    }
    return alive;
}

void PlayerInfo::ResampleParticles(int survivors)
{
    if (survivors <= 0) {
        MyError("ResampleParticles: no particle to copy");
        return;
    }
    for (int i = survivors; i < kParticleCount; ++i) {
        // The clamp below keeps the pick inside the range even if the product rounds up to
        // survivors.
        int pick = static_cast<int>(drand48() * survivors);
        if (pick >= survivors)
            pick = survivors - 1;
        // Only the slots after the survivors are overwritten, so the survivors themselves are
        // kept.
        Particles[i] = Particles[pick];
    }
}

Vector PlayerInfo::AverageParticles(const Vector* list, int n)
{
    if (list == nullptr || n <= 0)
        return Vector(777, 777);
    // The sums are kept in double, so a large n loses less to rounding.
    double x = 0;
    double y = 0;
    for (int i = 0; i < n; ++i) {
        x += list[i].x;
        y += list[i].y;
    }
    return Vector(static_cast<float>(x / n), static_cast<float>(y / n));
}

void PlayerInfo::SetAllParticles(const Vector& position)
{
    for (Vector& particle : Particles)
        particle = position;
}

void PlayerInfo::ShiftParticles(const Vector& delta, bool keep)
{
    // Without keep, only the part of delta beyond the last shift is applied: a last shift of (1,0)
    // and a delta of (1.5,0) move the particles by (0.5,0). The shift is recorded either way.
    const Vector move = keep ? delta : delta - LastParticleShift;
    for (Vector& particle : Particles)
        particle += move;
    LastParticleShift = delta;
}

int PlayerInfo::LocaliseFromMarkerPairs(Vector& position, Vector& velocity, float& bodyAngle) const
{
    const PositionInfo* world = dynamic_cast<const PositionInfo*>(this);
    bool started = false;
    double x = 0;
    double y = 0;
    double variance = 0;
    auto spread = [this](const StationaryObject& marker) {
        float low = 0;
        float high = 0;
        QuantisedDistanceRange(marker.seen_dist, low, high);
        // The variance of a value spread evenly over the quantised range: a width of 1.2 gives
        // 0.12.
        return (high - low) * (high - low) / 12.0;
    };
    const int count = world != nullptr ? world->SeenMarkerCount : 0;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const int a = world->SeenMarkers[i];
            const int b = world->SeenMarkers[j];
            const Vector meet = PositionFromMarkerPair(a, b);
            if (meet.x == kNoCoordinate)
                continue;
            // Each fix's variance is the sum of the two markers' distance variances.
            const double added = spread(world->Markers[a]) + spread(world->Markers[b]);
            if (!started) {
                x = meet.x;
                y = meet.y;
                variance = added;
                started = true;
                continue;
            }
            // A one-dimensional Kalman step: with variance 0.1 and an added 0.3, k is 0.25, the
            // estimate moves a quarter of the way to the new point and the variance falls to
            // 0.075; two zero variances weigh both points equally.
            const double k = variance + added > 0 ? variance / (variance + added) : 0.5;
            x += k * (meet.x - x);
            y += k * (meet.y - y);
            variance -= variance * k;
        }
    }
    // Without a single usable pair, it returns 0 and leaves the velocity as it was.
    if (!started) {
        MyError("LocaliseFromMarkerPairs: no pair of seen markers");
        position = Vector(777, 777);
        velocity = OwnVel;
        bodyAngle = kNoCoordinate;
        return 0;
    }
    position = Vector(static_cast<float>(x), static_cast<float>(y));
    // The body angle is judged from the fused position, not from any single pair.
    bodyAngle = AngleFromMarkers(position);
    // My velocity turns with the correction of my direction.
    velocity = OwnVel.Rotate(-MyNeckGlobalAng()).Rotate(bodyAngle);
    return 1;
}

Vector PlayerInfo::PositionFromMarkerPair(int markerA, int markerB) const
{
    const Vector none(kNoCoordinate, kNoCoordinate);
    const PositionInfo* world = dynamic_cast<const PositionInfo*>(this);
    if (world == nullptr)
        return none;
    const StationaryObject* a = SeenMarker(*world, markerA);
    const StationaryObject* b = SeenMarker(*world, markerB);
    if (a == nullptr || b == nullptr)
        return none;
    const Vector ab = b->pos - a->pos;
    const float d = ab.Length();
    // One marker named twice, or two in one place: the circles have no single crossing.
    if (d < 0.001f)
        return none;
    const float ra = a->seen_dist;
    const float rb = b->seen_dist;
    // Circle crossing: along is the distance from a, along a→b, to the chord, and across is half
    // the chord. For markers at (0,0) and (10,0), each seen at √50, along is 5 and across is 5, so
    // the result is (5, ±5).
    const float along = (d * d + ra * ra - rb * rb) / (2 * d);
    const float acrossSquared = ra * ra - along * along;
    // When the circles do not meet, the point on the line between the markers is used.
    const float across = acrossSquared > 0 ? std::sqrt(acrossSquared) : 0;
    const Vector unit = ab / d;
    const Vector quarterTurn(-unit.y, unit.x);
    // The side of the line comes from which marker was seen with the larger direction.
    const float s = b->seen_dir > a->seen_dir ? 1.0f : -1.0f;
    return a->pos + unit * along + quarterTurn * (across * s);
}

float PlayerInfo::AngleFromMarkers(const Vector& position) const
{
    const PositionInfo* world = dynamic_cast<const PositionInfo*>(this);
    Vector sum;
    int used = 0;
    for (int i = 0; world != nullptr && i < world->SeenMarkerCount; ++i) {
        const StationaryObject* marker = SeenMarker(*world, world->SeenMarkers[i]);
        if (marker == nullptr)
            continue;
        sum += VectorFromPolar(1, (marker->pos - position).Direction() - marker->seen_dir);
        ++used;
    }
    if (used == 0)
        return kNoCoordinate;
    return GetNormalizeAngleDeg(sum.Direction());
}
