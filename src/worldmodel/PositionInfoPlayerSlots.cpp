// PositionInfo: the player slots: lookup, matching of duplicates and sorting.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

// Every pool object sits in exactly one list, so no list can overflow.
static_assert(2 * PositionInfo::kMaxTeamSize - 1 <= PositionInfo::kPlayerListRoom, "player lists too small");

namespace {

// Returns an object to the free list with side 'f' and no number; the caller must already have
// dropped it from its own list, or it would sit in two lists.
void Release(PositionInfo& world, PlayerObject* p)
{
    p->side = 'f';
    p->unum = 0;
    p->reset();
    world.FreePlayers[world.FreeCount++] = p;
}

// Diagnostic dump of the four list counts and every pool object with its position confidence.
void PrintPool(const PositionInfo& world)
{
    printf("Number of players (%d %d %d %d)\n", world.TeammateCount, world.OpponentCount, world.TeamlessCount,
           world.FreeCount);
    for (const PlayerObject& p : world.Players)
        printf("%c %d   %f\n", p.side, p.unum, static_cast<double>(p.pos_valid()));
}

// Diagnostic dump of my number, the time and each teamless object's number and confidence.
void PrintTeamless(const PositionInfo& world)
{
    printf("%d:%d.%d ", world.MyNumber, world.CurrentTime.cycle, world.CurrentTime.stopped);
    for (int i = 0; i < world.TeamlessCount; ++i)
        printf("%d %.1f  ", world.TeamlessPlayers[i]->unum, static_cast<double>(world.TeamlessPlayers[i]->pos_valid()));
    printf("\n");
}

// Forgets objects of one list until it holds at most `limit` (making room
// sorts the lists again, which updates `count`).
void TrimList(PositionInfo& w, const int& count, int limit, char side, const char* forget,
              void (*print)(const PositionInfo&), const char* tooMany)
{
    // count is a reference to the list's own counter, and MakeRoomForPlayer re-sorts the lists, so
    // each round sees the new size.
    while (count > limit) {
        const int before = count;
        if (!w.MakeRoomForPlayer(side)) {
            MyError(forget);
            print(w);
            break;
        }
        // Stops when a round freed nothing from this list, so the loop cannot spin forever.
        if (count >= before)
            break;
    }
    if (count > limit)
        MyErrorF(tooMany, count);
}

// Linear search returning the first object with number n, or nullptr when no object in the list
// carries it.
PlayerObject* FindNumber(PlayerObject* const* list, int count, int n)
{
    for (int i = 0; i < count; ++i) {
        if (list[i]->unum == n)
            return list[i];
    }
    return nullptr;
}

// Resets the less confident of every pair sharing a number (the later one
// when equal); answers whether anything was reset.
bool ResetDuplicates(PlayerObject* const* list, int count, int ownNumber, const char* unnumbered,
                     const char* twice)
{
    bool removed = false;
    // Holds one object per number seen so far; the list never exceeds kPlayerListRoom, so this
    // array cannot overflow.
    PlayerObject* kept[PositionInfo::kPlayerListRoom];
    int keptCount = 0;
    for (int i = 0; i < count; ++i) {
        PlayerObject* p = list[i];
        // Unnumbered objects are reported and left alone, neither kept nor reset.
        if (p->unum == 0) {
            MyError(unnumbered);
            continue;
        }
        // Opponents pass 0 as ownNumber, and unnumbered objects are already skipped, so this reset
        // only fires in the teammate list.
        if (p->unum == ownNumber) {
            MyError("How did my number get in the mix?");
            p->reset();
            removed = true;
            continue;
        }
        int k = 0;
        while (k < keptCount && kept[k]->unum != p->unum)
            ++k;
        if (k == keptCount) {
            kept[keptCount++] = p;
            continue;
        }
        MyErrorF(twice, p->unum);
        // With two 7s at confidence 0.8 and then 0.9, the earlier one is reset and the later one
        // kept; at equal confidence the later one is reset.
        if (p->pos_conf <= kept[k]->pos_conf) {
            p->reset();
        } else {
            kept[k]->reset();
            kept[k] = p;
        }
        removed = true;
    }
    return removed;
}

} // namespace

