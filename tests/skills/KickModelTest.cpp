/*
 * Tests the kick model against fixed worlds and against one recorded server game. The helper tests
 * pin angle normalisation and the clamp. The rate tests fix how the ball's place around my body
 * scales a kick. The KickForVelocity tests check two things: a reachable velocity is met exactly,
 * and an unreachable one spends the kick cancelling motion across the wanted direction. The
 * execution tests check how a KickCommand's stamp and kind decide what reaches Memory's queues,
 * and the last fixture replays a recorded kick-off and compares the predicted ball with the
 * server's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "skills/KickCommand.h"
#include "skills/KickModel.h"
#include "support/RecordedTrace.h"
#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"
#include "worldmodel/MessageParser.h"
#include "worldmodel/ParserTestSupport.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// The cycle of every KickWorld test; command stamps and validity are checked against it.
constexpr int kNow = 10;

// I stand at the origin, still and localised, in play on; the ball is placed
// by each test relative to me.
struct KickWorld : ::testing::Test {
    PerceivedWorld w;
    // Alias of the fixture world's Memory, which the kick functions read and write.
    Memory& m = w.m;

    void SetUp() override
    {
        w.Now(kNow);
        w.Me(Vector(0, 0), kNow, 0);
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
    }

    // The ball's distance from my centre when it touches my body.
    float Touching() const { return m.MyPlayerSize() + m.ball_size; }

    void Ball(const Vector& position) { PerceivedWorld::Place(m.Ball, position, kNow); }
    // A velocity confidence below full marks the stored velocity as not valid;
    // ABallWithoutValidVelocityIsTakenAsLyingStill passes 0.1 so that the kick is sized as if the
    // ball lay still.
    void BallMoving(const Vector& position, const Vector& velocity, float velConf = 1)
    {
        Ball(position);
        PerceivedWorld::Move(m.Ball, velocity, kNow, velConf);
    }

    // The ball's velocity right after the command's kick, by the kick model.
    Vector AfterKick(const KickCommand& cmd) const
    {
        // Mirrors one kick step: the rate at the ball's position times power times
        // kick_power_rate, aimed at body angle plus the command's body-relative angle, added to
        // the ball's current velocity.
        const float rate = EffectiveKickRate(m.Ball.pos);
        return m.Ball.vel + VectorFromPolar(rate * cmd.Power() * m.kick_power_rate, m.MyBodyAng() + cmd.Angle());
    }
};

// ---- angles and the clamp ---------------------------------------------------

TEST(KickAngleHelpers, NormalizeAngle360AndAbsAngleDifference)
{
    // NormalizeAngle360 maps into [0, 360] but keeps 360 itself while folding -360 to 0; 725 gives
    // 5 and -730 gives 350.
    const struct {
        float in, out;
    } normalized[] = {{360, 360}, {-360, 0}, {0, 0}, {725, 5}, {-10, 350}, {-730, 350}, {180, 180}};
    for (const auto& c : normalized)
        EXPECT_FLOAT_EQ(NormalizeAngle360(c.in), c.out) << c.in;

    // AbsAngleDifference takes the shorter way round, so it never exceeds 180: 350 against 10 is
    // 20, 45 against 405 is 0, and -179 against 179 is 2.
    const struct {
        float a, b, out;
    } differences[] = {{350, 10, 20}, {10, 350, 20}, {0, 180, 180}, {-90, 90, 180}, {45, 405, 0}, {190, -170, 0},
                       {-179, 179, 2}};
    for (const auto& c : differences)
        EXPECT_FLOAT_EQ(AbsAngleDifference(c.a, c.b), c.out) << c.a << " vs " << c.b;
}

// Huge finite inputs must land in [0, 360] and return; the test only finishes if normalisation
// does not stall on them.
TEST(KickAngleHelpers, HugeOrNonFiniteAnglesDoNotStall)
{
    const float huge = NormalizeAngle360(1e30f);
    EXPECT_GE(huge, 0);
    EXPECT_LE(huge, 360);
    const float negative = NormalizeAngle360(-3e9f);
    EXPECT_GE(negative, 0);
    EXPECT_LE(negative, 360);
    // Nothing sensible comes of these, but the call returns.
    NormalizeAngle360(std::numeric_limits<float>::infinity());
    NormalizeAngle360(std::numeric_limits<float>::quiet_NaN());
    AbsAngleDifference(-std::numeric_limits<float>::infinity(), 0);
}

// Values outside [low, high] are overwritten with the nearer bound, and values inside are left
// alone.
TEST(KickAngleHelpers, ClampInPlace)
{
    const struct {
        float in, low, high, out;
    } cases[] = {{5, 0, 10, 5}, {-5, 0, 10, 0}, {15, 0, 10, 10}, {150, -100, 100, 100}, {-150, -100, 100, -100}};
    for (const auto& c : cases) {
        float value = c.in;
        ClampInPlace(value, c.low, c.high);
        EXPECT_FLOAT_EQ(value, c.out) << c.in;
    }
}

// ---- the effective kick rate ------------------------------------------------

TEST_F(KickWorld, EffectiveKickRateByDistanceAndDirection)
{
    // t is the centre distance at which the ball touches my body, and edge is the farthest
    // distance at which it is still kickable.
    const float t = Touching();
    const float edge = t + m.MyKickableMargin();
    // In these cases the share falls by a quarter for a ball straight behind and by a quarter at
    // the far edge of the margin. Behind at the edge gives 1 - 0.25 - 0.25 = 0.5, and beside or
    // half way out gives 0.875. The share is held in [0, 1] at both extremes.
    const struct {
        Vector ball;
        float body, rate;
    } cases[] = {
        {Vector(t, 0), 0, 1},                           // straight ahead, touching
        {Vector(-edge, 0), 0, 0.5f},                    // straight behind, at the outer edge
        {Vector(0, t), 0, 0.875f},                      // beside me, touching
        {Vector(0, t), 90, 1},                          // the same ball, body turned to it
        {Vector(t + m.MyKickableMargin() / 2, 0), 0, 0.875f},  // ahead, half way out
        {Vector(5, 0), 0, 0},                           // far away: nothing, not a negative share
        {Vector(-3, 0), 0, 0},                          // far behind
        {Vector(0.1f, 0), 0, 1},                        // overlapping my body: no more than the whole kick
    };
    for (const auto& c : cases) {
        // Direction is measured from the body, so turning to 90 puts the ball at (0, t) straight
        // ahead and raises its rate to 1.
        m.OwnBodyAngle = c.body;
        EXPECT_NEAR(EffectiveKickRate(c.ball), c.rate, 1e-5) << c.ball << " body " << c.body;
    }
}

// PowerAtKickRate divides the nominal power by the rate, so 40 at rate 0.5 becomes 80. At rate 0
// it answers the maximum, 100, instead of dividing by zero, and nominal 0 stays 0.
TEST_F(KickWorld, PowerAtKickRateIsNeverNegativeOrUnbounded)
{
    const float t = Touching();
    const float edge = t + m.MyKickableMargin();
    const struct {
        float nominal;
        Vector ball;
        float power;
    } cases[] = {
        {40, Vector(t, 0), 40},
        {40, Vector(-edge, 0), 80},
        {40, Vector(5, 0), 100},  // far ball: the strongest kick, not a division by zero
        {0, Vector(5, 0), 0},
    };
    for (const auto& c : cases) {
        const float power = PowerAtKickRate(c.nominal, c.ball);
        EXPECT_TRUE(std::isfinite(power));
        EXPECT_NEAR(power, c.power, 1e-3) << c.nominal << " at " << c.ball;
    }
}

// ---- KickForVelocity ----------------------------------------------------------

TEST_F(KickWorld, ABallWithoutValidVelocityIsTakenAsLyingStill)
{
    // Body at 20 with the ball straight ahead and touching gives rate 1, so the power is just
    // speed over kick_power_rate.
    m.OwnBodyAngle = 20;
    BallMoving(Vector(Touching(), 0).Rotate(20), Vector(0.5f, 0.5f), 0.1f);
    KickCommand cmd;
    const float speed = KickForVelocity(1.0f, 30, cmd);
    EXPECT_EQ(cmd.Kind(), CMD_kick);
    EXPECT_NEAR(cmd.Power(), 1.0f / m.kick_power_rate, 1e-3);
    // The command angle stays relative to the body: it is 30, not the absolute 50.
    EXPECT_NEAR(cmd.Angle(), 30, 1e-3);
    // The answer still adds the stored velocity.
    EXPECT_NEAR(speed, (Vector(0.5f, 0.5f) + VectorFromPolar(1, 50)).Length(), 1e-4);
}

// Each case asks for a speed one kick can give. The kicked ball must match in length and in
// absolute direction body + direction, with power in [0, maxpower].
TEST_F(KickWorld, AWantedVelocityWithinReachIsMetExactly)
{
    const struct {
        Vector ball, velocity;
        float body, speed, direction;
    } cases[] = {
        {Vector(0.5f, 0.1f), Vector(0.3f, -0.2f), 30, 1.5f, 45},
        {Vector(-0.4f, 0.3f), Vector(-0.6f, 0.4f), -120, 1.2f, 170},
        {Vector(0.4f, 0), Vector(0, 0), 0, 0.5f, -90},
    };
    for (const auto& c : cases) {
        m.OwnBodyAngle = c.body;
        BallMoving(c.ball, c.velocity);
        KickCommand cmd;
        const float speed = KickForVelocity(c.speed, c.direction, cmd);
        EXPECT_NEAR(speed, c.speed, 1e-4);
        EXPECT_GE(cmd.Power(), 0);
        EXPECT_LE(cmd.Power(), m.maxpower);
        const Vector after = AfterKick(cmd);
        EXPECT_NEAR(after.Length(), c.speed, 1e-4);
        // The wanted direction is relative to the body, so after normalisation the kicked
        // velocity's absolute direction must equal body + direction.
        EXPECT_NEAR(GetNormalizeAngleDeg(after.Direction() - (c.body + c.direction)), 0, 0.01) << c.ball;
    }
}

// Speed 4 is beyond one kick, so power is full. The angle is chosen so that no sideways motion is
// left relative to the wanted direction, and the forward part left over is what the function
// returns.
TEST_F(KickWorld, OutOfReachTheFullKickCancelsTheMotionAcrossTheWantedDirection)
{
    // Ball ahead and touching: rate 1, the largest change is 2.7 per kick.
    const struct {
        Vector velocity;
        float body, direction;
    } cases[] = {
        {Vector(0, 0.8f), 0, 0},
        {Vector(0.5f, -1.2f), 40, -60},
        {Vector(-1.0f, 0.3f), -90, 10},
    };
    for (const auto& c : cases) {
        m.OwnBodyAngle = c.body;
        // The ball lies straight along the body and touching, giving rate 1 whatever the body
        // angle.
        BallMoving(VectorFromPolar(Touching(), c.body), c.velocity);
        KickCommand cmd;
        const float speed = KickForVelocity(4.0f, c.direction, cmd);
        EXPECT_FLOAT_EQ(cmd.Power(), m.maxpower);
        // Rotating by minus the absolute wanted direction puts that direction on +x, so y is the
        // motion still running across it.
        const Vector along = AfterKick(cmd).Rotate(-(c.body + c.direction));
        EXPECT_NEAR(along.y, 0, 1e-4) << c.velocity;
        EXPECT_GT(along.x, 0);
        EXPECT_NEAR(speed, along.x, 1e-4);
        EXPECT_LT(speed, 4.0f);
    }
}

// Motion along the wanted direction needs no cancelling, so full power goes along wanted minus
// current velocity. The body is at 0 here, so the body-relative command angle equals that vector's
// direction.
TEST_F(KickWorld, OutOfReachAlongTheBallsMotionThePowerIsClampedInTheNeededDirection)
{
    const struct {
        Vector velocity;
        float direction;
    } cases[] = {
        {Vector(1.0f, 0.01f), 0},       // under 2 degrees off the wanted direction
        {Vector(0.0005f, 0.0005f), 90},  // too slow to count as moving
        {Vector(0.4f, 0.4f), 45},       // exactly along it
    };
    for (const auto& c : cases) {
        BallMoving(Vector(Touching(), 0), c.velocity);
        KickCommand cmd;
        KickForVelocity(5.0f, c.direction, cmd);
        EXPECT_FLOAT_EQ(cmd.Power(), m.maxpower);
        const Vector need = VectorFromPolar(5.0f, c.direction) - c.velocity;
        EXPECT_NEAR(cmd.Angle(), need.Direction(), 1e-3) << c.velocity;
    }
}

// At rate 0.5, a cross motion of 3, or even 1.36, exceeds what one kick can change. The whole kick
// therefore goes square against it: -90 for motion toward +y and 90 toward -y.
TEST_F(KickWorld, MotionAcrossBeyondOneKickTurnsTheKickSquareToTheWantedDirection)
{
    // Half-rate ball: one kick changes the velocity by at most 1.35.
    const struct {
        float across, kickAngle;
    } cases[] = {{3.0f, -90}, {-3.0f, 90}, {1.36f, -90}};
    for (const auto& c : cases) {
        // The ball is straight behind at the outer edge of the kickable area, where the rate test
        // gives 0.5.
        BallMoving(Vector(-(Touching() + m.MyKickableMargin()), 0), Vector(0.2f, c.across));
        KickCommand cmd;
        KickForVelocity(3.0f, 0, cmd);
        EXPECT_FLOAT_EQ(cmd.Power(), m.maxpower);
        EXPECT_NEAR(cmd.Angle(), c.kickAngle, 0.01) << c.across;
    }
}

// Beyond reach the share is 0, so no power changes the ball. The command must still be finite and
// in range, and the returned speed is just the current speed, even with velocity confidence 0.
TEST_F(KickWorld, AFarBallGivesABoundedFiniteKick)
{
    const struct {
        Vector ball, velocity;
        float velConf;
    } cases[] = {
        {Vector(5, 0), Vector(0, 0), 1},
        {Vector(-4, 1), Vector(0.2f, 0.9f), 1},  // moving across: the correction cannot work without a kick
        {Vector(0, 4), Vector(0.3f, 0), 0},
        {Vector(Touching() + 4 * m.MyKickableMargin(), 0), Vector(0.2f, 0.9f), 1},  // where the share reaches 0
    };
    for (const auto& c : cases) {
        BallMoving(c.ball, c.velocity, c.velConf);
        KickCommand cmd;
        const float speed = KickForVelocity(2.0f, 30, cmd);
        EXPECT_TRUE(std::isfinite(cmd.Power()) && std::isfinite(cmd.Angle())) << c.ball;
        EXPECT_GE(cmd.Power(), 0) << c.ball;
        EXPECT_LE(cmd.Power(), m.maxpower) << c.ball;
        EXPECT_NEAR(speed, c.velocity.Length(), 1e-5) << "no kick moves a ball out of reach";
    }
}

TEST_F(KickWorld, AddMyVelocityKeepsTheMotionRelativeToMe)
{
    const struct {
        Vector myVel;
        float body, speed, direction, outSpeed, outDirection;
    } cases[] = {
        {Vector(0.4f, 0), 90, 0, 0, 0.4f, -90},
        {Vector(0.4f, 0), 90, 1.0f, 0, std::sqrt(1.16f), 68.19859f - 90},
        {Vector(-0.5f, -0.1f), 170, 0, 0, std::sqrt(0.26f), -168.69007f - 170},  // not normalised
        {Vector(0, 0), 0, 0.8f, 45, 0.8f, 45},
    };
    for (const auto& c : cases) {
        m.SetMyVelocity(c.myVel, Time(kNow, 0));
        m.OwnBodyAngle = c.body;
        float speed = c.speed;
        float direction = c.direction;
        AddMyVelocity(speed, direction);
        EXPECT_NEAR(speed, c.outSpeed, 1e-4) << c.myVel;
        EXPECT_NEAR(direction, c.outDirection, 1e-3) << c.myVel;
    }
}

// KickNoise scales kick_rand by power over maxpower: 50 gives half of it and maxpower gives all of
// it.
TEST_F(KickWorld, KickNoiseScalesWithThePower)
{
    const float rand = m.MyPlayerTypeRecord().kick_rand;
    EXPECT_FLOAT_EQ(KickNoise(50), rand * 0.5f);
    EXPECT_FLOAT_EQ(KickNoise(m.maxpower), rand);
}

// ---- the command record and its execution ---------------------------------

TEST_F(KickWorld, ACommandCountsOnlyInTheCycleOfItsStamp)
{
    // A default record has stamp (-1, 0) and no main command, so it is invalid in every cycle.
    KickCommand cmd;
    EXPECT_FALSE(cmd.IsValid()) << "a fresh record";
    EXPECT_EQ(cmd.stamp, Time(-1, 0));

    // By IsValidAt below, each setter stamps the current time. A neck turn rides beside any main
    // command, and a later main setter replaces the earlier one while keeping the neck turn.
    cmd.SetTurnNeck(20);
    EXPECT_FALSE(cmd.IsValid()) << "a neck turn alone is no command";
    cmd.SetKick(40, 10);
    EXPECT_TRUE(cmd.IsValid());
    EXPECT_TRUE(cmd.HasTurnNeck());
    cmd.SetTurn(-30);
    EXPECT_EQ(cmd.Kind(), CMD_turn) << "the turn replaces the kick";
    EXPECT_FLOAT_EQ(cmd.Angle(), -30);
    cmd.SetTurnNeck(15);
    EXPECT_EQ(cmd.Kind(), CMD_turn);
    EXPECT_FLOAT_EQ(cmd.NeckAngle(), 15);

    // Validity is equality with the stamp in both the cycle and the stopped-clock step.
    EXPECT_TRUE(cmd.IsValidAt(Time(kNow, 0)));
    EXPECT_FALSE(cmd.IsValidAt(Time(kNow, 1))) << "the stopped-clock steps count too";
    EXPECT_FALSE(cmd.IsValidAt(Time(kNow + 1, 0)));
}

// Each main kind is queued as server text with two decimals, and the neck turn goes into the
// separate NeckCommand slot, valid in the current cycle.
TEST_F(KickWorld, ExecuteQueuesTheMainCommandAndTheNeckTurn)
{
    Ball(Vector(Touching(), 0));
    const struct {
        void (*fill)(KickCommand&);
        int type;
        const char* text;
    } cases[] = {
        {[](KickCommand& c) { c.SetKick(40, 10); }, CMD_kick, "(kick 40.00 10.00)"},
        {[](KickCommand& c) { c.SetTurn(30); }, CMD_turn, "(turn 30.00)"},
        {[](KickCommand& c) { c.SetDash(50); }, CMD_dash, "(dash 50.00)"},
    };
    for (const auto& c : cases) {
        // Both slots are cleared per case so each check sees only that case's queueing.
        m.CurrentCommand->type = CMD_none;
        m.NeckCommand.type = CMD_none;
        KickCommand cmd;
        c.fill(cmd);
        cmd.SetTurnNeck(20);
        EXPECT_TRUE(ExecuteKickCommand(cmd));
        EXPECT_EQ(m.CurrentCommand->type, c.type);
        EXPECT_STREQ(m.CurrentCommand->text, c.text);
        EXPECT_TRUE(m.NeckCommand.ValidAt(m.CurrentTime));
        EXPECT_STREQ(m.NeckCommand.text, "(turn_neck 20.00)");
    }
}

TEST_F(KickWorld, ExecuteRefusesStaleAndUnknownCommands)
{
    Ball(Vector(Touching(), 0));
    TraceCapture capture;

    // The record is stamped at kNow and the clock then moves one cycle on, so it is stale.
    KickCommand stale;
    stale.SetKick(40, 0);
    stale.SetTurnNeck(20);
    w.Now(kNow + 1);
    EXPECT_FALSE(ExecuteKickCommand(stale));
    EXPECT_TRUE(capture.Contains("ExecuteKickCommand- command is not valid"));
    EXPECT_EQ(m.CurrentCommand->type, CMD_none);
    EXPECT_FALSE(m.NeckCommand.Valid()) << "not even the neck turn";

    KickCommand unknown;
    // Setting kind and stamp directly builds a valid record of a kind Execute has no branch for.
    unknown.kind = CMD_catch;
    unknown.stamp = m.CurrentTime;
    EXPECT_FALSE(ExecuteKickCommand(unknown));
    EXPECT_TRUE(capture.Contains("ExecuteKickCommand- unimplemented command type!"));
    EXPECT_EQ(m.CurrentCommand->type, CMD_none);

    // With a neck turn the neck still turns.
    unknown.SetTurnNeck(-25);
    // An unhandled main kind with a neck turn still answers true, having queued only the neck
    // turn.
    EXPECT_TRUE(ExecuteKickCommand(unknown));
    EXPECT_EQ(m.CurrentCommand->type, CMD_none);
    EXPECT_STREQ(m.NeckCommand.text, "(turn_neck -25.00)");
}

// Before kick-off the kick queues nothing, yet Execute answers true: the answer reflects a valid
// record, not a filled queue.
TEST_F(KickWorld, ExecuteAnswersTrueEvenWhenTheCommandOperationQueuesNothing)
{
    Ball(Vector(Touching(), 0));
    m.CurrentPlayMode = PM_BeforeKickOff;
    KickCommand cmd;
    cmd.SetKick(40, 0);
    EXPECT_TRUE(ExecuteKickCommand(cmd));
    EXPECT_EQ(m.CurrentCommand->type, CMD_none);
}

// ---- against the real server --------------------------------------------------

struct TruthPlayer {
    char side = '?';
    int unum = 0;
    Vector pos, vel;
    float body = 0;
};

struct TruthCycle {
    int cycle = -1;
    Vector ballPos, ballVel;
    std::vector<TruthPlayer> players;

    // A linear search that returns nullptr when no player has that side and number.
    const TruthPlayer* Player(char side, int unum) const
    {
        for (const TruthPlayer& p : players)
            if (p.side == side && p.unum == unum)
                return &p;
        return nullptr;
    }
};

// "CYCLE STEP PLAYMODE b BX BY BVX BVY" then per player
// "p SIDE UNUM TYPE STATE X Y VX VY BODY NECK STAMINA EFFORT".
std::vector<TruthCycle> ReadTruth(const std::string& file)
{
    std::vector<TruthCycle> cycles;
    // QV_TEST_DATA gives the directory holding the server traces.
    std::ifstream in(std::string(QV_TEST_DATA) + "/server-traces/" + file);
    EXPECT_TRUE(in.good()) << file;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # are skipped.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        TruthCycle c;
        int step = 0;
        std::string mode, tag;
        // The step and mode fields are read only to move past them.
        fields >> c.cycle >> step >> mode >> tag >> c.ballPos.x >> c.ballPos.y >> c.ballVel.x >> c.ballVel.y;
        EXPECT_EQ(tag, "b") << line;
        // These player fields are read only to advance the stream.
        std::string type, state, neck, stamina, effort;
        TruthPlayer p;
        // The loop ends on the first field that fails to read, which at the end of the line is the
        // normal finish.
        while (fields >> tag >> p.side >> p.unum >> type >> state >> p.pos.x >> p.pos.y >> p.vel.x >> p.vel.y >>
               p.body >> neck >> stamina >> effort)
            c.players.push_back(p);
        // A failure before end of line means a player record broke off partway, and the line is
        // reported.
        EXPECT_FALSE(fields.fail() && !fields.eof()) << line;
        cycles.push_back(c);
    }
    return cycles;
}

// The kicker's conversation, into the world of Mem, up to its kick-off kick:
// parameters, types and the referee's call; answers the kick it sent then.
std::string ReplayUpToTheKick()
{
    std::vector<TraceLine> lines;
    std::string error;
    EXPECT_TRUE(ReadTrace(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt", lines, error)) << error;
    // Sounds count only after a first decision, which the timer would make.
    Mem->LastDecisionTime = Time(0, 1);
    bool kickOff = false;
    for (const TraceLine& line : lines) {
        // Incoming server lines other than the init reply are parsed into Mem. Once the referee's
        // kick-off call has been heard, the first outgoing kick is returned as sent, or an empty
        // string if none follows.
        if (line.direction == '<' && line.text.rfind("(init", 0) != 0) {
            Parse(*Mem, line.text.c_str());
            kickOff = kickOff || line.text == "(hear 0 referee kick_off_l)";
        } else if (line.direction == '>' && kickOff && line.text.rfind("(kick", 0) == 0) {
            return line.text;
        }
    }
    return "";
}

struct KickModelServerTrace : ::testing::Test {
    // The fixture owns the Memory, and the global Mem points at it only between SetUp and
    // TearDown.
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    Memory& m = *memory;

    void SetUp() override
    {
        // The parser and the kick functions use the global Mem, so it must point here before
        // anything is parsed.
        Mem = &m;
        SetHeardTeamText(&m);
        ResetMessageParser();
        SetUpPlayer(m, 'l', 2, "Alpha");
    }
    // Cleared so that no later test reaches this Memory after the fixture destroys it.
    void TearDown() override { Mem = nullptr; }
};

TEST_F(KickModelServerTrace, TheKickOffKickPredictsTheBallOfTheNextCycle)
{
    const std::string sent = ReplayUpToTheKick();
    ASSERT_EQ(sent, "(kick 40 0)");
    // substr(6) skips "(kick ", leaving "40 0)", which is read as power 40 and direction 0.
    std::istringstream kick(sent.substr(6));
    float power = 0, direction = 0;
    kick >> power >> direction;
    ASSERT_FALSE(kick.fail());
    ASSERT_EQ(m.CurrentPlayMode, PM_MyKickOff);
    ASSERT_EQ(m.MyPlayerType(), 1) << "the type the server gave the kicker at kick-off";

    const std::vector<TruthCycle> truth = ReadTruth("v9-normal-truth.txt");
    ASSERT_GE(truth.size(), 2u);
    const TruthCycle& before = truth[0];
    const TruthCycle& after = truth[1];
    // Cycle 0 is the world the kick was decided in, and cycle 1 holds the ball after the server
    // applied it.
    ASSERT_EQ(before.cycle, 0);
    ASSERT_EQ(after.cycle, 1);
    const TruthPlayer* kicker = before.Player('l', 2);
    ASSERT_NE(kicker, nullptr);

    // The world as it really was when the kick was decided (the left side's
    // frame is the server's).
    const Time now = m.CurrentTime;
    m.SetMyPosition(kicker->pos, now);
    m.SetMyVelocity(kicker->vel, now);
    m.OwnBodyAngle = kicker->body;
    PerceivedWorld::Place(m.Ball, before.ballPos, now.cycle);
    PerceivedWorld::Move(m.Ball, before.ballVel, now.cycle);
    // Place and Move take only the cycle, so both stamps are set afterwards to equal CurrentTime,
    // stopped-clock step included.
    m.Ball.pos_time = now;
    m.Ball.vel_time = now;

    // The step adds the kick, moves the ball by it, then decays it.
    const float rate = EffectiveKickRate(before.ballPos);
    const Vector kicked =
        before.ballVel + VectorFromPolar(rate * power * m.kick_power_rate, m.MyBodyAng() + direction);
    const Vector predicted = kicked * m.ball_decay;
    // Speed, velocity and position each agree within 10%. The position check uses the undecayed
    // velocity, since the ball moves by it before decay.
    EXPECT_NEAR(predicted.Length(), after.ballVel.Length(), 0.1f * after.ballVel.Length());
    EXPECT_LT(Vector::Distance(predicted, after.ballVel), 0.1f * after.ballVel.Length());
    EXPECT_LT(Vector::Distance(before.ballPos + kicked, after.ballPos), 0.1f * kicked.Length());

    // The other way round: the velocity the server gave the ball asks for
    // about the kick the player sent.
    const Vector real = after.ballPos - before.ballPos;
    KickCommand cmd;
    // The absolute direction is turned into a body-relative one, as KickForVelocity expects.
    const float speed = KickForVelocity(real.Length(), GetNormalizeAngleDeg(real.Direction() - m.MyBodyAng()), cmd);
    EXPECT_NEAR(speed, real.Length(), 1e-4);
    EXPECT_NEAR(cmd.Power(), power, 0.1f * power);
    EXPECT_NEAR(cmd.Angle(), direction, 2);
    ASSERT_TRUE(ExecuteKickCommand(cmd));
    EXPECT_EQ(m.CurrentCommand->type, CMD_kick);
    // Only the prefix is checked, since the computed power differs slightly from 40.
    EXPECT_EQ(std::string(m.CurrentCommand->text).rfind("(kick ", 0), 0u) << m.CurrentCommand->text;
}

} // namespace
