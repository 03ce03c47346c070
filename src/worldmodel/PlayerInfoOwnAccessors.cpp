// PlayerInfo: my own position, velocity and angles, and what a turn does at my speed.
#include "utility/MyError.h"
#include "worldmodel/PlayerInfo.h"

Vector PlayerInfo::MyPos() const
{
    if (!MyPosValid())
        MyError("Don't know my pos");
    return OwnPos;
}

float PlayerInfo::MyNeckGlobalAng() const
{
    return GetNormalizeAngleDeg(MyNeckRelAng() + MyBodyAng());
}

Vector PlayerInfo::MyVel() const
{
    if (!MyVelValid())
        MyError("Don't know my vel");
    return OwnVel;
}

// The geometry below works from the stored position even when it is stale:
// the report is the caller's warning, the answer is still the best guess.

float PlayerInfo::DistanceTo(const Vector& point) const
{
    if (!MyPosValid())
        MyError("DistanceTo: no conf");
    return Vector::Distance(point, OwnPos);
}

float PlayerInfo::AngleTo(const Vector& point) const
{
    if (!MyPosValid())
        MyError("AngleTo: no conf");
    return GetNormalizeAngleDeg((point - OwnPos).Direction() - MyBodyAng());
}

float PlayerInfo::AbsoluteAngleTo(const Vector& point) const
{
    if (!MyPosValid())
        MyError("AngleTo: no conf");
    return GetNormalizeAngleDeg((point - OwnPos).Direction());
}

float PlayerInfo::AngleToFromNeck(const Vector& point) const
{
    if (!MyPosValid())
        MyError("AngleTo: no conf");
    return GetNormalizeAngleDeg((point - OwnPos).Direction() - MyNeckGlobalAng());
}

Vector PlayerInfo::Polar2Gpos(float distance, float angle) const
{
    if (!MyPosValid())
        MyError("Polar2Gpos: no conf");
    return OwnPos + VectorFromPolar(distance, angle + MyBodyAng());
}

int PlayerInfo::MyPlayerType() const
{
    // Before the list is sized, or for a number it does not hold, the default type.
    const int index = MyNumber - 1;
    if (index < 0 || index >= static_cast<int>(PlayerTypes.size()))
        return 0;
    return PlayerTypes[index];
}

float PlayerInfo::MyKickableArea() const
{
    const PlayerType type = MyPlayerTypeRecord();
    return type.player_size + type.kickable_margin + ball_size;
}

float PlayerInfo::MyMidKickableDistance() const
{
    const PlayerType type = MyPlayerTypeRecord();
    return type.player_size + ball_size + type.kickable_margin / 2;
}

float PlayerInfo::EffectiveTurn(float moment, float speed) const
{
    const double inertia = MyInertiaMoment();
    return static_cast<float>(moment / (1.0 + inertia * speed) + 1.0);
}

bool PlayerInfo::ShouldStopBeforeTurnAt(float angle, float speed, float bodyAngle) const
{
    return FullTurnsToAngle(angle, 0, bodyAngle) + 1 < FullTurnsToAngle(angle, speed, bodyAngle);
}