// Searches the teammate list only and answers nullptr when no object there carries n.
PlayerObject* PositionInfo::MyPlayer(int n) const
{
    if (n == 0)
        MyError("Shouldn't get a teammate with unknown num");
    if (n == MyNumber)
        MyError("Shouldn't get self from MyPlayer");
    return FindNumber(Teammates, TeammateCount, n);
}

PlayerObject* PositionInfo::TheirPlayer(int n) const
{
    if (n == 0)
        MyError("Shouldn't get an opponent with unknown num");
    return FindNumber(Opponents, OpponentCount, n);
}

PlayerObject* PositionInfo::GetPlayer(char side, int n) const
{
    if (side == MySide)
        return MyPlayer(n);
    if (side == TheirSide)
        return TheirPlayer(n);
    MyError("Can't get a player from an unknown side");
    return nullptr;
}

PlayerObject* PositionInfo::GetNewPlayer(char side, int n)
{
    // Each round either hands out an object or frees one; the pool bounds the rounds.
    for (int round = 0; round <= PoolSize(); ++round) {
        const bool teamFull = (side == MySide && TeammateCount >= TeamSize() - 1) ||
                              (side == TheirSide && OpponentCount >= TeamSize());
        if (FreeCount > 0 && !teamFull) {
            PlayerObject* p = FreePlayers[--FreeCount];
            if (side == MySide)
                Teammates[TeammateCount++] = p;
            else if (side == TheirSide)
                Opponents[OpponentCount++] = p;
            else
                TeamlessPlayers[TeamlessCount++] = p;
            p->side = side;
            p->unum = n;
            // Unnumbered players get type 0 from GetPlayerType, so a new object starts with the
            // default type's decay and top speed.
            const PlayerType type = PlayerTypeRecord(GetPlayerType(side, n));
            p->set_decay(type.player_decay);
            p->set_max_speed(type.player_speed_max);
            return p;
        }
        // No room could be made, so no object is handed out.
        if (!MakeRoomForPlayer(side))
            return nullptr;
    }
    return nullptr;
}

int PositionInfo::MakeRoomForPlayer(char side)
{
    char from = side;
    // While the side's list still has room, any object in the pool may be given up ('?'); once it
    // is full, only objects of that side are.
    if ((side == MySide && TeammateCount < TeamSize() - 1) || (side == TheirSide && OpponentCount < TeamSize()))
        from = '?';

    // The least confident object that does not stand for a known player.
    PlayerObject* candidate = nullptr;
    for (PlayerObject& p : Players) {
        if (from != '?' && p.side != from)
            continue;
        // Only unnumbered objects or objects still marked teamless qualify, so a player known by
        // number is never dropped here.
        if (p.unum != 0 && p.side != '?')
            continue;
        if (candidate == nullptr || p.pos_valid() < candidate->pos_valid())
            candidate = &p;
    }
    // After the reset, sorting moves objects whose position is no longer valid to the free list; 1
    // reports that room was made.
    if (candidate != nullptr) {
        candidate->reset();
        SortPlayerLists();
        return 1;
    }

    // No unnumbered object was left, so an over-full list can only shrink by dropping duplicate
    // numbers.
    if (side == MySide && TeammateCount > TeamSize() - 1) {
        if (RemoveMyDuplicates()) {
            SortPlayerLists();
            return 1;
        }
        MyError("There should be a duplicate MyPlayer");
        return 0;
    }
    if (side == TheirSide && OpponentCount > TeamSize()) {
        if (RemoveTheirDuplicates()) {
            SortPlayerLists();
            return 1;
        }
        MyError("There should be a duplicate TheirPlayer");
        return 0;
    }
    return 0;
}

bool PositionInfo::RemoveMyDuplicates()
{
    if (TeammateCount <= TeamSize() - 1)
        MyError("Shouldn't be duplicates");
    return ResetDuplicates(Teammates, TeammateCount, MyNumber, "Catch unknowns before duplicates (my)",
                           "There were 2 %d's on my side");
}

