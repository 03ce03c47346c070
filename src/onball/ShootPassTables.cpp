/*
 * Holds the shot and pass kick tables, a shared per-cycle snapshot of known players, and the
 * interception math. UpdatePlayerPosInfo refreshes the snapshot at most once per world-model time.
 * ForgetPlayers clears it so the next call rebuilds it. InterceptionTime solves the race between
 * ball and player by Newton steps. The two free functions place an opponent against a kick line
 * and read a table value by speed class.
 */
#include "onball/ShootPassTables.h"

#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "runtime/Memory.h"

ShootPassTables TheShootPassTables;

ShootPassTables::ShootPassTables()
    : shootTables("shootweights.conf", "SHOOT INIT FAIL-NOT ENOUGHT MEM???"),
      passTables("passweights.conf", "PASS INIT FAIL(NOT ENOUGHT MEM??")
{
}

int ShootPassTables::Load()
{
    // The pass tables are read even when the shot file fails: nearly every
    // pass line is judged on them.
    const bool shoot = shootTables.LoadFile(kShootFile);
    const bool pass = passTables.LoadFile(kPassFile);
    return shoot && pass ? 1 : 0;
}

void ShootPassTables::UpdatePlayerPosInfo()
{
    const Memory& m = *Mem;
    if (recordsTime == m.CurrentTime)
        return;
    recordsTime = m.CurrentTime;
    // Their players in the first eleven records, ours in the next.
    for (int n = 1; n <= 11; ++n) {
        // Their player n goes to index n-1 and ours to n+10, so opponent 1 sits at 0 and teammate
        // 1 at 11.
        Record(m, m.TheirSide, n, records[n - 1]);
        Record(m, m.MySide, n, records[n + 10]);
    }
}

void ShootPassTables::Record(const Memory& m, char side, int n, PlPosInfo& r)
{
    // A player not valid now keeps what his record held before, possibly from an earlier cycle.
    if (m.PlayerPositionValid(side, n) == 0)
        return;
    const bool body = m.PlayerBodyAngleValid(side, n) != 0;
    r.side = side;
    r.number = n;
    r.position = m.PlayerAbsolutePosition(side, n);
    // An unknown velocity counts as standing still and an unknown body angle as 0; the flag tells
    // the two apart.
    r.velocity = m.PlayerVelocityValid(side, n) != 0 ? m.PlayerAbsoluteVelocity(side, n) : Vector(0, 0);
    r.bodyAngle = body ? m.PlayerAbsoluteBodyAngle(side, n) : 0;
    r.bodyAngleValid = body;
    r.me = side == m.MySide && n == m.MyNumber;
}

void ShootPassTables::ForgetPlayers()
{
    records.fill(PlPosInfo());
    recordsTime = Time(-1, 0);
}

const PlPosInfo& ShootPassTables::PlayerRecord(int n) const
{
    static const PlPosInfo kNone;
    return n >= 1 && n <= kRecords ? records[n - 1] : kNone;
}

float ShootPassTables::Sigmoid(float a, float b)
{
    // Equal counts give 0.5. With a = 5 and b = 8 the result is 1/(1+e^-1), about 0.73.
    return 1.0f / (1.0f + std::exp(-(b - a) / 3.0f));
}

