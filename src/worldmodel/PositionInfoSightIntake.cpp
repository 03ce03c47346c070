// PositionInfo: what a sight shows, stored into the objects.
#include "utility/MyError.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/PositionInfo.h"

// The intake only stores what a sight or sound said; the world update uses it.

namespace {

// The object that stands for a numbered player, taken from the pool when none does.
PlayerObject* SightedPlayer(PositionInfo& world, char side, int unum)
{
    PlayerObject* p = world.GetPlayer(side, unum);
    return p != nullptr ? p : world.GetNewPlayer(side, unum);
}

} // namespace

namespace {

// Keeps an unnumbered sighting for the matching after the sight; the list is bounded.
void AddUnknownPlayer(PositionInfo& world, char side, float dist, float dir, const Time& time, const char* fullReport)
{
    if (world.UnknownPlayerCount >= static_cast<int>(world.UnknownPlayers.size())) {
        MyErrorF(fullReport, world.LastSightTime.cycle, world.LastSightTime.stopped, time.cycle, time.stopped);
        return;
    }
    UnknownPlayerRecord& record = world.UnknownPlayers[world.UnknownPlayerCount++];
    record.dist = dist;
    record.dir = dir;
    record.time = time;
    record.side = side;
}

} // namespace

void PositionInfo::SeeLine(int line, float dist, float dir, const Time& time)
{
    if (line < 0 || line >= static_cast<int>(Lines.size())) {
        MyErrorF("SeeLine: no line %d", line);
        return;
    }
    Lines[line].set_seen_polar(dist, dir, time);
    SeenLine = line;
}

void PositionInfo::SeeLineAngle(int line, float dir, const Time& time)
{
    if (line < 0 || line >= static_cast<int>(Lines.size())) {
        MyErrorF("SeeLine: no line %d", line);
        return;
    }
    Lines[line].set_seen_angle(dir, time);
    SeenLine = line;
}

namespace {

// The seen-marker list keeps its bound: a sight that is never used is not
// emptied, and a datagram may name one marker many times.
void AppendSeenMarker(PositionInfo& world, int marker)
{
    if (world.SeenMarkerCount >= PositionInfo::kSeenMarkerRoom) {
        MyErrorF("SeeMarker: no room for marker %d", marker);
        return;
    }
    world.SeenMarkers[world.SeenMarkerCount++] = marker;
}

} // namespace

bool PositionInfo::KnownMarker(int marker) const
{
    if (marker < 0 || marker >= static_cast<int>(Markers.size())) {
        MyErrorF("SeeMarker: no marker %d", marker);
        return false;
    }
    return true;
}

void PositionInfo::SeeMarker(int marker, float dist, float dir, const Time& time)
{
    if (!KnownMarker(marker))
        return;
    Markers[marker].set_seen_polar(dist, dir, time);
    AppendSeenMarker(*this, marker);
}

void PositionInfo::SeeMarkerAngle(int marker, float dir, const Time& time)
{
    if (!KnownMarker(marker))
        return;
    Markers[marker].set_seen_angle(dir, time);
    AppendSeenMarker(*this, marker);
    MyError("Shouldn't process markers when using low quality -- no info");
}

void PositionInfo::SeeMarkerChange(int marker, float dist, float dir, float distChange, float dirChange,
                                   const Time& time)
{
    if (!KnownMarker(marker))
        return;
    Markers[marker].set_seen_change(distChange, dirChange, time);
    SeeMarker(marker, dist, dir, time);
}

void PositionInfo::SeeBallAngle(float dir, const Time& time)
{
    Ball.set_seen_angle(dir, time);
}

void PositionInfo::SeeBall(float dist, float dir, const Time& time)
{
    Ball.set_seen_polar(dist, dir, time);
}

void PositionInfo::SeeBallChange(float dist, float dir, float distChange, float dirChange, const Time& time)
{
    Ball.set_seen_change(distChange, dirChange, time);
    Ball.set_seen_polar(dist, dir, time);
}

void PositionInfo::SeePlayerAngle(char side, int unum, float dir, const Time& time)
{
    PlayerObject* p = SightedPlayer(*this, side, unum);
    if (p == nullptr) {
        MyErrorF("Can't get a player to see (1) %c %d (%d teamless)", side, unum, TeamlessCount);
        return;
    }
    p->set_seen_angle(dir, time);
}

void PositionInfo::SeePlayer(char side, int unum, float dist, float dir, const Time& time)
{
    PlayerObject* p = SightedPlayer(*this, side, unum);
    if (p == nullptr) {
        MyErrorF("Can't get a player to see (2) %c %d (%d teamless)", side, unum, TeamlessCount);
        return;
    }
    p->set_seen_polar(dist, dir, time);
}

