// PositionInfo: the accessors of any player by side and number.
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PositionInfo.h"

namespace {

// The one shape of every accessor: me from my own state, a held player from
// his object, anyone else the failure value after the accessor's report.
template <typename T, typename Mine, typename His>
T Ask(const PositionInfo& world, char side, int n, Mine mine, His his, T failure, const char* report)
{
    // My own number is answered from my own state, before GetPlayer is asked.
    if (side == world.MySide && n == world.MyNumber)
        return mine();
    const PlayerObject* p = world.GetPlayer(side, n);
    if (p != nullptr)
        return his(*p);
    // The report is made on every failed lookup, and the caller still receives the failure value.
    MyError(report);
    return failure;
}

// The same for the validity tests, which report nothing of their own.
template <typename Mine, typename His>
float Confidence(const PositionInfo& world, char side, int n, Mine mine, His his)
{
    if (side == world.MySide && n == world.MyNumber)
        return mine();
    const PlayerObject* p = world.GetPlayer(side, n);
    // An unknown player has confidence 0, with no report.
    return p != nullptr ? his(*p) : 0;
}

// This point lies far off the field; PlayerX and PlayerY return the same 1000 for unknown players.
const Vector kNoPlayerPosition(1000, 1000);

} // namespace

float PositionInfo::PlayerDistance(char side, int n) const
{
    // My distance to myself is 0; for an unknown player the distance is 200.
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_dist(); }, 200.0f,
        "PlayerDistance:wrong return of GetPlayer");
}

float PositionInfo::PlayerAngleFromBody(char side, int n) const
{
    // Angles to myself are 0.
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_ang(); }, 0.0f,
        "PlayerAngleFromBody:wrong return of GetPlayer");
}

float PositionInfo::PlayerAngleFromNeck(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_ang_from_neck(); }, 0.0f,
        "PlayerAngleFromNeck :wrong return of GetPlayer");
}

Vector PositionInfo::PlayerRelativeToBodyPosition(char side, int n) const
{
    // My position relative to myself is the origin; an unknown player gets the off-field sentinel.
    return Ask(
        *this, side, n, [] { return Vector(0, 0); }, [](const PlayerObject& p) { return p.get_body_rel_pos(); },
        kNoPlayerPosition, "PlayerRelativeToBodyPosition :wrong return of GetPlayer");
}

Vector PositionInfo::PlayerRelativeToNeckPosition(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return Vector(0, 0); }, [](const PlayerObject& p) { return p.get_neck_rel_pos(); },
        kNoPlayerPosition, "PlayerRelativeToNeckPosition :wrong return of GetPlayer");
}

float PositionInfo::PlayerX(char side, int n) const
{
    // My absolute x comes from MyPos; an unknown player gives 1000.
    return Ask(
        *this, side, n, [this] { return MyPos().x; }, [](const PlayerObject& p) { return p.get_abs_pos().x; },
        1000.0f, "PlayerX :wrong return of GetPlayer");
}

float PositionInfo::PlayerY(char side, int n) const
{
    return Ask(
        *this, side, n, [this] { return MyPos().y; }, [](const PlayerObject& p) { return p.get_abs_pos().y; },
        1000.0f, "PlayerY :wrong return of GetPlayer");
}

float PositionInfo::PlayerSpeed(char side, int n) const
{
    // My speed comes from MySpeed; an unknown player gives 0.
    return Ask(
        *this, side, n, [this] { return MySpeed(); }, [](const PlayerObject& p) { return p.get_speed(); }, 0.0f,
        "PlayerSpeed :wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeToBodyHeading(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_body_rel_heading(); }, 0.0f,
        "PlayerRelativeToBodyHeading :wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeToNeckHeading(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_neck_rel_heading(); }, 0.0f,
        "PlayerRelativeToNeckHeading :wrong return of GetPlayer");
}

float PositionInfo::PlayerAbsoluteHeading(char side, int n) const
{
    // The heading is the direction of the velocity, mine or the player's.
    return Ask(
        *this, side, n, [this] { return MyVel().Direction(); },
        [](const PlayerObject& p) { return p.get_abs_vel().Direction(); }, 0.0f,
        "PlayerAbsoluteHeading :wrong return of GetPlayer");
}

Vector PositionInfo::PlayerAbsoluteVelocity(char side, int n) const
{
    // My velocity comes from MyVel; an unknown player gives a zero vector.
    return Ask(
        *this, side, n, [this] { return MyVel(); }, [](const PlayerObject& p) { return p.get_abs_vel(); },
        Vector(0, 0), "PlayerAbsoluteVelocity :wrong return of GetPlayer");
}

// My own velocity relative to my body is taken as all along it.
Vector PositionInfo::PlayerRelativeToBodyVelocity(char side, int n) const
{
    return Ask(
        *this, side, n, [this] { return Vector(MySpeed(), 0); },
        [](const PlayerObject& p) { return p.get_body_rel_vel(); }, Vector(0, 0),
        "PlayerRelativeToBodyVelocity :wrong return of GetPlayer");
}

