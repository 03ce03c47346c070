#ifndef QUORVANE_SKILLS_KICKMODEL_H
#define QUORVANE_SKILLS_KICKMODEL_H

#include "geometry/Vector.h"
#include "skills/KickCommand.h"

// The kick model every ball skill shares, on the world model of the global
// Mem. Directions called relative are measured from my body direction.

// Into 0..360 (360 itself stays 360).
float NormalizeAngle360(float a);
// 0..180.
float AbsAngleDifference(float a, float b);

// The share (0..1) of a nominal kick that reaches a ball lying at ballPosition.
float EffectiveKickRate(const Vector& ballPosition);
// The power whose effective share is the nominal power.
float PowerAtKickRate(float nominal, const Vector& ballPosition);
// Fills cmd with the kick that gives the ball the wanted velocity, or the
// best one kick allows; answers the ball speed that kick really produces.
float KickForVelocity(float speed, float direction, KickCommand& cmd);
// A velocity relative to me, moving, into the field velocity that keeps it.
void AddMyVelocity(float& speed, float& direction);
void ClampInPlace(float& value, float low, float high);
float KickNoise(float power);

#endif