float ShootPassTables::InterceptionTime(const Vector& a, const Vector& v, const Vector& p, float s, float e)
{
    if (Vector::Distance(a, p) < Mem->kickable_area)
        return 0;
    const double d = Mem->ball_decay;
    const double logDecay = std::log(d);
    const double vx = v.x;
    const double vy = v.y;
    // The ball's offset from the player at a continuous time t, the race
    // f(t) = |ball - player| - s t and its slope.
    const auto gap = [&](double t, double& gx, double& gy) {
        // This is the ball's travel per unit of v after t cycles: the geometric sum 1 + d + ... +
        // d^(t-1) in closed form, taken at a real t.
        const double travelled = (1 - std::pow(d, t)) / (1 - d);
        gx = a.x + vx * travelled - p.x;
        gy = a.y + vy * travelled - p.y;
    };
    const auto f = [&](double t) {
        double gx = 0;
        double gy = 0;
        gap(t, gx, gy);
        return std::hypot(gx, gy) - s * t;
    };
    const auto slope = [&](double t) {
        double gx = 0;
        double gy = 0;
        gap(t, gx, gy);
        const double length = std::hypot(gx, gy);
        // The derivative of that sum in t gives the slope of |gap| along v, from which the
        // runner's speed s is subtracted.
        const double rate = -logDecay * std::pow(d, t) / (1 - d);
        return (length > 0 ? (gx * vx + gy * vy) * rate / length : 0.0) - s;
    };

    const double speed = std::hypot(vx, vy);
    const double rx = p.x - a.x;
    const double ry = p.y - a.y;
    // The start guess is the player's distance from the ball's line of travel, or from the ball
    // itself when it stands still.
    double t = speed > 0 ? std::fabs(vx * ry - vy * rx) / speed : std::hypot(rx, ry);
    double gx = 0;
    double gy = 0;
    gap(t, gx, gy);
    // Start at 0 when the ball is still closing on him or he already outruns it. Start at 200
    // unless f is positive and falling there.
    if (gx * vx + gy * vy < 0 || f(t) < 0)
        t = 0;
    else if (!(f(t) > 0 && slope(t) < 0))
        t = 200;
    for (int step = 0; step < 7; ++step) {
        const double derivative = slope(t);
        if (!(derivative != 0) || !std::isfinite(derivative))
            break;
        // A zero or non-finite slope, or a non-finite t, ends the search with 1000.
        t -= f(t) / derivative;
        if (!std::isfinite(t))
            break;
        // Beyond 1000 cycles is never, in either direction.
        if (std::fabs(f(t)) < e)
            return static_cast<float>(std::clamp(t, -1000.0, 1000.0));
    }
    return 1000;
}

namespace {

// The table point of opponent n against the kick line from a to b: the
// distance from a to his foot point on the line, and his distance from it.
void TablePoint(int opponent, const Vector& a, const Vector& b, double& along, double& off)
{
    const Vector o = Mem->OpponentAbsolutePosition(opponent);
    const Vector q = LineFromTwoPoints(a, b).ClosestPointTo(o);
    along = std::hypot(static_cast<double>(a.x) - q.x, static_cast<double>(a.y) - q.y);
    off = std::hypot(static_cast<double>(o.x) - q.x, static_cast<double>(o.y) - q.y);
}

}  // namespace

float SelectKickSpeedByNetwork(const KickTables& tables, int opponent, const Vector& a, const Vector& b,
                               float wanted, float& speed)
{
    double along = 0;
    double off = 0;
    TablePoint(opponent, a, b, along, off);
    const int lengthClass = KickTables::LengthClassOfDistance(Vector::Distance(a, b));
    // A table within 1% of the wanted value is good enough to settle the class.
    const double enough = 0.99 * static_cast<double>(wanted);
    int speedClass = 0;
    double value = tables.Value(speedClass, lengthClass, along, off);
    // The search climbs from class 0. If no class reaches the target, the last class and its value
    // are kept.
    while (value < enough && speedClass + 1 < KickTables::kSpeedClasses) {
        ++speedClass;
        value = tables.Value(speedClass, lengthClass, along, off);
    }
    speed = KickTables::ClassSpeed(speedClass);
    return static_cast<float>(value);
}

float EvaluateNetworkForSpeed(const KickTables& tables, int opponent, const Vector& a, const Vector& b,
                              float speed)
{
    double along = 0;
    double off = 0;
    TablePoint(opponent, a, b, along, off);
    const int lengthClass = KickTables::LengthClassOfDistance(Vector::Distance(a, b));
    // Up to 1.6 is class 0, up to 1.9 is class 1, up to 2.3 is class 2, and anything faster is
    // class 3. So 2.0 falls in class 2.
    const int speedClass = speed <= 1.6f ? 0 : speed <= 1.9f ? 1 : speed <= 2.3f ? 2 : 3;
    return static_cast<float>(tables.Value(speedClass, lengthClass, along, off));
}
