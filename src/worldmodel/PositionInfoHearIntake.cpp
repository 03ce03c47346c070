// PositionInfo: the ball and players heard from teammates.
#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

// Teammates' reports of the ball and of players; like a sight they are only
// stored here, and the world update weighs them against what I saw.

namespace {

// Distance from the point to the nearest held player of the list; -1 when none.
float NearestDistance(PlayerObject* const* list, int count, const Vector& point)
{
    float best = -1;
    for (int i = 0; i < count; ++i) {
        if (!list[i]->pos_valid())
            continue;
        const float d = Vector::Distance(list[i]->pos, point);
        if (best < 0 || d < best)
            best = d;
    }
    return best;
}

// The object that is to stand for a heard player: the one held under his
// number, else the nearest one that could be him (it takes his number), else
// a new one. None for a report that names no other player.
PlayerObject* HeardPlayer(PositionInfo& world, char side, int unum, float x, float y, const char* failure)
{
    const Vector point(x, y);
    // My own state comes from my senses; and a teammate object renamed to my
    // number would hold a slot that no query by number ever reaches.
    if (side == world.MySide && unum == world.MyNumber)
        return nullptr;
    if ((side != world.MySide && side != world.TheirSide) || unum < 1 || unum > world.TeamSize()) {
        MyErrorF("HearPlayer: no player %c %d", side, unum);
        return nullptr;
    }
    PlayerObject* p = world.GetPlayer(side, unum);
    if (p == nullptr) {
        p = world.ClosestPlayerObjectOfSide(side, point);
        if (p != nullptr) {
            if (p->side == '?')
                p->side = side;
            p->unum = unum;
        }
    }
    if (p == nullptr)
        p = world.GetNewPlayer(side, unum);
    if (p == nullptr)
        MyErrorF(failure, side, unum, NearestDistance(world.Teammates, world.TeammateCount, point),
                 NearestDistance(world.Opponents, world.OpponentCount, point));
    return p;
}

} // namespace

void PositionInfo::HearBall(float x, float y, float conf, float dist, const Time& time)
{
    Ball.set_heard_pos(x, y, conf, dist, time);
}

void PositionInfo::HearBall(float x, float y, float posConf, float vx, float vy, float velConf, float dist,
                            const Time& time)
{
    Ball.set_heard_pos_vel(x, y, posConf, vx, vy, velConf, dist, time);
}

void PositionInfo::HearPlayer(char side, int unum, float x, float y, float conf, float dist, const Time& time)
{
    if (PlayerObject* p = HeardPlayer(*this, side, unum, x, y, "Can't get a player to hear (1) %c %d (%.1f %.1f)"))
        p->set_heard_pos(x, y, conf, dist, time);
}

void PositionInfo::HearPlayer(char side, int unum, float x, float y, float posConf, float vx, float vy,
                              float velConf, float dist, const Time& time)
{
    if (PlayerObject* p = HeardPlayer(*this, side, unum, x, y, "Can't get a player to hear (2) %c %d (%.1f %.1f)"))
        p->set_heard_pos_vel(x, y, posConf, vx, vy, velConf, dist, time);
}

void PositionInfo::HearPlayer(char side, int unum, float x, float y, float posConf, float vx, float vy,
                              float velConf, float bodyAng, float bodyConf, float neckAng, float neckConf,
                              float dist, const Time& time)
{
    if (PlayerObject* p = HeardPlayer(*this, side, unum, x, y, "Can't get a player to hear (3) %c %d (%.1f %.1f)"))
        p->set_heard_face(x, y, posConf, vx, vy, velConf, bodyAng, bodyConf, neckAng, neckConf, dist, time);
}
