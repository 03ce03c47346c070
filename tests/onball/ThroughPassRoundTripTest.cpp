#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "onball/Actions.h"
#include "onball/ThroughPassState.h"
#include "onball/ThroughPassTeam.h"
#include "support/TraceCapture.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

// One player of side 'l' in play on, rested, with his own world model,
// his own view of the team and his own agreement.
struct Player {
    std::unique_ptr<Memory> world = std::make_unique<Memory>();
    Memory& m = *world;
    ThroughPassTeam team;
    ThroughPassState state;

    Player(int number, int cycle)
    {
        Mem = &m;
        SetUpPlayer(m, 'l', number, "Alpha");
        m.ActionInfo::Initialize();
        m.InitSayBuffers();
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = m.stamina_max;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
        m.CurrentTime = Time(cycle, 0);
        m.LastDecisionTime = Time(cycle, 0);
        m.TheirOffsideLineX = 30;
    }

    void Me(const Vector& at)
    {
        m.SetMyPosition(at, m.CurrentTime);
        m.SetMyVelocity(Vector(0, 0), m.CurrentTime);
        m.OwnBodyAngle = 0;
        m.OwnNeckAngle = 0;
    }
    static void Seen(MobileObject& o, const Vector& at, const Time& now)
    {
        o.pos = at;
        o.pos_time = now;
        o.pos_conf = 1;
        o.vel = Vector(0, 0);
        o.vel_time = now;
        o.vel_conf = 1;
    }
    void BallAt(const Vector& at) { Seen(m.Ball, at, m.CurrentTime); }
    void Teammate(int n, const Vector& at) { Seen(*m.GetNewPlayer('l', n), at, m.CurrentTime); }
    // My own things are fresh again in the next cycle.
    void Next()
    {
        m.CurrentTime = Time(m.CurrentTime.cycle + 1, 0);
        m.SetMyPosition(m.OwnPos, m.CurrentTime);
        m.SetMyVelocity(m.OwnVel, m.CurrentTime);
        m.Ball.pos_time = m.CurrentTime;
        m.Ball.vel_time = m.CurrentTime;
    }
    bool Queued(int type) const { return m.CurrentCommand->ValidAt(m.CurrentTime) && m.CurrentCommand->type == type; }
};

// Passer 7 reaches the still ball at (3, 0) first; forward 9 stands free at
// (10, 15) with space ahead of him, below their offside line at x = 30.
struct ThroughPassRoundTrip : ::testing::Test {
    Player passer{7, 20};
    Player receiver{9, 20};

    ThroughPassRoundTrip()
    {
        Act(passer);
        passer.Me(Vector(0, 0));
        passer.BallAt(Vector(3, 0));
        passer.Teammate(9, Vector(10, 15));
        passer.team.estimated = true;
        passer.team.Fastest();

        Act(receiver);
        receiver.Me(Vector(10, 15));
        receiver.BallAt(Vector(3, 0));
        receiver.Teammate(7, Vector(0, 0));
        receiver.team.fastest = 7;
        ResetMessageParser();
        Parse(*Mem, "(score 20 0 0)");  // the first-message step
    }
    ~ThroughPassRoundTrip() override
    {
        SetTeammatePrediction(nullptr);
        SetThroughPassMessages(nullptr);
        SetHeardTeamText(nullptr);
        Mem = nullptr;
    }

    static void Act(Player& p)
    {
        Mem = &p.m;
        SetHeardTeamText(&p.m);
        SetTeammatePrediction(&p.team);
        SetThroughPassMessages(&p.state);
    }
    // The quoted text of this cycle's say command, "" for none.
    static std::string Says(Player& p)
    {
        Act(p);
        if (!p.m.SayNow())
            return "";
        const std::string command = p.m.SayCommandText();
        const size_t open = command.find('"');
        const size_t close = command.rfind('"');
        return command.substr(open + 1, close - open - 1);
    }
    // The hearer's next cycle begins with what the speaker said, through the
    // real hear parser.
    static void Hears(Player& hearer, int speaker, const std::string& said)
    {
        Act(hearer);
        const std::string text = "(hear " + std::to_string(hearer.m.CurrentTime.cycle + 1) + " -30 our " +
                                 std::to_string(speaker) + " \"" + said + "\")";
        std::unique_ptr<char[]> copy(new char[text.size() + 1]);
        std::memcpy(copy.get(), text.c_str(), text.size() + 1);
        hearer.Next();
        Parse(*Mem, copy.get());
    }
};

