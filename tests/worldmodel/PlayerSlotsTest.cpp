/*
 * Tests how the world model shares one fixed pool of PlayerObjects among four lists: teammates,
 * opponents, players seen without team, and free objects. GetNewPlayer and the See calls take
 * objects for sightings, SortPlayerLists and SortTeamlessPlayers settle duplicates and overflow,
 * and UpdatePlayers matches sightings to held objects. After each of these every pool object must
 * sit in exactly one list, which Total checks against PoolSize. Further tests cover player types
 * by side and number, offside lines and helpers, the nearest teammate and ball holder, and a long
 * random run on both sides.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <set>
#include <utility>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l' at the centre, facing +x, localised every cycle.
struct PlayerSlotsTest : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    void SetUp() override { At(100); }

    // Places me at the origin, localised at the given cycle, so my position is valid in every
    // test.
    void At(int cycle)
    {
        Now(cycle);
        Me(Vector(0, 0), cycle);
    }

    PlayerObject* Held(char side, int unum, const Vector& where, float conf = 1)
    {
        // GetNewPlayer may return null when no object can be had, and Held then returns null
        // without placing anything.
        PlayerObject* p = m.GetNewPlayer(side, unum);
        if (p != nullptr)
            Place(*p, where, m.CurrentTime.cycle, conf);
        return p;
    }

    // The sum of all four lists; it equals PoolSize whenever every object is listed once.
    int Total() const { return m.TeammateCount + m.OpponentCount + m.TeamlessCount + m.FreeCount; }
};

TEST_F(PlayerSlotsTest, ANumberedSightingTakesAnObjectOfItsSide)
{
    m.SeePlayer('r', 9, 10, 0, Time(100, 0));
    ASSERT_EQ(m.OpponentCount, 1);
    PlayerObject* him = m.TheirPlayer(9);
    // The first sighting takes the first pool object.
    ASSERT_EQ(him, &m.Players[0]);
    EXPECT_EQ(him->side, 'r');
    EXPECT_TRUE(him->seen);

    // Seen again, the same object; my own side does not find him.
    m.SeePlayer('r', 9, 11, 0, Time(100, 0));
    EXPECT_EQ(m.OpponentCount, 1);
    EXPECT_EQ(m.MyPlayer(9), nullptr);
    EXPECT_EQ(Total(), m.PoolSize());

    EXPECT_EQ(m.GetPlayer('?', 9), nullptr);
    EXPECT_TRUE(trace.Contains("Can't get a player from an unknown side"));
}

TEST_F(PlayerSlotsTest, AFullTeamMakesRoomOnlyFromPlayersWithoutNumber)
{
    const int numbers[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (int n : numbers)
        ASSERT_NE(Held('l', n, Vector(-10, n)), nullptr);
    ASSERT_EQ(m.TeammateCount, 10);

    // All ten carry numbers: a sighting of a teammate with a new number is dropped.
    m.Teammates[9]->unum = 12;
    EXPECT_EQ(m.GetNewPlayer('l', 11), nullptr);
    EXPECT_EQ(m.TeammateCount, 10);

    // The least confident one without a number is freed for him.
    m.Teammates[2]->unum = 0;
    m.Teammates[2]->pos_conf = 0.6f;
    m.Teammates[6]->unum = 0;
    m.Teammates[6]->pos_conf = 0.7f;
    PlayerObject* freed = m.Teammates[2];
    // Of the two unnumbered teammates, the one at conf 0.6 is chosen over 0.7; its object comes
    // back numbered 11 and the count stays at 10.
    PlayerObject* p = m.GetNewPlayer('l', 11);
    ASSERT_EQ(p, freed);
    EXPECT_EQ(p->unum, 11);
    EXPECT_EQ(m.TeammateCount, 10);
    EXPECT_EQ(Total(), m.PoolSize());
}

TEST_F(PlayerSlotsTest, OneTeammateTooManyLosesTheLessConfidentDuplicate)
{
    const int numbers[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (int n : numbers)
        Held('l', n, Vector(-10, n), n == 4 ? 0.7f : 1);
    PlayerObject* stranger = Held('?', 0, Vector(20, 20), 0.9f);
    ASSERT_EQ(m.TeamlessCount, 1);
    // He turns out to be a second number 4, more confident than the first.
    PlayerObject* firstFour = m.MyPlayer(4);
    stranger->side = 'l';
    stranger->unum = 4;

    // Sorting finds two number 4s on my side, keeps the 0.9 one and frees the 0.7 one, whose side
    // becomes 'f'.
    m.SortPlayerLists();
    EXPECT_TRUE(trace.Contains("There were 2 4's on my side"));
    EXPECT_EQ(m.TeammateCount, 10);
    EXPECT_EQ(m.MyPlayer(4), stranger);
    EXPECT_EQ(firstFour->side, 'f');
    EXPECT_EQ(Total(), m.PoolSize());
}

TEST_F(PlayerSlotsTest, AnUnnumberedSightingIsMatchedWithinTheMatchingRadius)
{
    // Seen without team at 20 m straight ahead; the held object stands off that point.
    struct Case {
        float offset;
        bool matched;
    };
    // At 4 m from the seen point, held opponent 3 takes the sighting and moves to y 0 with conf 1;
    // at 5.5 m the sighting stays teamless at (20, 0) and he stays where he was.
    for (const Case& c : {Case{4.0f, true}, Case{5.5f, false}}) {
        // A fresh world for each case, so the pool left by the previous case plays no part.
        PerceivedWorld w;
        w.Now(100);
        w.Me(Vector(0, 0), 100);
        PlayerObject* held = w.m.GetNewPlayer('r', 3);
        Place(*held, Vector(20, c.offset), 99);
        w.Sight(100);
        w.m.SeeTeamlessPlayer(20, 0, Time(100, 0));

        w.m.UpdatePlayers(Time(100, 0));
        if (c.matched) {
            EXPECT_EQ(w.m.TeamlessCount, 0) << c.offset;
            EXPECT_NEAR(held->pos.y, 0, 1e-4);
            EXPECT_FLOAT_EQ(held->pos_conf, 1);
        } else {
            ASSERT_EQ(w.m.TeamlessCount, 1) << c.offset;
            EXPECT_NEAR(w.m.TeamlessPlayers[0]->pos.x, 20, 1e-4);
            EXPECT_NEAR(held->pos.y, c.offset, 1e-4);
        }
        EXPECT_EQ(w.m.UnknownPlayerCount, 0);
    }
}

TEST_F(PlayerSlotsTest, ATeammatesTypeComesFromTheListAndValidIdsOnly)
{
    // Only id 3 is described, with decay 0.5 and max speed 1.1; the held player takes these on
    // once his type is set.
    m.Parse_Player_Type_message("(player_type (id 3)(player_decay 0.5)(player_speed_max 1.1))");
    PlayerObject* him = Held('r', 8, Vector(10, 0));
    ASSERT_NE(him, nullptr);

    EXPECT_EQ(m.SetPlayerType('r', 8, 3), 0);
    EXPECT_EQ(m.GetPlayerType('r', 8), 3);
    // Opponent 8's entry sits at TeamSize() + 8 - 1.
    EXPECT_EQ(m.PlayerTypes[m.TeamSize() + 7], 3);
    EXPECT_FLOAT_EQ(him->decay, 0.5f);
    EXPECT_FLOAT_EQ(him->max_speed, 1.1f);

    struct Case {
        char side;
        int unum;
        int type;
        int answer;
        const char* report;
    };
    // answer is what SetPlayerType returns: the player's current type when only the type is
    // refused (3 for him, 0 for me), and -1 when the side or number is refused.
    const Case cases[] = {
        {'r', 8, 7, 3, "type 7 is wrong"},  // equal to player_types: no such id
        {'r', 8, -1, 3, "type -1 is wrong"},
        {'l', 5, 7, 0, "type 7 is wrong"},  // my own number as well
        {'?', 8, 1, -1, "wrong value of side ?"},
        {'r', 12, 1, -1, "wrong value of num 12"},
        {'r', 0, 1, -1, "wrong value of num 0"},
    };
    for (const Case& c : cases) {
        trace.Clear();
        EXPECT_EQ(m.SetPlayerType(c.side, c.unum, c.type), c.answer) << c.side << c.unum << " " << c.type;
        EXPECT_TRUE(trace.Contains(c.report)) << c.report;
    }
    EXPECT_EQ(m.GetPlayerType('r', 8), 3);
    EXPECT_EQ(m.MyPlayerType(), 0);
    EXPECT_EQ(m.SetPlayerType('l', 5, 6), 0);
    EXPECT_EQ(m.MyPlayerType(), 6);

    // Numbers 0 and 100 read type 0 while 13 reads -1.
    EXPECT_EQ(m.GetPlayerType('l', 0), 0);
    EXPECT_EQ(m.GetPlayerType('r', 100), 0);
    EXPECT_EQ(m.GetPlayerType('?', 8), 0) << "any other side reads the teammates' entries";
    EXPECT_EQ(m.GetPlayerType('r', 13), -1);
}

TEST_F(PlayerSlotsTest, ALargerTeamSizeArrivingLaterIndexesNothingPastThePool)
{
    // Raising team_size afterwards leaves TeamSize() at 11, so number 15 is refused by both type
    // calls.
    m.team_size = 20;
    EXPECT_EQ(m.TeamSize(), 11);
    EXPECT_EQ(m.SetPlayerType('r', 15, 1), -1);
    EXPECT_EQ(m.GetPlayerType('r', 15), -1);
    for (int n = 1; n <= 20; ++n)
        m.SeePlayer('l', n, 10, 0, Time(100, 0));
    EXPECT_LE(m.TeammateCount, 10);
    EXPECT_EQ(Total(), m.PoolSize());
    // Whichever teammate sightings were taken or dropped, the closest teammate to the origin,
    // counting me, is still me.
    EXPECT_EQ(m.ClosestTeammateTo(Vector(0, 0), true), 5);
}

TEST_F(PlayerSlotsTest, TheSecondLastPlayerOrTheBallMakesTheOffsideLine)
{
    // Their players stand at x 10, 30 and 45, so the second last is at 30 and the ball at 20 lies
    // behind it: their line is 30. Ours, from -20 and -40, is -20.
    m.use_offside = 1;
    Held('r', 1, Vector(10, 0));
    Held('r', 2, Vector(30, 5));
    Held('r', 3, Vector(45, 0));
    Held('l', 2, Vector(-20, 0));
    Held('l', 3, Vector(-40, 0));
    Place(m.Ball, Vector(20, 0), 100);
    m.UpdateOffsideLines();
    EXPECT_FLOAT_EQ(m.TheirOffsideLineX, 30);
    EXPECT_FLOAT_EQ(m.OurOffsideLineX, -20);
    // Offside only strictly past the line: 31 is, 30 is not; for side 'r', past means below our
    // line.
    EXPECT_EQ(m.IsOffside(31, 'l'), 1);
    EXPECT_EQ(m.IsOffside(30, 'l'), 0);
    EXPECT_EQ(m.IsOffside(-21, 'r'), 1);
    EXPECT_EQ(m.IsTeammateOffside(5), 0);

    Place(m.Ball, Vector(40, 0), 100);
    // The ball at 40, beyond their second last player at 30, becomes their line.
    m.UpdateOffsideLines();
    EXPECT_FLOAT_EQ(m.TheirOffsideLineX, 40);

    m.use_offside = 0;
    EXPECT_EQ(m.IsOffside(100, 'l'), 0);
    EXPECT_EQ(m.IsOffside(-100, 'r'), 0);
    EXPECT_EQ(m.IsTeammateOffside(2), 0);
}

// Their offside line at 30, ours at -20, I stand at the centre.
TEST_F(PlayerSlotsTest, TheOffsideHelpersTestPlayersAndPullPointsBack)
{
    m.use_offside = 1;
    m.offside_active_area_size = 2.5f;
    Held('r', 1, Vector(10, 0));
    Held('r', 2, Vector(30, 5));
    Held('r', 3, Vector(45, 0));
    Held('r', 4, Vector(-25, 0));
    Held('l', 2, Vector(-20, 0));
    Held('l', 3, Vector(-40, 0));
    Held('l', 7, Vector(31, 0));
    Place(m.Ball, Vector(0, 0), 100);
    m.UpdateOffsideLines();
    ASSERT_FLOAT_EQ(m.TheirOffsideLineX, 30);

    const struct {
        char side;
        int n;
        int offside;
    } players[] = {{'l', 7, 1}, {'l', 2, 0}, {'r', 4, 1}, {'r', 1, 0}, {'?', 7, 0}};
    for (const auto& p : players)
        EXPECT_EQ(m.IsPlayerOffside(p.side, p.n), p.offside) << p.side << p.n;
    EXPECT_EQ(m.IsOpponentOffside(4), 1);
    EXPECT_EQ(m.IsOpponentOffside(9), 0);
    // The first report comes from opponent 9, who is not held, and the second from side '?'.
    EXPECT_TRUE(trace.Contains("Can't tell if opponent offside--not valid"));
    EXPECT_TRUE(trace.Contains("Can't tell offside if don't know the player's team"));

    // Only a teammate offside near me counts.
    EXPECT_EQ(m.FirstTeammateOffsideNearMe(), 0);
    // From (29, 1), teammate 7 at (31, 0) is about 2.24 m away, within offside_active_area_size
    // 2.5; from (28, 1.6) he is 3.4 m away.
    Me(Vector(29, 1), 100);
    EXPECT_EQ(m.FirstTeammateOffsideNearMe(), 7);
    Me(Vector(28, 1.6f), 100);
    EXPECT_EQ(m.FirstTeammateOffsideNearMe(), 0) << "3.4 m away";

    EXPECT_FLOAT_EQ(m.PullOnside(35), 30);
    EXPECT_FLOAT_EQ(m.PullOnside(-5), -5);
    EXPECT_EQ(m.PullOnside(Vector(40, 7)), Vector(30, 7));
    const Rectangle across = m.PullOnside(Rectangle(20, 40, -5, 5));
    EXPECT_FLOAT_EQ(across.left, 20);
    EXPECT_FLOAT_EQ(across.right, 30);
    const Rectangle beyond = m.PullOnside(Rectangle(35, 40, -5, 5));
    EXPECT_FLOAT_EQ(beyond.left, 30);
    EXPECT_FLOAT_EQ(beyond.right, 30);

    m.use_offside = 0;
    EXPECT_EQ(m.IsPlayerOffside('l', 7), 0);
    EXPECT_EQ(m.IsOpponentOffside(4), 0);
    EXPECT_EQ(m.FirstTeammateOffsideNearMe(), 0);
    EXPECT_FLOAT_EQ(m.PullOnside(35), 35);
}

// The teamless list cannot outgrow the pool unless something wrote into it
// twice; then one object is freed to bring it back, and when none can be
// the overflow is reported and printed, not looped on.
TEST_F(PlayerSlotsTest, ATeamlessListLongerThanThePoolIsCutBackOrReported)
{
    // fill puts every pool object into the teamless list and Players[0] once more, so the list is
    // one longer than the pool and the other lists are empty; object 3 is the least confident at
    // 0.5.
    const auto fill = [&](char side, int unum) {
        for (int i = 0; i < m.PoolSize(); ++i) {
            PlayerObject& p = m.Players[i];
            p.side = side;
            p.unum = unum;
            Place(p, Vector(static_cast<float>(i), 0), 100, i == 3 ? 0.5f : 1.0f);
            m.TeamlessPlayers[i] = &p;
        }
        m.TeamlessPlayers[m.PoolSize()] = &m.Players[0];
        m.TeamlessCount = m.PoolSize() + 1;
        m.TeammateCount = m.OpponentCount = m.FreeCount = 0;
    };
    fill('?', 0);
    m.SortTeamlessPlayers();
    EXPECT_EQ(m.TeamlessCount, m.PoolSize());
    // Freeing object 3 puts it in the free list and brings the teamless list back to the pool
    // size.
    EXPECT_EQ(m.FreeCount, 1);
    EXPECT_EQ(m.FreePlayers[0], &m.Players[3]) << "the least confident goes";
    EXPECT_FALSE(trace.Contains("Too many of teamless players"));

    // Numbered objects of no known side cannot be forgotten.
    fill('x', 4);
    trace.Clear();
    testing::internal::CaptureStdout();
    m.SortTeamlessPlayers();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(trace.Contains("Should be able to forget a teamless player"));
    EXPECT_TRUE(trace.Contains("Too many of teamless players 22"));
    // Only the start of the printout is checked.
    EXPECT_EQ(printed.rfind("5:100.0 4 1.0  ", 0), 0u) << printed;
    EXPECT_EQ(m.TeamlessCount, m.PoolSize() + 1);
}

TEST_F(PlayerSlotsTest, NearestTeammateAndWhoHasTheBall)
{
    EXPECT_EQ(m.ClosestTeammateTo(Vector(10, 0), true), 5);
    EXPECT_EQ(m.ClosestTeammateTo(Vector(10, 0), false), 0);
    Held('l', 7, Vector(10, 3));
    Held('l', 2, Vector(10, -3));
    EXPECT_EQ(m.ClosestTeammateTo(Vector(10, 0), false), 2) << "equally near: the lower number";

    // Teammate 7 stands at (10, 3).
    struct Case {
        Vector ball;
        Vector opponent;
        int holder;
    };
    // PlayerWithBall answers a teammate's number, an opponent's number negated, or 0. Distances:
    // 0.5 from 7 against 1.5; 2.7 against 0.3 from the opponent; 1 and 1; 3 from 7 with nobody
    // answered.
    const Case cases[] = {
        {Vector(10, 3.5f), Vector(10, 5), 7},    // my teammate is nearer and has it
        {Vector(10, 0.3f), Vector(10, 0), -4},   // the opponent is nearer and has it
        {Vector(10, 4), Vector(10, 5), 0},       // both as near: nobody
        {Vector(10, 6), Vector(10, 20), 0},      // nearer to 7, but out of his reach
    };
    for (const Case& c : cases) {
        // A fresh world per case holds only teammate 7, opponent 4 and the ball.
        PerceivedWorld w;
        w.Now(100);
        w.Me(Vector(0, 0), 100);
        Place(*w.m.GetNewPlayer('l', 7), Vector(10, 3), 100);
        Place(*w.m.GetNewPlayer('r', 4), c.opponent, 100);
        Place(w.m.Ball, c.ball, 100);
        EXPECT_EQ(w.m.PlayerWithBall(0), c.holder) << c.ball.y;
    }
    Place(m.Ball, Vector(10, 0), 100, 0.4f);
    EXPECT_EQ(m.PlayerWithBall(0), 0) << "an unknown ball is nobody's";
}

// Thousands of sightings, numbered and not, of both teams and for both
// sides: after every update the lists hold the whole pool exactly once and
// no two held players share a side and a number.
TEST(PlayerSlotsRandomTest, ListsAlwaysHoldThePoolOnce)
{
    // The whole run is repeated with me on each side, so the side-dependent list handling is
    // tested both ways.
    for (char mySide : {'l', 'r'}) {
        PerceivedWorld w(mySide, 5);
        const char theirSide = w.m.TheirSide;
        // A fixed seed, so a failing cycle repeats on every run.
        std::mt19937 random(20261215);
        std::uniform_real_distribution<float> distance(1, 40);
        std::uniform_real_distribution<float> direction(-45, 45);
        std::uniform_int_distribution<int> number(1, 11);
        std::uniform_int_distribution<int> kind(0, 9);
        int sightings = 0;
        TraceCapture trace;

        for (int cycle = 1; cycle <= 600; ++cycle) {
            w.Now(cycle);
            // My x cycles through -10 to 9 and my body through -180 to 179, so the same relative
            // sightings land at changing global places.
            w.Me(Vector(static_cast<float>(cycle % 20) - 10, 0), cycle, static_cast<float>(cycle % 360) - 180);
            // kind runs from 0 to 9, so about eight cycles in ten bring a sight, each with 1 to 10
            // sightings.
            const bool sight = kind(random) < 8;
            if (sight) {
                w.Sight(cycle);
                const Time t(cycle, 0);
                const int count = 1 + kind(random);
                for (int i = 0; i < count; ++i, ++sightings) {
                    // Numbers 1 to 6 out of 11 pick my side.
                    const char side = number(random) <= 6 ? mySide : theirSide;
                    const float d = distance(random);
                    const float a = direction(random);
                    switch (kind(random)) {
                    case 0: w.m.SeeTeamlessPlayer(d, a, t); break;
                    case 1:
                    case 2: w.m.SeeUnknownPlayer(side, d, a, t); break;
                    default: {
                        const int n = number(random);
                        if (side == mySide && n == 5)
                            break;
                        // One numbered sighting in ten also carries the extra values passed to
                        // SeePlayerChange.
                        if (kind(random) == 0)
                            w.m.SeePlayerChange(side, n, d, a, 0.1f, 0.2f, 10, 20, t);
                        else
                            w.m.SeePlayer(side, n, d, a, t);
                    }
                    }
                }
            } else {
                w.NoSight();
            }

            w.m.UpdatePlayers(Time(cycle, 0));
            // ASSERT ends this side's run at the first cycle whose lists do not sum to the pool.
            ASSERT_EQ(w.m.TeammateCount + w.m.OpponentCount + w.m.TeamlessCount + w.m.FreeCount, w.m.PoolSize())
                << mySide << " cycle " << cycle;
            ASSERT_LE(w.m.TeammateCount, 10);
            ASSERT_LE(w.m.OpponentCount, 11);

            std::multiset<const PlayerObject*> listed;
            std::set<std::pair<char, int>> numbered;
            // walk records every listed object; for held lists it also checks a valid position and
            // that side and number pairs are unique and never mine.
            auto walk = [&](PlayerObject* const* list, int n, bool held) {
                for (int i = 0; i < n; ++i) {
                    listed.insert(list[i]);
                    if (!held)
                        continue;
                    ASSERT_GT(list[i]->pos_valid(), 0);
                    if (list[i]->unum == 0)
                        continue;
                    const auto key = std::make_pair(list[i]->side, list[i]->unum);
                    ASSERT_TRUE(numbered.insert(key).second)
                        << mySide << " cycle " << cycle << ": two " << key.first << " " << key.second;
                    ASSERT_FALSE(key.first == mySide && key.second == 5);
                }
            };
            walk(w.m.Teammates, w.m.TeammateCount, true);
            walk(w.m.Opponents, w.m.OpponentCount, true);
            walk(w.m.TeamlessPlayers, w.m.TeamlessCount, true);
            walk(w.m.FreePlayers, w.m.FreeCount, false);
            // The size check together with one count per pool object means every object is listed
            // exactly once.
            ASSERT_EQ(listed.size(), static_cast<size_t>(w.m.PoolSize()));
            for (const PlayerObject& p : w.m.Players)
                ASSERT_EQ(listed.count(&p), 1u);
        }
        // Makes sure the random draws produced enough sightings for the run to test much.
        EXPECT_GT(sightings, 2000);
        EXPECT_FALSE(trace.Contains("doesn't add up")) << mySide;
    }
}

} // namespace
