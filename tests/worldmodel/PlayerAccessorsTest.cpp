/*
 * Checks the player accessors of the world model against one fixed scene: me at (10, 0) and
 * opponent 7 at (13, 4), so every geometric answer follows from the 3-4-5 triangle between us.
 * Each accessor is asked about me, the held opponent, a number not held and an unknown side, and
 * the trace capture shows which errors each of those reports. Later tests lower confidences to
 * show that held but invalid players still answer from their stored values. A second fixture feeds
 * player_type messages to check the per-type fields and their defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// Counts only trace lines equal to the text in full, so a line that merely contains it is not
// counted; the tests use it where exactly one identical report is expected.
int LinesExactly(const TraceCapture& trace, const std::string& text)
{
    int n = 0;
    for (const TraceCapture::Line& line : trace.Lines())
        n += line.text == text ? 1 : 0;
    return n;
}

// I am number 5 of side 'l' at (10, 0), body 90, neck 30 to the body (120
// global), moving (0.6, 0.8). Opponent 7 stands at (13, 4) moving (0.3, 0.4),
// body 170, neck -160; opponent 9 is not held.
struct PlayerAccessorsTest : ::testing::Test, PerceivedWorld {
    TraceCapture trace;
    // Opponent 7's object, taken from the pool in SetUp and kept so the tests can change his
    // confidences and position later.
    PlayerObject* him = nullptr;

    void SetUp() override
    {
        // Clock, my stamps and his stamps all sit at cycle 100, so nothing has decayed when the
        // accessors are asked.
        Now(100);
        Me(Vector(10, 0), 100, 90);
        // Neck 30 on body 90 gives my global neck direction 120, which the neck-relative rows
        // subtract.
        m.OwnNeckAngle = 30;
        // Velocity (0.6, 0.8) has speed 1 and heading 53.1301, the same heading as his (0.3, 0.4)
        // at half the speed.
        m.SetMyVelocity(Vector(0.6f, 0.8f), Time(100, 0));
        him = m.GetNewPlayer('r', 7);
        // A fatal failure in SetUp skips the test body, so no test runs with a null him.
        ASSERT_NE(him, nullptr);
        Place(*him, Vector(13, 4), 100);
        Move(*him, Vector(0.3f, 0.4f), 100);
        // Body 170 and neck -160 are global angles: the absolute body and neck rows read them back
        // unchanged.
        him->body_ang = 170;
        him->body_conf = 1;
        him->neck_ang = -160;
        him->neck_conf = 1;
        him->tackling = 1;
        // Cleared after setup so that only reports caused by the test body are counted.
        trace.Clear();
    }
};

TEST_F(PlayerAccessorsTest, EveryAccessorForMeAHeldPlayerAndAMissingOne)
{
    using Ask = std::function<Vector(const PositionInfo&, char, int)>;
    // f wraps a float accessor into a Vector with y 0, so every row compares two components the
    // same way; v passes Vector accessors through as they are.
    auto f = [](float (PositionInfo::*get)(char, int) const) -> Ask {
        return [get](const PositionInfo& w, char s, int n) { return Vector((w.*get)(s, n), 0); };
    };
    auto v = [](Vector (PositionInfo::*get)(char, int) const) -> Ask {
        return [get](const PositionInfo& w, char s, int n) { return (w.*get)(s, n); };
    };
    // PlayerTackling gets its own lambda, which puts its answer into x with y 0.
    const Ask tackling = [](const PositionInfo& w, char s, int n) { return Vector(w.PlayerTackling(s, n), 0); };
    // The vector to him, (3, 4), has heading 53.1301; in my neck's frame (120) its angle is
    // -66.8699, with length 5 for his position and 0.5 for his velocity.
    const Vector neckRel5 = VectorFromPolar(5, 53.1301f - 120);
    const Vector neckRelHalf = VectorFromPolar(0.5f, 53.1301f - 120);

    struct Row {
        const char* report;
        Ask ask;
        Vector me;
        Vector held;
        Vector missing;
    };
    // Worked held values: distance sqrt(3² + 4²) = 5; angle from body 53.1301 - 90 = -36.8699; (3,
    // 4) rotated by -90 is (4, -3); his body relative to mine 170 - 90 = 80, to my neck 170 - 120
    // = 50; his neck -160 relative to my body -250, normalised to 110, to my neck -280 to 80, to
    // his own body -330 to 30. A missing player answers 200 for distance, (1000, 1000) for
    // positions, 1000 for X and Y, and 0 otherwise.
    const Row rows[] = {
        {"PlayerDistance:wrong return of GetPlayer", f(&PositionInfo::PlayerDistance), {0, 0}, {5, 0}, {200, 0}},
        {"PlayerAngleFromBody:wrong return of GetPlayer", f(&PositionInfo::PlayerAngleFromBody), {0, 0},
         {-36.8699f, 0}, {0, 0}},
        {"PlayerAngleFromNeck :wrong return of GetPlayer", f(&PositionInfo::PlayerAngleFromNeck), {0, 0},
         {-66.8699f, 0}, {0, 0}},
        {"PlayerAbsolutePosition :wrong return of GetPlayer", v(&PositionInfo::PlayerAbsolutePosition), {10, 0},
         {13, 4}, {1000, 1000}},
        {"PlayerRelativeToBodyPosition :wrong return of GetPlayer", v(&PositionInfo::PlayerRelativeToBodyPosition),
         {0, 0}, {4, -3}, {1000, 1000}},
        {"PlayerRelativeToNeckPosition :wrong return of GetPlayer", v(&PositionInfo::PlayerRelativeToNeckPosition),
         {0, 0}, neckRel5, {1000, 1000}},
        {"PlayerX :wrong return of GetPlayer", f(&PositionInfo::PlayerX), {10, 0}, {13, 0}, {1000, 0}},
        {"PlayerY :wrong return of GetPlayer", f(&PositionInfo::PlayerY), {0, 0}, {4, 0}, {1000, 0}},
        {"PlayerSpeed :wrong return of GetPlayer", f(&PositionInfo::PlayerSpeed), {1, 0}, {0.5f, 0}, {0, 0}},
        {"PlayerRelativeToBodyHeading :wrong return of GetPlayer", f(&PositionInfo::PlayerRelativeToBodyHeading),
         {0, 0}, {-36.8699f, 0}, {0, 0}},
        {"PlayerRelativeToNeckHeading :wrong return of GetPlayer", f(&PositionInfo::PlayerRelativeToNeckHeading),
         {0, 0}, {-66.8699f, 0}, {0, 0}},
        {"PlayerAbsoluteHeading :wrong return of GetPlayer", f(&PositionInfo::PlayerAbsoluteHeading),
         {53.1301f, 0}, {53.1301f, 0}, {0, 0}},
        {"PlayerAbsoluteVelocity :wrong return of GetPlayer", v(&PositionInfo::PlayerAbsoluteVelocity),
         {0.6f, 0.8f}, {0.3f, 0.4f}, {0, 0}},
        // My velocity relative to my body counts as all along it.
        {"PlayerRelativeToBodyVelocity :wrong return of GetPlayer", v(&PositionInfo::PlayerRelativeToBodyVelocity),
         {1, 0}, {0.4f, -0.3f}, {0, 0}},
        {"PlayerRelativeToNeckVelocity:wrong return of GetPlayer", v(&PositionInfo::PlayerRelativeToNeckVelocity),
         {1, 0}, neckRelHalf, {0, 0}},
        {"PlayerRelativeToBodyBodyAngle :wrong return of GetPlayer",
         f(&PositionInfo::PlayerRelativeToBodyBodyAngle), {0, 0}, {80, 0}, {0, 0}},
        {"PlayerRelativeToNeckBodyAngle :wrong return of GetPlayer",
         f(&PositionInfo::PlayerRelativeToNeckBodyAngle), {0, 0}, {50, 0}, {0, 0}},
        {"PlayerRelativeToBodyNeckAnglee :wrong return of GetPlayer",
         f(&PositionInfo::PlayerRelativeToBodyNeckAnglee), {0, 0}, {110, 0}, {0, 0}},
        {"PlayerRelativeToNeckNeckAngle :wrong return of GetPlayer",
         f(&PositionInfo::PlayerRelativeToNeckNeckAngle), {0, 0}, {80, 0}, {0, 0}},
        {"PlayerRelativeNeckAngle :wrong return of GetPlayer", f(&PositionInfo::PlayerRelativeNeckAngle), {0, 0},
         {30, 0}, {0, 0}},
        {"PlayerAbsoluteBodyAngle :wrong return of GetPlayer", f(&PositionInfo::PlayerAbsoluteBodyAngle), {90, 0},
         {170, 0}, {0, 0}},
        {"PlayerTackling :wrong return of GetPlayer", tackling, {0, 0}, {1, 0}, {0, 0}},
        {"PlayerAbsoluteNeckAngle :wrong return of GetPlayer", f(&PositionInfo::PlayerAbsoluteNeckAngle),
         {120, 0}, {-160, 0}, {0, 0}},
    };

    // Each row is asked four ways: me and him must report nothing, the missing number exactly its
    // row's report, and the unknown side two reports in order.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.report);
        trace.Clear();
        const Vector me = row.ask(m, 'l', 5);
        EXPECT_NEAR(me.x, row.me.x, 1e-3);
        EXPECT_NEAR(me.y, row.me.y, 1e-3);
        const Vector held = row.ask(m, 'r', 7);
        EXPECT_NEAR(held.x, row.held.x, 1e-3);
        EXPECT_NEAR(held.y, row.held.y, 1e-3);
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(trace.Lines().empty()) << trace.Lines().front().text;

        // Opponent 9 was never taken from the pool, so this asks for a player that is not held.
        const Vector missing = row.ask(m, 'r', 9);
        EXPECT_EQ(missing.x, row.missing.x);
        EXPECT_EQ(missing.y, row.missing.y);
        EXPECT_EQ(LinesExactly(trace, std::string("MyError: ") + row.report), 1);

        // An unknown side: the slot lookup reports first, then the accessor.
        trace.Clear();
        // Number 5 on side '?' is not taken as me: the answer is the same failure value as for a
        // missing player.
        const Vector unknown = row.ask(m, '?', 5);
        EXPECT_EQ(unknown.x, row.missing.x);
        EXPECT_EQ(unknown.y, row.missing.y);
        ASSERT_EQ(trace.Lines().size(), 2u);
        EXPECT_EQ(trace.Lines()[0].text, "MyError: Can't get a player from an unknown side");
        EXPECT_EQ(trace.Lines()[1].text, std::string("MyError: ") + row.report);
    }
}

TEST_F(PlayerAccessorsTest, HeldButNotValidPassesTheObjectsAnswersOn)
{
    // My position lost: his distance is 0 from the object, not a failure value.
    m.OwnPosConf = 0.3f;
    // With my position conf at 0.3 the distance is reported as not computable, yet 0 comes back
    // rather than the missing player's 200. No wrong-return report appears, because he is held.
    EXPECT_EQ(m.PlayerDistance('r', 7), 0);
    EXPECT_EQ(LinesExactly(trace, "MyError: Can't get_dist 4"), 1);
    EXPECT_EQ(trace.Count("wrong return of GetPlayer"), 0);

    m.OwnPosConf = 1;
    // His own position conf 0.2 makes his position invalid; the accessor still returns the stored
    // (13, 4) and adds one report.
    him->pos_conf = 0.2f;
    trace.Clear();
    const Vector stored = m.PlayerAbsolutePosition('r', 7);
    EXPECT_EQ(stored.x, 13);
    EXPECT_EQ(stored.y, 4);
    EXPECT_EQ(LinesExactly(trace, "MyError: can't get_abs_pos 4"), 1);
}

TEST_F(PlayerAccessorsTest, ValidityTestsAnswerTheConfidence)
{
    m.OwnPosConf = 0.9f;
    m.OwnVelConf = 0.7f;
    m.OwnBodyAngle = 45;  // right after a turn: my body still counts as known with my position
    him->pos_conf = 0.8f;
    him->vel_conf = 0.6f;
    him->body_conf = 0.5f;  // the object's threshold itself counts
    // Neck conf 0.4 is answered as 0 in the neck row, while body 0.5 is answered as itself.
    him->neck_conf = 0.4f;

    struct Row {
        const char* name;
        float (PositionInfo::*test)(char, int) const;
        float me;
        float held;
    };
    // For me, body and neck validity answer my position confidence 0.9, not an angle confidence of
    // their own; a player not held answers 0 in every row.
    const Row rows[] = {
        {"position", &PositionInfo::PlayerPositionValid, 0.9f, 0.8f},
        {"velocity", &PositionInfo::PlayerVelocityValid, 0.7f, 0.6f},
        {"body", &PositionInfo::PlayerBodyAngleValid, 0.9f, 0.5f},
        {"neck", &PositionInfo::PlayerNeckAngleValid, 0.9f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ((m.*row.test)('l', 5), row.me);
        EXPECT_FLOAT_EQ((m.*row.test)('r', 7), row.held);
        EXPECT_EQ((m.*row.test)('r', 9), 0);
    }
    EXPECT_TRUE(trace.Lines().empty()) << "validity tests report nothing of their own";

    m.OwnPosConf = m.min_conf;  // mine only strictly above the threshold
    EXPECT_EQ(m.PlayerBodyAngleValid('l', 5), 0);
}

TEST_F(PlayerAccessorsTest, DistancesFromAPlayerGoOnFromTheStoredPosition)
{
    const Line yAxis(1, 0, 0);  // x = 0
    // From (13, 4): to (13, 0) is 4 (squared 16), to the line x = 0 is 13 (squared 169); from me
    // at (10, 0) to his point is 5.
    EXPECT_FLOAT_EQ(m.PlayerDistanceTo('r', 7, Vector(13, 0)), 4);
    EXPECT_FLOAT_EQ(m.PlayerSquaredDistanceTo('r', 7, Vector(13, 0)), 16);
    EXPECT_FLOAT_EQ(m.PlayerDistanceToLine('r', 7, yAxis), 13);
    EXPECT_FLOAT_EQ(m.PlayerSquaredDistanceToLine('r', 7, yAxis), 169);
    EXPECT_FLOAT_EQ(m.PlayerDistanceTo('l', 5, Vector(13, 4)), 5);
    EXPECT_TRUE(trace.Lines().empty());

    // With his position invalid the distances are still taken from (13, 4), and each call adds one
    // report of its own.
    him->pos_conf = 0.1f;
    EXPECT_FLOAT_EQ(m.PlayerDistanceTo('r', 7, Vector(13, 0)), 4);
    EXPECT_EQ(trace.Count("can't get distance from invalid player"), 1);
    EXPECT_FLOAT_EQ(m.PlayerDistanceToLine('r', 7, yAxis), 13);
    EXPECT_EQ(trace.Count("can't get line distance from invalid player"), 1);

    // Not held: from (1000, 1000).
    EXPECT_FLOAT_EQ(m.PlayerDistanceToLine('r', 9, yAxis), 1000);

    // The ball not known: reported, then its stored position.
    trace.Clear();
    // The ball at (13, 1) with conf 0.1 counts as unknown; from teammate 5, who is me at (10, 0),
    // the distance is sqrt(3² + 1²) = 3.1622777.
    Place(m.Ball, Vector(13, 1), 100, 0.1f);
    EXPECT_FLOAT_EQ(m.TeammateDistanceToBall(5), 3.1622777f);
    EXPECT_EQ(LinesExactly(trace, "MyError: Ball unknown"), 1);
}

TEST_F(PlayerAccessorsTest, ShorthandsAddressTheirOwnSide)
{
    // Teammate 7 and opponent 7 are different objects, so each shorthand must pick its side: the
    // teammate's X is -20, the opponent's 13.
    PlayerObject* mate = m.GetNewPlayer('l', 7);
    ASSERT_NE(mate, nullptr);
    Place(*mate, Vector(-20, 3), 100);
    EXPECT_EQ(m.TeammateX(7), -20);
    EXPECT_EQ(m.OpponentX(7), 13);
    EXPECT_EQ(m.TeammateAbsolutePosition(5).x, 10) << "teammate my number is me";
    EXPECT_FLOAT_EQ(m.OpponentDistance(7), 5);
    // Only the opponent had tackling set in SetUp.
    EXPECT_TRUE(m.OpponentTackling(7));
    EXPECT_FALSE(m.TeammateTackling(7));

    // Opponent 7 is 36.9 degrees right of my body: within the neck's reach.
    EXPECT_TRUE(m.CanSeeOpponentWithNeck(7));
    // From (10, 0) to (10, -5) points at -90 globally, which is 180 from my body at 90.
    Place(*him, Vector(10, -5), 100);  // straight behind me
    EXPECT_FALSE(m.CanSeeOpponentWithNeck(7));
}

TEST_F(PlayerAccessorsTest, PredictionAddsTheAccelerationEachCycle)
{
    // (0.3, 0.4) + (0.1, 0) -> p (13.4, 4.4), v x 0.4 -> (0.26, 0.16) -> p (13.66, 4.56).
    const Vector p = m.PredictOpponentPositionAfterDashes(7, 2, Vector(0.1f, 0));
    EXPECT_NEAR(p.x, 13.66f, 1e-4);
    EXPECT_NEAR(p.y, 4.56f, 1e-4);
    // Opponent 9 is not held, so the prediction gives the same (1000, 1000) as the position
    // accessors.
    const Vector none = m.PredictOpponentPositionAfterDashes(9, 2, Vector(0.1f, 0));
    EXPECT_EQ(none.x, 1000);
    EXPECT_EQ(none.y, 1000);
}

// A plain PerceivedWorld, so every player's type starts at 0 from the fixture's PlayerTypes
// assign.
struct PlayerTypeAccessorsTest : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    // Parses one player_type message with stdout captured and thrown away, so whatever the parser
    // prints stays out of the test output.
    void Type(const char* message)
    {
        ::testing::internal::CaptureStdout();
        m.Parse_Player_Type_message(message);
        ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(PlayerTypeAccessorsTest, FieldsOfEachPlayersTypeWithTheDefaultForTheRest)
{
    // Opponent 7 plays type 2; before any type arrives that is the server's default.
    m.PlayerTypes[m.TeamSize() + 7 - 1] = 2;
    EXPECT_FLOAT_EQ(m.PlayerSpeedMax('r', 7), m.player_speed_max);
    // Kickable area is size plus margin plus 0.085, as the type 2 row spells out; before any type
    // arrives it comes to 1.085.
    EXPECT_NEAR(m.PlayerKickableArea('r', 7), 1.085f, 1e-6);

    Type("(player_type (id 0)(player_speed_max 1.2)(stamina_inc_max 45)(player_decay 0.4)(dash_power_rate 0.006)"
         "(player_size 0.3)(kickable_margin 0.7)(effort_max 1))");
    Type("(player_type (id 2)(player_speed_max 1.1)(stamina_inc_max 40)(player_decay 0.5)(dash_power_rate 0.007)"
         "(player_size 0.35)(kickable_margin 0.8)(effort_max 0.9))");
    trace.Clear();

    struct Row {
        const char* name;
        float (PositionInfo::*field)(char, int) const;
        float type2;
        float type0;
    };
    // Opponent 7 reads type 2 and opponent 6 keeps type 0; numbers 0 and 100 fall back to type 0
    // without a report, as the empty trace after the loop requires.
    const Row rows[] = {
        {"speed max", &PositionInfo::PlayerSpeedMax, 1.1f, 1.2f},
        {"stamina inc", &PositionInfo::PlayerStaminaIncMax, 40, 45},
        {"decay", &PositionInfo::PlayerDecay, 0.5f, 0.4f},
        {"dash power rate", &PositionInfo::PlayerDashPowerRate, 0.007f, 0.006f},
        {"effort max", &PositionInfo::PlayerEffortMax, 0.9f, 1},
        {"size", &PositionInfo::PlayerSize, 0.35f, 0.3f},
        {"kickable margin", &PositionInfo::PlayerKickableMargin, 0.8f, 0.7f},
        {"kickable area", &PositionInfo::PlayerKickableArea, 0.35f + 0.8f + 0.085f, 1.085f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ((m.*row.field)('r', 7), row.type2);
        EXPECT_FLOAT_EQ((m.*row.field)('r', 6), row.type0);
        EXPECT_FLOAT_EQ((m.*row.field)('l', 0), row.type0) << "number 0: the default type";
        EXPECT_FLOAT_EQ((m.*row.field)('r', 100), row.type0) << "number 100: the default type";
    }
    EXPECT_TRUE(trace.Lines().empty());

    // A number that names nobody: reported once by the lookup, answered from type 0.
    EXPECT_FLOAT_EQ(m.PlayerSpeedMax('r', 12), 1.2f);
    EXPECT_EQ(LinesExactly(trace, "MyError: GetPlayerType: wrong value of num 12"), 1);
    EXPECT_EQ(trace.Count("PlayerTypeRecord"), 0);

    // For me: my own type.
    m.PlayerTypes[5 - 1] = 2;
    EXPECT_FLOAT_EQ(m.TeammateDecay(5), 0.5f);
}

TEST_F(PlayerTypeAccessorsTest, ANumberNamingNobodyBeforeAnyTypeArrivesGetsTheServersDefault)
{
    // No type message is parsed in this test, so the answer must come from the server parameter
    // itself, set here to 1.05 to tell it apart.
    m.player_speed_max = 1.05f;
    EXPECT_FLOAT_EQ(m.OpponentSpeedMax(-3), 1.05f);
    EXPECT_EQ(trace.Count("GetPlayerType: wrong value of num -3"), 1);
}

} // namespace