bool PositionInfo::RemoveTheirDuplicates()
{
    if (OpponentCount <= TeamSize())
        MyError("Shouldn't be duplicates");
    // My number is no reason to drop an opponent.
    return ResetDuplicates(Opponents, OpponentCount, 0, "Catch unknowns before duplicates (their)",
                           "There were 2 %d's on their side");
}

// Teamless players go first because that pass moves objects that have gained a side into the team
// lists, which the next two passes then prune and trim.
void PositionInfo::SortPlayerLists()
{
    SortTeamlessPlayers();
    SortMyPlayers();
    SortTheirPlayers();
}

void PositionInfo::SortTeamlessPlayers()
{
    // Compacts the list in place, keeping order; each object leaves for the free list, a team
    // list, or stays.
    int kept = 0;
    for (int i = 0; i < TeamlessCount; ++i) {
        PlayerObject* p = TeamlessPlayers[i];
        if (!p->pos_valid()) {
            Release(*this, p);
        } else if (p->side == MySide) {
            Teammates[TeammateCount++] = p;
        } else if (p->side == TheirSide) {
            Opponents[OpponentCount++] = p;
        } else {
            if (p->side != '?')
                MyError("Teamless players should have side '?'");
            TeamlessPlayers[kept++] = p;
        }
    }
    TeamlessCount = kept;

    // Every pool object sits in one list, so this list never outgrows the
    // pool; should it, room is made once (making room sorts again).
    static bool makingRoom = false;
    // makingRoom guards against recursion, because TrimList calls MakeRoomForPlayer, which sorts
    // every list again and so comes back here.
    if (TeamlessCount <= PoolSize() || makingRoom)
        return;
    makingRoom = true;
    TrimList(*this, TeamlessCount, PoolSize(), '?', "Should be able to forget a teamless player", PrintTeamless,
             "Too many of teamless players %d");
    makingRoom = false;
}

void PositionInfo::SortMyPlayers()
{
    int kept = 0;
    for (int i = 0; i < TeammateCount; ++i) {
        PlayerObject* p = Teammates[i];
        if (p->pos_valid())
            Teammates[kept++] = p;
        else
            Release(*this, p);
    }
    TeammateCount = kept;

    TrimList(*this, TeammateCount, TeamSize() - 1, MySide, "Should be able to forget a teammate", PrintPool,
             "Too many of my players %d");
}

void PositionInfo::SortTheirPlayers()
{
    int kept = 0;
    for (int i = 0; i < OpponentCount; ++i) {
        PlayerObject* p = Opponents[i];
        if (p->pos_valid())
            Opponents[kept++] = p;
        else
            Release(*this, p);
    }
    OpponentCount = kept;

    TrimList(*this, OpponentCount, TeamSize(), TheirSide, "Should be able to forget an opponent", PrintPool,
             "Too many of their players %d");
}

PlayerObject* PositionInfo::ClosestPlayerObjectOfSide(char side, const Vector& point) const
{
    // How far any player can have moved since an object last stood for him.
    const float radius = player_speed_max * max_player_move_factor;
    PlayerObject* best = nullptr;
    // Compares squared distances throughout; the final test against radius squared accepts, with a
    // radius of 2, an object 1.5 away (2.25 < 4) and rejects one 2.5 away (6.25).
    float bestDistance = 40000;
    auto search = [&](PlayerObject* const* list, int count) {
        for (int i = 0; i < count; ++i) {
            if (!list[i]->pos_valid())
                continue;
            const float d = Vector::SquaredDistance(list[i]->get_abs_pos(), point);
            if (d < bestDistance) {
                bestDistance = d;
                best = list[i];
            }
        }
    };
    if (side == MySide) {
        search(Teammates, TeammateCount);
    } else if (side == TheirSide) {
        search(Opponents, OpponentCount);
    } else {
        // With no side given, both teams are searched; teamless objects are searched in every
        // case.
        search(Teammates, TeammateCount);
        search(Opponents, OpponentCount);
    }
    search(TeamlessPlayers, TeamlessCount);
    return best != nullptr && bestDistance < radius * radius ? best : nullptr;
}