TEST_F(ThroughPassRoundTrip, BeginAnswerAndTheKickInTheAnswersCycle)
{
    TraceCapture trace;
    // Cycle 20: the passer, a few cycles from the ball, announces the run.
    Act(passer);
    const int toBall = passer.team.FastestTeammateCycles();
    ASSERT_EQ(passer.team.FastestTeammate(), 7);
    ASSERT_TRUE(toBall > 1 && toBall <= 7) << toBall;
    ASSERT_TRUE(passer.state.BeginThroughPass());
    EXPECT_EQ(passer.state.receiver, 9);
    EXPECT_EQ(passer.state.start, Time(20, 0));
    EXPECT_NEAR(passer.state.target.x, 23, 0.01f);  // 13 m straight ahead of him
    EXPECT_NEAR(passer.state.target.y, 15, 0.01f);
    const std::string begin = Says(passer);
    ASSERT_EQ(begin.size(), 9u) << begin;
    EXPECT_STREQ(passer.m.AttentionCommand.text, "(attentionto l 9)");

    // Cycle 21: the receiver hears it, answers with his cycles to the
    // target and runs; the passer has no answer yet and does not kick.
    Hears(receiver, 7, begin);
    ThroughPassState& heard = receiver.state;
    EXPECT_EQ(heard.passer, 7);
    EXPECT_EQ(heard.receiver, 9);
    EXPECT_EQ(heard.start, Time(21, 0));
    EXPECT_NEAR(heard.target.x, 23, 0.05f);
    EXPECT_NEAR(heard.target.y, 15, 0.5f);
    EXPECT_NEAR(heard.ballPoint.x, passer.team.FastestTeammateInterceptPoint().x, 0.05f);
    EXPECT_NEAR(heard.ballPoint.y, passer.team.FastestTeammateInterceptPoint().y, 0.5f);
    EXPECT_EQ(heard.cycles, passer.state.cycles - 1);
    EXPECT_TRUE(heard.IsInThroughPass(9));
    const int cyclesToTarget = receiver.m.PredictedCyclesToPoint(heard.target, receiver.m.maxpower);
    ASSERT_TRUE(heard.GoInThroughPass());
    EXPECT_TRUE(receiver.Queued(CMD_dash));
    EXPECT_EQ(heard.GetThroughPassAttention(), 0);
    const std::string answer = Says(receiver);
    ASSERT_EQ(answer.size(), 6u) << answer;

    Act(passer);
    passer.Next();
    passer.Me(Vector(2.5f, 0));
    passer.BallAt(Vector(3, 0));
    EXPECT_FALSE(passer.state.KickInThroughPass());

    // Cycle 22: the passer hears the answer and kicks the ball that reaches
    // the target in the cycles the receiver still needs.
    Hears(passer, 9, answer);
    EXPECT_EQ(passer.state.answerTime, Time(22, 0));
    EXPECT_EQ(passer.state.answerCycles, cyclesToTarget - 1);
    EXPECT_TRUE(passer.m.MyPlayer(9)->heard_pos_flag);
    EXPECT_NEAR(passer.m.MyPlayer(9)->heard_pos.x, 10, 0.05f);
    EXPECT_EQ(passer.state.GetThroughPassAttention(), 9);
    passer.BallAt(Vector(3, 0));
    ASSERT_TRUE(passer.state.KickInThroughPass());
    EXPECT_TRUE(passer.Queued(CMD_kick));
    EXPECT_FLOAT_EQ(TheActions.RequestedSpeed(), Vector::Distance(passer.state.target, Vector(3, 0)) /
                                                     passer.m.BallDecaySeriesSum(cyclesToTarget));

    // Past the passer's count and five more cycles the kick is no longer due.
    while (passer.m.CurrentTime.cycle < 20 + passer.state.cycles + 6)
        passer.Next();
    passer.BallAt(Vector(3, 0));
    EXPECT_FALSE(passer.state.KickInThroughPass());
    for (const TraceCapture::Line& line : trace.Lines())
        EXPECT_EQ(line.text.find("MyError"), std::string::npos) << line.text;
}

}  // namespace
