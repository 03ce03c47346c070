/*
 * Tests the formation object: home positions worked out from piecewise formation data and then
 * limited, homes kept per object for one time, refusal of bad numbers and formation types,
 * iteration by role, set-play start points, dash power, player relations, opponent lists, the
 * reference grid, and two positioning parts that share one base. The fixture writes formation type
 * 1 of the process-wide data table directly, places the ball and teammates at cycle 10, and builds
 * fresh Formations objects to read the data back. TearDown resets the team objects so that the
 * hand-written data does not carry over to the next test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "positioning/FormationFileWorld.h"
#include "positioning/Formations.h"
#include "support/TeamObjects.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"
#include "worldmodel/PlayMode.h"

namespace {

using Pieces = std::vector<FracturePoint>;

// Formation type 1, the one a new object uses, filled by hand.
struct FormationsTest : ::testing::Test, PerceivedWorld {
    // A reference into the shared table: a write here changes what every Formations object reads
    // during the test.
    FormationData& data = TheFormationData[1];

    FormationsTest() : PerceivedWorld('l', 5)
    {
        Now(10);
        // With their offside line at x 100, beyond the pitch, no home is pulled back unless a case
        // lowers the line.
        m.TheirOffsideLineX = 100;
    }
    void TearDown() override
    {
        ResetTeamObjects();
    }

    void Player(int n, int role, int side, const Pieces& x, const Pieces& y, float minX = -52.5f, float maxX = 52.5f)
    {
        // Shirt numbers run from 1 to 11, while the data arrays start at index 0.
        const int k = n - 1;
        data.role[k] = role;
        data.side[k] = side;
        data.x_pieces[k] = x;
        data.y_pieces[k] = y;
        data.min_x[k] = minX;
        data.max_x[k] = maxX;
    }
    // A home that does not move with the ball.
    void FixedHome(int n, int role, int side, const Vector& home, float ySlope = 0)
    {
        // A single piece from threshold -100 covers every ball. With slope 0 the home's x is
        // home.x wherever the ball is, and its y is home.y plus ySlope times the ball's y.
        Player(n, role, side, {{-100, home.x, 0}}, {{-100, home.y, ySlope}});
    }
    void Ball(const Vector& at, float conf = 1) { Place(m.Ball, at, m.CurrentTime.cycle, conf); }
    PlayerObject& Teammate(int n, const Vector& at)
    {
        PlayerObject* p = m.GetNewPlayer(m.MySide, n);
        Place(*p, at, m.CurrentTime.cycle);
        return *p;
    }
};

TEST_F(FormationsTest, HomePositionThroughPiecesBandsAndLimits)
{
    // Each piece is {threshold, offset, slope}. The last piece whose threshold the ball's x
    // reaches gives offset plus slope times the ball coordinate. For the ball at (-10, 8), x = -30
    // + 0.5 × -10 = -35 and y = 5 + 0.5 × 8 = 9. The y pieces are also chosen by the ball's x: the
    // ball's y of 8 alone would pass the second threshold.
    const Pieces twoX = {{-52.5f, -30, 0.5f}, {0, -10, 0.2f}};
    const Pieces twoY = {{-52.5f, 5, 0.5f}, {0, -5, 0.25f}};
    const Pieces identity = {{-100, 0, 1}};
    // Cases also show the limits: x is held between minX and maxX (minX wins when the two cross),
    // y is held within ±32, a sweeper stays no further forward than the ball, and a forward's home
    // of 30 on their offside line of 30 becomes 29, while 29.5, short of the line, is kept.
    struct Case {
        const char* name;
        int role;
        Pieces x, y;
        float minX, maxX;
        Vector ball;
        float offsideLine;
        Vector home;
    } cases[] = {
        {"first x piece below the second threshold", PR_Defender, twoX, twoY, -52.5f, 52.5f, {-10, 8}, 100, {-35, 9}},
        {"second piece from its threshold on", PR_Defender, twoX, twoY, -52.5f, 52.5f, {0, 8}, 100, {-10, -3}},
        {"ball below every threshold", PR_Defender, {{-40, -30, 0}}, {{-40, 5, 0}}, -52.5f, 52.5f, {-45, 0}, 100, {0, 0}},
        {"upper x limit", PR_Defender, {{-100, 20, 0}}, identity, -52.5f, 10, {0, 3}, 100, {10, 3}},
        {"lower limit wins over a crossing upper one", PR_Defender, {{-100, 0, 0}}, identity, 5, -5, {0, 0}, 100, {5, 0}},
        {"y 40 becomes 32", PR_Defender, identity, {{-100, 40, 0}}, -52.5f, 52.5f, {0, 0}, 100, {0, 32}},
        {"y -33 becomes -32", PR_Defender, identity, {{-100, -33, 0}}, -52.5f, 52.5f, {0, 0}, 100, {0, -32}},
        {"sweeper not ahead of the ball", PR_Sweeper, {{-100, 0, 0}}, identity, -52.5f, 52.5f, {-20, 0}, 100, {-20, 0}},
        {"defender may be", PR_Defender, {{-100, 0, 0}}, identity, -52.5f, 52.5f, {-20, 0}, 100, {0, 0}},
        {"home on their offside line", PR_Forward, {{-100, 30, 0}}, identity, -52.5f, 52.5f, {0, 0}, 30, {29, 0}},
        {"home short of it", PR_Forward, {{-100, 29.5f, 0}}, identity, -52.5f, 52.5f, {0, 0}, 30, {29.5f, 0}},
        {"given point off the pitch is taken as it is", PR_Forward, identity, identity, -100, 100, {60, 20}, 100,
         {60, 20}},
    };
    for (const Case& c : cases) {
        // The same data row for player 7 is rewritten each round. GetHomePositionForBall keeps
        // nothing, so one object per case is enough.
        Player(7, c.role, PS_Centre, c.x, c.y, c.minX, c.maxX);
        m.TheirOffsideLineX = c.offsideLine;
        EXPECT_EQ(Formations().GetHomePositionForBall(c.ball, 7), c.home) << c.name;
    }
}

TEST_F(FormationsTest, HomePositionOfTheSeenBall)
{
    Player(7, PR_Forward, PS_Centre, {{-100, 0, 1}}, {{-100, 0, 1}}, -100, 100);
    Ball(Vector(60, 40));
    EXPECT_EQ(Formations().GetHomePosition(7), Vector(52.5f, 32));  // the ball moved onto the pitch
    // Confidence 0 marks the ball as unknown, so its place at (30, 10) is ignored.
    Ball(Vector(30, 10), 0);
    EXPECT_EQ(Formations().GetHomePosition(7), Vector(0, 0));  // not known: the centre spot
}

TEST_F(FormationsTest, NearHisHomeInPlayOnAPlayerKeepsHisPlace)
{
    FixedHome(7, PR_Midfielder, PS_Centre, Vector(0, 0));
    FixedHome(5, PR_Midfielder, PS_Centre, Vector(0, 0));
    Ball(Vector(20, 0));
    // 20 m behind the ball along x, 3.5 m count as near.
    PlayerObject& him = Teammate(7, Vector(0, 1));
    Me(Vector(-1, 3.3f), 10);
    TraceCapture trace;
    // In PM_MyKickIn nobody keeps his place, so both players get the formation's home (0, 0).
    for (int mode : {PM_PlayOn, PM_MyKickIn}) {
        m.CurrentPlayMode = mode;
        const bool playOn = mode == PM_PlayOn;
        // A fresh object each round, so a home GetHomePosition kept during the play-on round is
        // not reused in the kick-in round.
        Formations f;
        EXPECT_EQ(f.GetHomePositionForBall(Vector(20, 0), 7), playOn ? Vector(0, 1) : Vector(0, 0));
        EXPECT_EQ(f.GetHomePosition(5), playOn ? Vector(-1, 3.3f) : Vector(0, 0));
        // At (0, 3.6) he is 3.6 m from home, beyond 3.5, so the formation's home returns.
        Place(him, Vector(0, 3.6f), 10);
        EXPECT_EQ(Formations().GetHomePositionForBall(Vector(20, 0), 7), Vector(0, 0));
        // He is moved back for the next mode's round.
        Place(him, Vector(0, 1), 10);
    }
    // Only my own stay is traced.
    EXPECT_EQ(trace.Count("_GetHomePosition:"), 1);
}

TEST_F(FormationsTest, HomeIsKeptForOneTime)
{
    Player(7, PR_Forward, PS_Centre, {{-100, 0, 1}}, {{-100, 0, 0}}, -100, 100);
    Formations f;
    Ball(Vector(10, 0));
    EXPECT_EQ(f.GetHomePosition(7), Vector(10, 0));
    Ball(Vector(20, 0));
    EXPECT_EQ(f.GetHomePosition(7), Vector(10, 0));
    EXPECT_EQ(f.GetHomePositionForBall(Vector(20, 0), 7), Vector(20, 0));  // never kept
    // A time that differs from the stored one only in its second field already counts as new, so
    // the home is worked out again.
    m.CurrentTime = Time(10, 1);
    EXPECT_EQ(f.GetHomePosition(7), Vector(20, 0));
    // Each object keeps its own.
    Ball(Vector(30, 0));
    EXPECT_EQ(Formations().GetHomePosition(7), Vector(30, 0));
    EXPECT_EQ(f.GetHomePosition(7), Vector(20, 0));
}

TEST_F(FormationsTest, NumbersOutsideTheTeamAreRefused)
{
    FixedHome(1, PR_Goalie, PS_Centre, Vector(-50, 0));
    Formations f;
    TraceCapture trace;
    for (int n : {0, 12, -1}) {
        EXPECT_EQ(f.GetHomePosition(n), Vector(0, 0)) << n;
        EXPECT_EQ(f.GetHomePositionForBall(Vector(0, 0), n), Vector(0, 0)) << n;
        EXPECT_EQ(f.GetPlayerRole(n), 0) << n;
        EXPECT_EQ(f.GetPlayerSide(n), 0) << n;
    }
    // GetHomePosition and GetHomePositionForBall trace the same message, so three bad numbers give
    // six lines.
    EXPECT_EQ(trace.Count("Not right number of player in GetHomePosition"), 6);
    EXPECT_EQ(trace.Count("Not right number of player in GetPlayerRole"), 3);
    EXPECT_EQ(trace.Count("Not right number of player in GetPlayerSide"), 3);
    // The refusals leave the data as it was: number 1 still reads as goalie.
    EXPECT_EQ(f.GetPlayerRole(1), PR_Goalie);
}

TEST_F(FormationsTest, FormationTypeChoosesTheData)
{
    FixedHome(5, PR_Defender, PS_Left, Vector(-30, -10));
    // Index 4 is player 5, which is me in this fixture.
    TheFormationData[2].role[4] = PR_Forward;
    TheFormationData[2].side[4] = PS_Right;
    Formations f;
    EXPECT_EQ(f.GetMyRole(), PR_Defender);
    EXPECT_EQ(f.GetMySide(), PS_Left);
    f.SetFormation(2);
    EXPECT_EQ(f.GetMyRole(), PR_Forward);
    EXPECT_EQ(f.GetPlayerSide(5), PS_Right);
    testing::internal::CaptureStderr();
    f.SetFormation(3);
    f.SetFormation(-1);
    // Each refusal is written to standard error with no line end, so the two messages run
    // together.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong formation 3Wrong formation -1");
    // A refused type leaves type 2 in force.
    EXPECT_EQ(f.GetMyRole(), PR_Forward);
    // Type 0 was never read: no pieces and no roles.
    f.SetFormation(0);
    EXPECT_EQ(f.GetMyRole(), 0);
    EXPECT_EQ(f.GetHomePositionForBall(Vector(20, 5), 5), Vector(0, 0));
}

TEST_F(FormationsTest, PlayersWithARoleInAscendingNumbers)
{
    FixedHome(2, PR_Defender, PS_Left, Vector(0, 0));
    FixedHome(3, PR_Sweeper, PS_Centre, Vector(0, 0));
    FixedHome(6, PR_Midfielder, PS_Left, Vector(0, 0));
    FixedHome(11, PR_Forward, PS_Right, Vector(0, 0));
    const Formations f;
    // NextPlayerWithRole moves the cursor itself, and a return of 0 means that no later player
    // matches.
    const auto visit = [&f](int roles, int sides) {
        std::vector<int> found;
        for (int cursor = Formations::RoleIterBegin(); cursor != Formations::RoleIterEnd();) {
            const int n = f.NextPlayerWithRole(cursor, roles, sides);
            if (n == 0)
                break;
            found.push_back(n);
        }
        return found;
    };
    // Roles and sides act as bit masks: a player is returned when his role is in roles and his
    // side is in sides.
    EXPECT_EQ(visit(PR_All, PS_All), (std::vector<int>{2, 3, 6, 11}));
    EXPECT_EQ(visit(PR_Sweeper | PR_Defender, PS_All), (std::vector<int>{2, 3}));
    EXPECT_EQ(visit(PR_All, PS_Left), (std::vector<int>{2, 6}));
    EXPECT_EQ(visit(PR_Goalie, PS_All), std::vector<int>{});

    // From cursor 10 the search finds 11 and leaves the cursor there. From 11 nothing follows,
    // whatever the masks.
    int cursor = 10;
    EXPECT_EQ(f.NextPlayerWithRole(cursor, PR_Forward, PS_All), 11);
    EXPECT_EQ(cursor, 11);
    EXPECT_EQ(f.NextPlayerWithRole(cursor, PR_All, PS_All), 0);
    cursor = 4;
    EXPECT_EQ(f.NextPlayerWithRole(cursor, PR_Goalie, PS_All), 0);
    EXPECT_EQ(cursor, 4);  // left where it was
    // A cursor of -1 finds nobody, even with every role and side allowed.
    cursor = -1;
    EXPECT_EQ(f.NextPlayerWithRole(cursor, PR_All, PS_All), 0);
}

TEST_F(FormationsTest, SetPlayStartPositions)
{
    FixedHome(1, PR_Goalie, PS_Centre, Vector(-50, 0));
    FixedHome(2, PR_Defender, PS_Left, Vector(-30, -15));
    // Player 7's home y is 20 plus half the ball's y, so his start points move toward the ball's
    // flank.
    FixedHome(7, PR_Midfielder, PS_Centre, Vector(0, 20), 0.5f);  // y follows the ball
    FixedHome(9, PR_Forward, PS_Left, Vector(20, -20));
    FixedHome(11, PR_Forward, PS_Right, Vector(25, 20));
    using Method = Vector (Formations::*)(int);
    struct Case {
        const char* name;
        Method method;
        int n;
        Vector ball;
        float offsideLine;
        // The expected start point. Where their offside line is lowered to 24.5 or 24, forward
        // 11's home x of 25 ends 1 m short of it, at 23.5 or 23.
        Vector start;
    } cases[] = {
        {"goalie free kick: midfielder", &Formations::GetMyGoalieFreeKickPosition, 7, {-45, 10}, 100, {-18, 20}},
        {"goalie free kick: defender", &Formations::GetMyGoalieFreeKickPosition, 2, {-45, 10}, 100, {-30, -15}},
        {"goalie free kick: forward", &Formations::GetMyGoalieFreeKickPosition, 9, {-45, 10}, 100, {20, -20}},
        {"our kick-in: midfielder, kept on the pitch", &Formations::GetMyKickInPosition, 7, {10, 34}, 100, {0, 34}},
        {"our kick-in: midfielder, other flank", &Formations::GetMyKickInPosition, 7, {10, -10}, 100, {0, 5}},
        {"our kick-in: forward short of the line", &Formations::GetMyKickInPosition, 11, {10, 34}, 24.5f, {23.5f, 20}},
        {"our corner: forward on the flank", &Formations::GetMyCornerKickPosition, 11, {52.5f, 34}, 100, {25, 15}},
        {"our corner: forward on the other", &Formations::GetMyCornerKickPosition, 9, {52.5f, 34}, 100, {20, -20}},
        {"our corner: forward, left flank", &Formations::GetMyCornerKickPosition, 9, {52.5f, -34}, 100, {20, -15}},
        {"our corner: midfielder", &Formations::GetMyCornerKickPosition, 7, {52.5f, -34}, 100, {0, -7}},
        {"our corner: goalie", &Formations::GetMyCornerKickPosition, 1, {52.5f, -34}, 100, {-45, 0}},
        {"our goal kick: midfielder", &Formations::GetMyGoalieKickPosition, 7, {-47, -5}, 100, {-25, 17.5f}},
        {"our goal kick: defender", &Formations::GetMyGoalieKickPosition, 2, {-47, -5}, 100, {-32, -15}},
        {"our free kick: forward off the ball's lane", &Formations::GetMyFreeKickPosition, 11, {40, 10}, 24, {23, 2}},
        {"our free kick: forward, other side", &Formations::GetMyFreeKickPosition, 9, {40, -10}, 100, {20, -2}},
        {"our free kick: forward far from the ball's lane", &Formations::GetMyFreeKickPosition, 9, {40, 30}, 100,
         {20, -20}},
        {"their free kick: defender in the wall line", &Formations::GetTheirFreeKickPosition, 2, {-40, 5}, 100,
         {-37, -15}},
        {"their free kick: wall line clear of the ball", &Formations::GetTheirFreeKickPosition, 2, {-40, -12}, 100,
         {-37, -7}},
        {"their free kick: midfielder", &Formations::GetTheirFreeKickPosition, 7, {-40, -12}, 100, {0, 14}},
        {"their goal kick", &Formations::GetTheirGoalKickPosition, 7, {47, 10}, 100, {0, 20}},
        {"their corner: midfielder", &Formations::GetTheirCornerKickPosition, 7, {-52.5f, 34}, 100, {-35, 20}},
        {"their corner: defender", &Formations::GetTheirCornerKickPosition, 2, {-52.5f, 34}, 100, {-43, -15}},
        {"their corner: forward", &Formations::GetTheirCornerKickPosition, 11, {-52.5f, 34}, 100, {25, 20}},
        {"their kick-in deep: defender", &Formations::GetTheirKickInPosition, 2, {-50, 34}, 100, {-48, -15}},
        {"their kick-in deep: midfielder", &Formations::GetTheirKickInPosition, 7, {-50, 34}, 100, {-30, 32}},
        {"their kick-in in our half: defender", &Formations::GetTheirKickInPosition, 2, {-10, -34}, 100, {-37, -15}},
        {"their kick-in in our half: midfielder", &Formations::GetTheirKickInPosition, 7, {-10, -34}, 100, {-10, 3}},
        {"their kick-in in theirs: defender", &Formations::GetTheirKickInPosition, 2, {10, -34}, 100, {-30, -15}},
    };
    // Each case places the ball, sets their offside line and calls the method through a member
    // pointer on a fresh object, so no home kept from the last case is reused.
    for (const Case& c : cases) {
        Ball(c.ball);
        m.TheirOffsideLineX = c.offsideLine;
        Formations f;
        EXPECT_EQ((f.*c.method)(c.n), c.start) << c.name;
    }
}

TEST_F(FormationsTest, BaseDashPower)
{
    FixedHome(5, PR_Defender, PS_Centre, Vector(0, 0));
    FixedHome(9, PR_Forward, PS_Centre, Vector(0, 0));
    FixedHome(4, PR_Defender, PS_Centre, Vector(0, 0));
    // Outside play on, the dash powers below are set in terms of this value.
    const float recovery = m.PlayerStaminaIncMax(m.MySide, 5);
    const Formations f;
    m.OwnStamina = 0.89f * m.stamina_max;
    m.CurrentPlayMode = PM_PlayOn;
    // In play on the power is 100, even for a tired back.
    EXPECT_FLOAT_EQ(f.PlayerDashPower(5), 100);
    m.CurrentPlayMode = PM_MyKickIn;
    EXPECT_FLOAT_EQ(f.PlayerDashPower(5), 0.8f * recovery);  // a tired back: me
    EXPECT_FLOAT_EQ(f.PlayerDashPower(4), recovery);         // a teammate's stamina is not known
    m.MyNumber = 9;
    EXPECT_FLOAT_EQ(f.PlayerDashPower(9), recovery);  // a forward
    m.MyNumber = 5;
    m.OwnStamina = 0.9f * m.stamina_max;
    EXPECT_FLOAT_EQ(f.PlayerDashPower(5), recovery);
}

TEST_F(FormationsTest, RelationsOfFieldPlayers)
{
    data.relation[3][7] = 6;  // row: j = 5, column: i = 9
    const Formations f;
    // Relations cover field players only, and number n maps to index n − 2, so (9, 5) reads
    // [3][7]. The swapped pair reads an unset cell.
    EXPECT_EQ(f.PlayerRelation(9, 5), 6);
    EXPECT_EQ(f.PlayerRelation(5, 9), 0);
    for (const auto& [i, j] : std::initializer_list<std::pair<int, int>>{{1, 5}, {9, 1}, {12, 5}, {9, 0}})
        EXPECT_EQ(f.PlayerRelation(i, j), 0) << i << " " << j;
    m.MyGoalieNumber = 5;  // a goalie seen in a field player's shirt
    EXPECT_EQ(f.PlayerRelation(9, 5), 0);
}

TEST_F(FormationsTest, OpponentListsByTheirName)
{
    const Formations f;
    EXPECT_FALSE(f.IsOpponentInFormationList());  // no name yet: nothing decided
    std::snprintf(m.TheirTeamName, sizeof(m.TheirTeamName), "%s", "Team_UvA");
    EXPECT_TRUE(f.IsOpponentInFormationList());
    std::snprintf(m.TheirTeamName, sizeof(m.TheirTeamName), "%s", "Other");
    EXPECT_TRUE(Formations().IsOpponentInFormationList());  // decided once for the process
    EXPECT_FALSE(f.IsOpponentInDefenseList());                // its own cache
    EXPECT_TRUE(f.IsOpponentInTackleList());
}

TEST_F(FormationsTest, ReferenceGrid)
{
    const Formations f;
    struct Case {
        Vector point, corner;
    } cases[] = {
        {{-52.5f, -34}, {-17.5f, -17}}, {{0, 0}, {17.5f, 17}}, {{52.5f, 34}, {52.5f, 34}},
        {{-60, 40}, {-17.5f, 34}},      {{30, -20}, {52.5f, -17}},
    };
    // Each coordinate goes to the upper edge of its band. The x bands end at -17.5, 17.5 and 52.5,
    // and the y bands end at -17, 17 and 34, so (0, 0) gives (17.5, 17). A point off the pitch,
    // like (-60, 40), takes the nearest band.
    for (const Case& c : cases)
        EXPECT_EQ(f.GridPointForPos(c.point), c.corner) << c.point;
}

TEST_F(FormationsTest, TwoFormationPartsOverOneData)
{
    FixedHome(5, PR_Defender, PS_Left, Vector(-30, -10));
    TheFormationData[2].role[4] = PR_Forward;
    // One set of begin positions, with every player at (-20, 5).
    BeginPositionTable.count = 1;
    BeginPositionTable.positions.assign(11, Vector(-20, 5));
    {
        PlayPosition position;
        SetPlay setPlay;
        // Defence and attack support share one positioning part.
        EXPECT_EQ(&static_cast<Positioning&>(static_cast<Defense&>(position)),
                  &static_cast<Positioning&>(static_cast<Offense&>(position)));
        position.SetFormation(2);
        EXPECT_EQ(position.GetMyRole(), PR_Forward);
        // SetPlay still reads type 1, so the formation type belongs to each object and not to the
        // shared data.
        EXPECT_EQ(setPlay.GetMyRole(), PR_Defender);
        // No place has been set for number 5, so the position is (0, 0). His home still comes from
        // the formation data.
        EXPECT_EQ(setPlay.GetTeammatePosition(5), Vector(0, 0));
        EXPECT_EQ(setPlay.GetHomePosition(5), Vector(-30, -10));
    }
    // Neither building nor ending formation objects touches the begin positions.
    EXPECT_EQ(BeginPositionTable.count, 1);
    EXPECT_EQ(GetBeginPosition(), Vector(-20, 5));
}

} // namespace