void PositionInfo::ReconcileUnknownPlayers()
{
    if (!MyPosValid() || MyPositionTime() != LastSightTime)
        MyError("Can't reconcile unknown players if not localized");

    // Caps the loop at the array's size even if the count runs higher.
    const int count = std::min(UnknownPlayerCount, static_cast<int>(UnknownPlayers.size()));
    for (int i = 0; i < count; ++i) {
        const UnknownPlayerRecord record = UnknownPlayers[i];
        if (record.time != LastSightTime)
            continue;
        // Converts the sighting from distance and direction relative to my neck into a point on
        // the pitch, by rotating it through my global neck angle and adding my position.
        const Vector point = MyPos() + VectorFromPolar(record.dist, record.dir).Rotate(MyNeckGlobalAng());
        PlayerObject* p = ClosestPlayerObjectOfSide(record.side, point);
        // An unmatched sighting gets a fresh, unnumbered object, which may be nullptr when no room
        // can be made.
        if (p == nullptr)
            p = GetNewPlayer(record.side, 0);
        else if (record.side != '?' && p->side == '?')
            p->side = record.side;
        // Never writes a sighting into an object that stands for me.
        if (p != nullptr && !(p->side == MySide && p->unum == MyNumber))
            p->set_seen_polar(record.dist, record.dir, record.time);
    }
}

void PositionInfo::UpdatePlayers(const Time& t)
{
    // Reconciling needs a fresh sight and a known position of my own, and runs before the updates
    // so new sightings are aged with the rest.
    if (NewSight && MyPosValid())
        ReconcileUnknownPlayers();

    for (int i = 0; i < TeammateCount; ++i)
        Teammates[i]->update(t);
    for (int i = 0; i < OpponentCount; ++i)
        Opponents[i]->update(t);
    for (int i = 0; i < TeamlessCount; ++i)
        TeamlessPlayers[i]->update(t);

    SortPlayerLists();
    // Sightings are used once per update, so the list is emptied after sorting.
    UnknownPlayerCount = 0;

    // Every pool object must be in exactly one list; a mismatch is reported with the four counts.
    if (TeammateCount + OpponentCount + TeamlessCount + FreeCount != PoolSize())
        MyErrorF("Number of players doesn't add up (%d %d %d %d)", TeammateCount, OpponentCount, TeamlessCount,
                 FreeCount);
}

int PositionInfo::BallKickableForPlayer(char side, int n, float buffer) const
{
    Vector at;
    int type = 0;
    // Number 100 stands for an unidentified player; the teamless object nearest to me is used,
    // with the default type 0.
    if (n == 100) {
        // An unidentified player: the teamless one nearest to me stands for him.
        const PlayerObject* nearest = nullptr;
        float best = 100 * pitch_length;
        for (int i = 0; i < TeamlessCount; ++i) {
            const float d = TeamlessPlayers[i]->get_dist();
            if (best > d) {
                best = d;
                nearest = TeamlessPlayers[i];
            }
        }
        if (nearest == nullptr) {
            MyError("Can't tell kickable for teamless if there aren;t any");
            return 0;
        }
        at = nearest->get_abs_pos();
    } else {
        if (!PlayerPositionValid(side, n))
            MyError("Can't tell you if they can kick it if we don;t know where they are");
        at = PlayerAbsolutePosition(side, n);
        type = GetPlayerType(side, n);
    }
    const PlayerType record = PlayerTypeRecord(type);
    const float area = record.player_size + record.kickable_margin + ball_size;
    // Kickable when the ball is closer than size plus margin plus ball size, less buffer; with 0.3
    // + 0.7 + 0.085 and a buffer of 0.1, the ball must be nearer than 0.985.
    return area - buffer > Vector::Distance(at, Ball.pos) ? 1 : 0;
}

