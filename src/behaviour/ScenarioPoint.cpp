/*
 * Builds and evaluates scenario points. A relative point owns its base point, so copying a point
 * copies the whole base chain. Evaluate gives field coordinates in the given world: plain values,
 * the ball, a teammate looked up by role, an opponent by number, or the base plus an offset. A
 * point that cannot be resolved is reported and counts as (0, 0).
 */
#include "behaviour/ScenarioPoint.h"

#include "behaviour/ScenarioWorld.h"
#include "utility/MyError.h"

Point::Point(const Point& other)
    : type(other.type), x(other.x), y(other.y),
      base(other.base != nullptr ? std::make_unique<Point>(*other.base) : nullptr), number(other.number),
      team(other.team)
{
}

Point& Point::operator=(const Point& other)
{
    // Builds a full copy first and then moves it in; self-assignment is skipped.
    if (this != &other)
        *this = Point(other);
    return *this;
}

Point Point::FromValues(const Value& px, const Value& py)
{
    Point p;
    p.x = px;
    p.y = py;
    return p;
}

Point Point::Ball()
{
    Point p;
    p.type = kBall;
    return p;
}

Point Point::Player(char playerTeam, int playerNumber)
{
    Point p;
    p.type = kPlayer;
    p.team = playerTeam;
    p.number = playerNumber;
    return p;
}

Point Point::Relative(const Value& dx, const Value& dy, Point basePoint)
{
    Point p = FromValues(dx, dy);
    p.type = kRelative;
    p.base = std::make_unique<Point>(std::move(basePoint));
    return p;
}

Vector Point::Evaluate(const ScenarioWorld& world) const
{
    const PositionInfo& w = world.World();
    switch (type) {
    case kValues:
        return Vector(x.Evaluate(world), y.Evaluate(world));
    case kBall:
        if (w.BallPositionValid() == 0) {
            MyError("Point: ball position is not valid");
            return Vector(0, 0);
        }
        return w.BallAbsolutePosition();
    case kPlayer:
        if (team == kOurTeam) {
            const int n = world.Roles().Uniform(number);
            if (n == 0) {
                MyErrorF("Point:no player in scenario with number %d", number);
                return Vector(0, 0);
            }
            return world.TeammatePosition(n);
        }
        if (number < 1 || number > PositionInfo::kMaxTeamSize || w.OpponentPositionValid(number) == 0) {
            MyErrorF("Point: Opponent %.0f position not valid", static_cast<double>(number));
            return Vector(0, 0);
        }
        return w.OpponentAbsolutePosition(number);
    case kRelative:
        if (base == nullptr)
            break;
        // Example: base (10, 5) with offset (2, -1) gives (12, 4). A base that cannot be resolved
        // counts as (0, 0), so the offset alone comes back.
        return base->Evaluate(world) + Vector(x.Evaluate(world), y.Evaluate(world));
    default:
        break;
    }
    MyError("Wrong type in Point!");
    return Vector(0, 0);
}