Vector PositionInfo::PlayerRelativeToNeckVelocity(char side, int n) const
{
    // For me, this returns the same body-aligned vector as the body-relative version, with no neck
    // offset applied.
    return Ask(
        *this, side, n, [this] { return Vector(MySpeed(), 0); },
        [](const PlayerObject& p) { return p.get_neck_rel_vel(); }, Vector(0, 0),
        "PlayerRelativeToNeckVelocity:wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeToBodyBodyAngle(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_body_rel_body_ang(); },
        0.0f, "PlayerRelativeToBodyBodyAngle :wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeToNeckBodyAngle(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_neck_rel_body_ang(); },
        0.0f, "PlayerRelativeToNeckBodyAngle :wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeToBodyNeckAnglee(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_body_rel_neck_ang(); },
        0.0f, "PlayerRelativeToBodyNeckAnglee :wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeToNeckNeckAngle(char side, int n) const
{
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_neck_rel_neck_ang(); },
        0.0f, "PlayerRelativeToNeckNeckAngle :wrong return of GetPlayer");
}

float PositionInfo::PlayerRelativeNeckAngle(char side, int n) const
{
    // For me this returns 0 and does not read my own neck angle; other players use their own neck
    // angle.
    return Ask(
        *this, side, n, [] { return 0.0f; }, [](const PlayerObject& p) { return p.get_own_neck_ang(); }, 0.0f,
        "PlayerRelativeNeckAngle :wrong return of GetPlayer");
}

float PositionInfo::PlayerAbsoluteBodyAngle(char side, int n) const
{
    // My absolute body angle comes from MyBodyAng.
    return Ask(
        *this, side, n, [this] { return MyBodyAng(); }, [](const PlayerObject& p) { return p.get_abs_body_ang(); },
        0.0f, "PlayerAbsoluteBodyAngle :wrong return of GetPlayer");
}

bool PositionInfo::PlayerTackling(char side, int n) const
{
    // The player's tackling flag is turned into a bool; an unknown player gives false.
    return Ask(
        *this, side, n, [this] { return MyTackling(); }, [](const PlayerObject& p) { return p.is_tackling() != 0; },
        false, "PlayerTackling :wrong return of GetPlayer");
}

float PositionInfo::PlayerAbsoluteNeckAngle(char side, int n) const
{
    return Ask(
        *this, side, n, [this] { return MyNeckGlobalAng(); },
        [](const PlayerObject& p) { return p.get_abs_neck_ang(); }, 0.0f,
        "PlayerAbsoluteNeckAngle :wrong return of GetPlayer");
}

float PositionInfo::PlayerVelocityValid(char side, int n) const
{
    // Validity values are confidences, not booleans, so 0 means unknown.
    return Confidence(
        *this, side, n, [this] { return MyVelValid(); }, [](const PlayerObject& p) { return p.vel_valid(); });
}

// My body and neck directions are known whenever my position is.
float PositionInfo::PlayerBodyAngleValid(char side, int n) const
{
    return Confidence(
        *this, side, n, [this] { return MyPosValid(); }, [](const PlayerObject& p) { return p.body_ang_valid(); });
}

float PositionInfo::PlayerNeckAngleValid(char side, int n) const
{
    return Confidence(
        *this, side, n, [this] { return MyPosValid(); }, [](const PlayerObject& p) { return p.neck_ang_valid(); });
}

float PositionInfo::PlayerDistanceTo(char side, int n, const Vector& point) const
{
    // An invalid player is reported, but the distance is still computed from whatever position the
    // lookup returns.
    if (!PlayerPositionValid(side, n))
        MyError("can't get distance from invalid player");
    return Vector::Distance(PlayerAbsolutePosition(side, n), point);
}

float PositionInfo::PlayerSquaredDistanceTo(char side, int n, const Vector& point) const
{
    // The squared form skips the square root, which suits comparisons.
    if (!PlayerPositionValid(side, n))
        MyError("can't get distance from invalid player");
    return Vector::SquaredDistance(PlayerAbsolutePosition(side, n), point);
}

float PositionInfo::PlayerDistanceToLine(char side, int n, const Line& line) const
{
    if (!PlayerPositionValid(side, n))
        MyError("can't get line distance from invalid player");
    return line.DistanceToPoint(PlayerAbsolutePosition(side, n));
}

float PositionInfo::PlayerSquaredDistanceToLine(char side, int n, const Line& line) const
{
    if (!PlayerPositionValid(side, n))
        MyError("can't get line distance from invalid player");
    return line.SquaredDistanceToPoint(PlayerAbsolutePosition(side, n));
}

float PositionInfo::PlayerDistanceToBall(char side, int n) const
{
    // An unknown ball is reported, and the ball's held position is used anyway.
    if (!BallPositionValid())
        MyError("Ball unknown");
    return PlayerDistanceTo(side, n, Ball.pos);
}