int PositionInfo::GetPlayerType(char side, int n) const
{
    if (side == MySide && n == MyNumber)
        return MyPlayerType();
    if (n == 0 || n == 100)
        return 0;
    if (n < 1 || n > TeamSize()) {
        MyErrorF("GetPlayerType: wrong value of num %d", n);
        return -1;
    }
    // Types are kept teammates first, then opponents; with TeamSize() of 11, opponent 3 sits at
    // index 13.
    const int index = (side == TheirSide ? TeamSize() : 0) + n - 1;
    // Before the list is sized every player has the default type.
    if (index >= static_cast<int>(PlayerTypes.size()))
        return 0;
    return PlayerTypes[index];
}

float PositionInfo::PlayerPositionValid(char side, int n) const
{
    if (side == MySide && n == MyNumber)
        return MyPosValid();
    const PlayerObject* p = GetPlayer(side, n);
    // An unknown object counts as confidence 0.
    return p != nullptr ? p->pos_valid() : 0;
}

Vector PositionInfo::PlayerAbsolutePosition(char side, int n) const
{
    if (side == MySide && n == MyNumber)
        return MyPos();
    const PlayerObject* p = GetPlayer(side, n);
    if (p != nullptr)
        return p->get_abs_pos();
    MyError("PlayerAbsolutePosition :wrong return of GetPlayer");
    return Vector(1000, 1000);
}

int PositionInfo::ClosestTeammateTo(const Vector& point, bool includeMe) const
{
    float best = (2 * pitch_length) * (2 * pitch_length);
    int result = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (n == MyNumber && !includeMe)
            continue;
        if (!PlayerPositionValid(MySide, n))
            continue;
        const float d = Vector::SquaredDistance(PlayerAbsolutePosition(MySide, n), point);
        if (best > d) {
            best = d;
            result = n;
        }
    }
    return result;
}

int PositionInfo::ClosestOpponentTo(const Vector& point) const
{
    float best = (2 * pitch_length) * (2 * pitch_length);
    int result = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!PlayerPositionValid(TheirSide, n))
            continue;
        const float d = Vector::SquaredDistance(PlayerAbsolutePosition(TheirSide, n), point);
        if (best > d) {
            best = d;
            result = n;
        }
    }
    return result;
}

// Returns a teammate's number, an opponent's number negated, or 0 when neither is clearly nearer
// and able to kick.
int PositionInfo::PlayerWithBall(float buffer) const
{
    if (!BallPositionValid())
        return 0;
    const Vector ball = Ball.pos;
    const int teammate = ClosestTeammateTo(ball, true);
    const int opponent = ClosestOpponentTo(ball);
    // 400 stands for a missing player, so a side with nobody known never counts as nearer.
    float teammateDistance = 400;
    float opponentDistance = 400;
    if (teammate != 0)
        teammateDistance = Vector::Distance(PlayerAbsolutePosition(MySide, teammate), ball);
    if (opponent != 0)
        opponentDistance = Vector::Distance(PlayerAbsolutePosition(TheirSide, opponent), ball);

    // Equal distances pass neither test, so a tie gives 0.
    if (opponentDistance > teammateDistance && BallKickableForPlayer(MySide, teammate, buffer))
        return teammate;
    if (teammateDistance > opponentDistance && BallKickableForPlayer(TheirSide, opponent, buffer))
        return -opponent;
    return 0;
}

int PositionInfo::TeammateWithBall(float buffer) const
{
    const int holder = PlayerWithBall(buffer);
    return holder > 0 ? holder : 0;
}

int PositionInfo::OpponentWithBall(float buffer) const
{
    const int holder = PlayerWithBall(buffer);
    return holder < 0 ? -holder : 0;
}

char PositionInfo::SideWithBall(float buffer) const
{
    const int holder = PlayerWithBall(buffer);
    if (holder > 0)
        return MySide;
    if (holder < 0)
        return TheirSide;
    // '?' when nobody holds the ball.
    return '?';
}