void PositionInfo::SeePlayerChange(char side, int unum, float dist, float dir, float distChange, float dirChange,
                                   float bodyDir, float neckDir, const Time& time)
{
    PlayerObject* p = SightedPlayer(*this, side, unum);
    if (p == nullptr) {
        MyErrorF("Can't get a player to see (3) %c %d (%d teamless)", side, unum, TeamlessCount);
        return;
    }
    p->set_seen_change(distChange, dirChange, time);
    p->set_seen_face(bodyDir, neckDir, time);
    p->set_seen_polar(dist, dir, time);
}

void PositionInfo::SeeUnnumberedPlayerAngle(char /*side*/, float /*dir*/, const Time& /*time*/)
{
    MyError("What can I do that's useful with just the player angle?");
}

void PositionInfo::SeeUnknownPlayer(char side, float dist, float dir, const Time& time)
{
    AddUnknownPlayer(*this, side, dist, dir, time, "Too many unknown players (1) %d %d %d %d");
}

void PositionInfo::SeeTeamlessPlayer(float dist, float dir, const Time& time)
{
    AddUnknownPlayer(*this, '?', dist, dir, time, "Too many unknown players (3) %d %d %d %d");
}

// Pointing and tackling of a player seen without a number belong to no held
// object: taking a new one for them could sacrifice a player we know.
void PositionInfo::SeePlayerPointing(char side, int unum, float dir, const Time& time)
{
    PlayerObject* p = unum != 0 ? SightedPlayer(*this, side, unum) : nullptr;
    if (p == nullptr) {
        MyErrorF("Can't get a player to see %c %d ", side, unum);
        return;
    }
    p->set_seen_pointing(dir, time);
}

void PositionInfo::SeePlayerTackling(char side, int unum, const Time& time)
{
    PlayerObject* p = unum != 0 ? SightedPlayer(*this, side, unum) : nullptr;
    if (p == nullptr) {
        MyErrorF("Can't get a player to see %c %d ", side, unum);
        return;
    }
    p->set_seen_tackling(time);
}

// Only my own half tells which goal it is. Without a position the guess
// would be their goal, and the goalie, who sees his own goal close behind
// him, would place himself at the far end of the pitch (and the guess, made
// from that place, would then keep him there).
int PositionInfo::UnknownGoalMarker() const
{
    if (!MyPosValid())
        return No_Marker;
    const bool mine = OwnPos.x < 0;
    const bool left = (MySide == 'l') == mine;
    return left ? Goal_L : Goal_R;
}

int PositionInfo::UnknownFlagMarker() const
{
    return No_Marker;
}

void PositionInfo::ClearSeenInfo()
{
    Ball.clear_seen();
    for (PlayerObject& p : Players)
        p.clear_seen();
    UnknownPlayerCount = 0;
    for (int i = 0; i < SeenMarkerCount; ++i) {
        const int marker = SeenMarkers[i];
        if (marker >= 0 && marker < static_cast<int>(Markers.size()))
            Markers[marker].clear_seen();
    }
    SeenMarkerCount = 0;
    LocalizationMarker = No_Marker;
    SeenLine = No_Line;
}

void PositionInfo::ForgetBall()
{
    Ball.forget();
}

int PositionInfo::SetPlayerType(char side, int unum, int type)
{
    // Ids run from 0 to player_types - 1: an id equal to the count names no type.
    const bool known = type >= 0 && type < player_types;
    if (side == MySide && unum == MyNumber) {
        if (!known) {
            MyErrorF("SetPlayerType: type %d is wrong", type);
            return MyPlayerType();
        }
        return ChangeMyType(type);
    }
    if (side != MySide && side != TheirSide) {
        MyErrorF("SetPlayerType: wrong value of side %c", side);
        return -1;
    }
    if (unum < 1 || unum > TeamSize()) {
        MyErrorF("SetPlayerType: wrong value of num %d", unum);
        return -1;
    }
    const int index = side == MySide ? unum - 1 : TeamSize() + unum - 1;
    if (index >= static_cast<int>(PlayerTypes.size())) {
        MyErrorF("SetPlayerType: no entry for %c %d", side, unum);
        return -1;
    }
    if (!known) {
        MyErrorF("SetPlayerType: type %d is wrong", type);
        return PlayerTypes[index];
    }
    const int previous = PlayerTypes[index];
    PlayerTypes[index] = type;
    if (PlayerObject* p = GetPlayer(side, unum)) {
        const PlayerType record = PlayerTypeRecord(type);
        p->set_decay(record.player_decay);
        p->set_max_speed(record.player_speed_max);
    }
    return previous;
}
