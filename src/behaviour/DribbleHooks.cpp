/*
 * Free functions through which the dribble skill asks the play-position object ThePlayPosition
 * about free points, tackle risk, ball safety, roles, teammates and the fastest teammate. Each one
 * passes its arguments on unchanged and returns that member's answer, so the skill needs only
 * these signatures, not the class.
 */
#include "skills/DribbleHooks.h"

#include "behaviour/PlayPosition.h"

// angle is passed by reference, so whatever the member writes to it reaches the caller.
Vector DribbleFreePointOnSegment(const Vector& from, const Vector& start, const Vector& end, float& angle,
                                 float threshold, float step)
{
    return ThePlayPosition.FindFreePassPointOnSegment(from, start, end, angle, threshold, step);
}

// mode, trace, s and stopDistance go through as given; their meaning is the member's.
bool DribbleCheckWithoutTackle(const Vector& point, int mode, bool trace, float s, float stopDistance)
{
    return ThePlayPosition.CheckWithoutTackle(point, mode, trace, s, stopDistance);
}

bool DribbleIsBallPointSafe(const Vector& point, int mode, bool trace, float s, float stopDistance)
{
    return ThePlayPosition.IsBallPointSafe(point, mode, trace, s, stopDistance);
}

int DribblePlayerRole(int n)
{
    return ThePlayPosition.GetPlayerRole(n);
}

int DribbleMyRole()
{
    return ThePlayPosition.GetMyRole();
}

Vector DribbleTeammatePosition(int n)
{
    return ThePlayPosition.GetTeammatePosition(n);
}

bool DribbleOpponentInDribbleList()
{
    return ThePlayPosition.IsOpponentInDribbleList();
}

int DribbleFastestTeammate()
{
    return ThePlayPosition.FastestTeammate();
}

int DribbleFastestTeammateCycles()
{
    return ThePlayPosition.FastestTeammateCycles();
}
