/*
 * Evaluate turns a Value into a number from the world. Constants come back as stored and the
 * offside line is read directly. Ball coordinates are given only while the ball's position is
 * valid. A role coordinate maps the role to a uniform through the RoleMap, then reads the team's
 * estimate of where that teammate is. Each failure is reported and yields 0.
 */
#include "behaviour/ScenarioValue.h"

#include "behaviour/ScenarioWorld.h"
#include "utility/MyError.h"

float Value::Evaluate(const ScenarioWorld& world) const
{
    switch (type) {
    case kConstant:
        return constant;
    case kNone:
        MyError("Value: type = none !!!");
        return 0;
    case kBallX:
    case kBallY:
        if (world.World().BallPositionValid() == 0) {
            MyError("Value: ball position is not valid");
            return 0;
        }
        return type == kBallX ? world.World().BallX() : world.World().BallY();
    case kOffsideLine:
        return world.World().TheirOffsideLineX;
    default:
        break;
    }
    // Example: type 12 lies in 10..17, so it is role 3's x; type 9 or 19 passes neither test and
    // counts as a wrong type.
    const bool isX = type > kRoleX && type <= kRoleX + kRoles;
    const bool isY = type > kRoleY && type <= kRoleY + kRoles;
    if (!isX && !isY) {
        MyError("Value: wrong type");
        return 0;
    }
    const int role = type - (isX ? kRoleX : kRoleY);
    const int n = world.Roles().Uniform(role);
    // Uniform 0 means nobody fills this role.
    if (n == 0) {
        MyErrorF("Value: no tm in scenario with number %d", role);
        return 0;
    }
    const Vector at = world.TeammatePosition(n);
    return isX ? at.x : at.y;
}
