// Shoot: the posts, the cached evaluations and my shot.
#include "onball/Shoot.h"

#include "runtime/Memory.h"
#include "worldmodel/MarkerId.h"

namespace ShootSkills {

// This equals ShootInfo's default start point. Assignment never overwrites a record's start, so a
// cached record keeps this value and only requests with it hit the cache.
const Vector Shoot::kUsualStart(777, 777);

Shoot::Shoot()
{
    // Reserved once: the scans of every cycle reuse the room.
    opponents.reserve(kRecords);
    // A scan for me visits 29 goal-line points, so 32 holds it without reallocating.
    candidates.reserve(32);
}

void Shoot::SetGoalPosts()
{
    const Memory& m = *Mem;
    const bool left = m.MySide == 'l';
    post1 = m.MarkerAbsolutePosition(left ? Flag_GRT : Flag_GLB);
    post2 = m.MarkerAbsolutePosition(left ? Flag_GRB : Flag_GLT);
}

float Shoot::GetShootProbability(int n, float goalSide, const Vector& from)
{
    if (n < 1 || n > kRecords)
        return 0;
    ShootInfo& record = records[n - 1];
    // A record serves only this cycle's requests from the usual start. Any other start
    // re-evaluates and overwrites the record's evaluation.
    if (record.UsableFor(from, Mem->CurrentTime))
        return record.probability;
    record = explore_player(n, goalSide, from);
    return record.probability;
}

const ShootInfo& Shoot::Record(int n) const
{
    static const ShootInfo kNone;
    return n >= 1 && n <= kRecords ? records[n - 1] : kNone;
}

float Shoot::GetMyShootProbability(float goalSide, const Vector& from)
{
    return GetShootProbability(Mem->MyNumber, goalSide, from);
}

float Shoot::GetMyShootDirection()
{
    // Refreshes my record toward their goal (goalSide 1) so that Record below reads this cycle's
    // target.
    GetMyShootProbability(1, kUsualStart);
    return Mem->AbsoluteAngleTo(Record(Mem->MyNumber).target);
}

int Shoot::ShouldShootNow() const
{
    Memory& m = *Mem;
    // KT_Fast comes from three cases: the closest opponent could steal within one cycle, or their
    // goalie is known and within 4 m of the ball, or any opponent is nearer than 2.5 m.
    const int closest = m.ClosestOpponentToBall();
    if (closest != 0 && m.EstimateCyclesToSteal(closest) <= 1)
        return KT_Fast;
    const int goalie = m.TheirGoalieNumber;
    if (goalie != 0 && m.OpponentPositionValid(goalie) != 0 && m.OpponentDistanceToBall(goalie) <= 4)
        return KT_Fast;
    if (m.ClosestOpponentToBallDistance() < 2.5f)
        return KT_Fast;
    return KT_Safe;
}

int Shoot::shoot(float goalSide)
{
    Memory& m = *Mem;
    GetMyShootProbability(goalSide, kUsualStart);
    const ShootInfo& mine = Record(m.MyNumber);
    mine.Print(10);
    const int type = ShouldShootNow();
    if (type == KT_Fast)
        m.DebugLog(10, "shoot: Select fast kick");
    return SmartKick(2 * m.ball_speed_max, m.AngleFromBallTo(mine.target), static_cast<KickType>(type), false);
}

}  // namespace ShootSkills
