#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "onball/Actions.h"
#include "onball/ThroughPassState.h"
#include "onball/ThroughPassTeam.h"
#include "skills/InterceptWorld.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// I am number 7 at the origin facing +x, rested, in play on at cycle 100.
struct ThroughPassWorld : InterceptWorld {
    ThroughPassTeam team;
    ScopedProvider<TeammatePrediction> prediction{team};
    ThroughPassState state;

    explicit ThroughPassWorld(int number = 7) : InterceptWorld(number)
    {
        m.InitSayBuffers();
        m.TheirOffsideLineX = 30;
        Ball(Vector(30, -20));
    }

    // An agreement from passer to receiver begun `ago` cycles before now.
    void Agreed(int passer, int receiver, int cycles, int ago, const Vector& target = Vector(20, 10))
    {
        state.passer = passer;
        state.receiver = receiver;
        state.cycles = cycles;
        state.target = target;
        state.start = Time(m.CurrentTime.cycle - ago, 0);
    }

    void BallAtMyFeet() { Ball(m.OwnPos + Vector(0.5f, 0)); }
    bool Queued(int type) const { return m.CurrentCommand->ValidAt(m.CurrentTime) && m.CurrentCommand->type == type; }
    bool BodyCommand() const { return Queued(CMD_dash) || Queued(CMD_turn); }
};

TEST(ThroughPassState, AtStartUpNobodyTakesPartInOne)
{
    ThroughPassWorld w;
    const ThroughPassState fresh;
    EXPECT_EQ(fresh.start, Time(-1, 0));
    EXPECT_EQ(fresh.target, Vector(0, 0));
    EXPECT_EQ(fresh.ballPoint, Vector(0, 0));
    EXPECT_EQ(fresh.answerTime, Time(0, 0));
    EXPECT_EQ(fresh.lastAttempt, Time(0, 0));
    w.team.fastest = 0;
    for (int n = 0; n <= 11; ++n)
        EXPECT_FALSE(w.state.IsInThroughPass(n)) << n;
    EXPECT_FALSE(w.state.GoInThroughPass());
    EXPECT_FALSE(w.BodyCommand());
    EXPECT_EQ(w.state.GetThroughPassAttention(), 0);
    EXPECT_FALSE(w.state.KickInThroughPass());
}

// Every listener keeps what it heard, not only the receiver; a begin to no
// player leaves the agreement as it was.
TEST(ThroughPassState, EveryListenerKeepsTheHeardAgreement)
{
    ThroughPassWorld w;
    std::string text = BeginText(9, Vector(23, 15), Vector(2.5f, -1), 4);
    w.state.RecievedBeginThroughPass(text.data(), 4, w.m.CurrentTime);
    EXPECT_EQ(w.state.passer, 4);
    EXPECT_EQ(w.state.receiver, 9);
    EXPECT_EQ(w.state.start, w.m.CurrentTime);
    EXPECT_NEAR(w.state.target.x, 23, 0.05f);
    EXPECT_NEAR(w.state.target.y, 15, 0.5f);
    EXPECT_NEAR(w.state.ballPoint.x, 2.5f, 0.05f);
    EXPECT_NEAR(w.state.ballPoint.y, -1, 0.5f);
    EXPECT_EQ(w.state.cycles, 4);
    const ThroughPassState heard = w.state;

    for (const int receiver : {0, 12, 73}) {
        TraceCapture trace;
        std::string wrong = BeginText(receiver, Vector(0, 0), Vector(0, 0), 1);
        w.state.RecievedBeginThroughPass(wrong.data(), 5, w.m.CurrentTime + 1);
        EXPECT_TRUE(trace.Contains("MyError: Through pass from 5 to no player")) << receiver;
        EXPECT_EQ(w.state.passer, heard.passer) << receiver;
        EXPECT_EQ(w.state.receiver, heard.receiver) << receiver;
        EXPECT_EQ(w.state.start, heard.start) << receiver;
        EXPECT_EQ(w.state.target, heard.target) << receiver;
    }
    // A character outside the alphabet names no player either.
    char forged[] = "~ABCDEF";
    w.state.RecievedBeginThroughPass(forged, 5, w.m.CurrentTime + 1);
    EXPECT_EQ(w.state.receiver, heard.receiver);
}

TEST(ThroughPassState, WhomToListenTo)
{
    const struct Case {
        const char* name;
        int passer, receiver, cycles, ago;
        int fastest;
        int opponentCycles;
        int attention;
    } cases[] = {
        {"a listener in the hearing cycle: the receiver", 4, 9, 3, 0, 4, 20, 9},
        {"a listener a cycle later: nobody", 4, 9, 3, 1, 4, 20, 0},
        {"the receiver himself", 4, 7, 3, 0, 4, 20, 0},
        {"the passer on the ball within the run", 7, 9, 3, 6, 7, 20, 9},
        {"the passer after the run", 7, 9, 3, 7, 7, 20, 0},
        {"the passer, count 0: two cycles", 7, 9, 0, 2, 7, 20, 9},
        {"the passer, count 0, third cycle", 7, 9, 0, 3, 7, 20, 0},
        {"the passer no longer fastest", 7, 9, 3, 1, 4, 20, 0},
        {"the passer level with an opponent", 7, 9, 3, 1, 7, 3, 0},
    };
    for (const Case& c : cases) {
        ThroughPassWorld w;
        w.team.fastest = c.fastest;
        w.team.opponentCycles = c.opponentCycles;
        w.Agreed(c.passer, c.receiver, c.cycles, c.ago);
        EXPECT_EQ(w.state.GetThroughPassAttention(), c.attention) << c.name;
        w.state.CancelThroughPass();
        EXPECT_EQ(w.state.GetThroughPassAttention(), 0) << c.name << ", cancelled";
    }
}

TEST(ThroughPassState, WhoIsTheReceiverOfARunningPass)
{
    const struct Case {
        const char* name;
        int cycles, ago;
        int fastest;
        bool passerAtBall;  // teammate 4, the passer, stands at the ball
        int asked;
        bool receiver;
    } cases[] = {
        {"passer fastest, last cycle of the run", 3, 6, 4, false, 9, true},
        {"passer fastest, after the run", 3, 7, 4, false, 9, false},
        {"count 0, second cycle", 0, 2, 4, false, 9, true},
        {"count 0, third cycle", 0, 3, 4, false, 9, false},
        {"passer closest to the ball", 3, 1, 6, true, 9, true},
        {"passer neither fastest nor closest", 3, 1, 6, false, 9, false},
        {"another teammate", 3, 1, 4, false, 10, false},
    };
    for (const Case& c : cases) {
        ThroughPassWorld w(5);
        w.Ball(Vector(10, 0));
        w.Held('l', 4, c.passerAtBall ? Vector(10.5f, 0) : Vector(-20, 0));
        w.Held('l', 6, Vector(30, 30));
        w.team.fastest = c.fastest;
        w.Agreed(4, 9, c.cycles, c.ago);
        EXPECT_EQ(w.state.IsInThroughPass(c.asked), c.receiver) << c.name;
        w.state.CancelThroughPass();
        EXPECT_FALSE(w.state.IsInThroughPass(c.asked)) << c.name << ", cancelled";
    }
}

// In the cycle he hears the begin the receiver answers with his cycles to
// the target and his position; then he runs, and at the target faces the ball.
TEST(ThroughPassState, TheReceiverAnswersOnceAndRuns)
{
    ThroughPassWorld w(9);
    w.team.fastest = 4;
    const Vector target(20, 10);
    w.Agreed(4, 9, 5, 0, target);
    const int cyclesToTarget = w.m.PredictedCyclesToPoint(target, w.m.maxpower);

    ASSERT_TRUE(w.state.GoInThroughPass());
    EXPECT_TRUE(w.BodyCommand());
    ASSERT_TRUE(w.m.SayPending);
    SayCursor message(w.m.PendingMessage.data());
    int type = 0, told = 0;
    float x = 0, y = 0, conf = 0;
    message >> type >> told >> TransferXCoor(&x) >> TransferYCoor(&y) >> TransferConf(&conf);
    EXPECT_EQ(type, SMT_ThroughPassAnswer);
    EXPECT_EQ(told, cyclesToTarget - 1);
    EXPECT_NEAR(x, 0, 0.05f);
    EXPECT_NEAR(y, 0, 0.5f);
    EXPECT_GT(conf, 0.9f);
    EXPECT_EQ(w.m.PendingMessage[6], '\0');

    w.m.SayPending = false;
    w.NextCycle();
    EXPECT_TRUE(w.state.GoInThroughPass());
    EXPECT_TRUE(w.BodyCommand());
    EXPECT_FALSE(w.m.SayPending) << "one answer only";

    // At the target: the body turns to the ball behind me.
    w.NextCycle();
    w.MeAt(target);
    w.Ball(Vector(0, 0));
    EXPECT_TRUE(w.state.GoInThroughPass());
    EXPECT_TRUE(w.Queued(CMD_turn));
}

TEST(ThroughPassState, AReceiverAtHalfStaminaCancelsWithoutAnswering)
{
    for (const float share : {0.5f, 0.51f}) {
        ThroughPassWorld w(9);
        w.team.fastest = 4;
        w.Agreed(4, 9, 5, 0);
        w.m.OwnStamina = share * w.m.stamina_max;
        const bool tired = share <= 0.5f;
        EXPECT_EQ(w.state.GoInThroughPass(), !tired) << share;
        EXPECT_EQ(w.m.SayPending, !tired) << share;
        EXPECT_EQ(w.state.start == -1, tired) << share;
    }
}

// The answer is taken from whoever sends it; one from another teammate than
// the receiver is reported.
TEST(ThroughPassState, AnAnswerFromTheWrongTeammateIsReportedAndTaken)
{
    for (const int sender : {9, 10}) {
        ThroughPassWorld w;
        w.Agreed(7, 9, 5, 2);
        char text[16] = {};
        SayCursor(text) << 12 << TransferXCoor(15) << TransferYCoor(8) << TransferConf(0.95f);
        TraceCapture trace;
        w.state.RecievedAnswerThroughPass(text, sender, w.m.CurrentTime);
        EXPECT_EQ(trace.Contains("MyError: recieved msg from wrong tm 10 !!!"), sender == 10);
        EXPECT_EQ(w.state.answerTime, w.m.CurrentTime);
        EXPECT_EQ(w.state.answerCycles, 12);
        const PlayerObject* heard = w.m.MyPlayer(sender);
        ASSERT_NE(heard, nullptr);
        EXPECT_TRUE(heard->heard_pos_flag);
        EXPECT_NEAR(heard->heard_pos.x, 15, 0.05f);
        EXPECT_NEAR(heard->heard_pos.y, 8, 0.5f);
    }
}

// Whether the passer gets as far as choosing a receiver (and so notes the
// attempt): only while he is the fastest, first and 2..7 cycles from the
// ball, at most every fifth cycle, and not while an agreement of his stands.
TEST(ThroughPassState, WhenThePasserTriesToBeginOne)
{
    const struct Case {
        const char* name;
        bool tries;
        int fastest, cycles, opponentCycles;
        int lastAttemptAgo;
        int agreementAgo;  // -1: none
        int agreementPasser;
        int answerAfter;  // cycles after its start; -1: none
    } cases[] = {
        {"fastest and first, 3 cycles", true, 7, 3, 20, 50, -1, 0, -1},
        {"not the fastest", false, 4, 3, 20, 50, -1, 0, -1},
        {"an opponent level", false, 7, 3, 3, 50, -1, 0, -1},
        {"1 cycle from the ball", false, 7, 1, 20, 50, -1, 0, -1},
        {"2 cycles", true, 7, 2, 20, 50, -1, 0, -1},
        {"7 cycles", true, 7, 7, 20, 50, -1, 0, -1},
        {"8 cycles", false, 7, 8, 20, 50, -1, 0, -1},
        {"last try 4 cycles ago", false, 7, 3, 20, 4, -1, 0, -1},
        {"last try 5 cycles ago", true, 7, 3, 20, 5, -1, 0, -1},
        {"my agreement a cycle old", false, 7, 3, 20, 50, 1, 7, -1},
        {"my agreement answered 2 cycles after it began", false, 7, 3, 20, 50, 13, 7, 2},
        {"my agreement answered late", true, 7, 3, 20, 50, 5, 7, 3},
        {"my agreement unanswered", true, 7, 3, 20, 50, 5, 7, -1},
        {"my answered agreement 14 cycles old", true, 7, 3, 20, 50, 14, 7, 2},
        {"a teammate's agreement", false, 7, 3, 20, 50, 5, 4, 2},
    };
    for (const Case& c : cases) {
        ThroughPassWorld w;
        w.team.fastest = c.fastest;
        w.team.fastestCycles = c.cycles;
        w.team.opponentCycles = c.opponentCycles;
        const int now = w.m.CurrentTime.cycle;
        w.state.lastAttempt = Time(now - c.lastAttemptAgo, 0);
        if (c.agreementAgo >= 0) {
            w.Agreed(c.agreementPasser, 9, 3, c.agreementAgo);
            if (c.answerAfter >= 0)
                w.state.answerTime = Time(now - c.agreementAgo + c.answerAfter, 0);
        }
        // Nobody to pass to: a try ends without a receiver.
        EXPECT_FALSE(w.state.BeginThroughPass()) << c.name;
        EXPECT_EQ(w.state.lastAttempt == w.m.CurrentTime, c.tries) << c.name;
    }
}

// Forward 9 at (10, 15) runs ahead; my dribble is stopped at S.
struct SelectionWorld : ThroughPassWorld {
    SelectionWorld()
    {
        Held('l', 9, Vector(10, 15));
        team.fastest = 7;
    }
    int Select(int cyc, const Vector& S, Vector& add) { return SelectThroughPass(state, cyc, S, add); }
};

TEST(ThroughPassState, TheRunPointAheadOfTheReceiver)
{
    const struct Case {
        const char* name;
        float offside;
        int cyc;
        Vector S;
        Vector add;
    } cases[] = {
        // Straight ahead scores best, the farthest first.
        {"13 m straight ahead", 30, 10, {5, 0}, {13, 0}},
        // The run may not end beyond their offside line less 1 m.
        {"the offside line cuts the run", 19, 10, {5, 0}, {5, 0}},
        // Only as far as he gets before my dribble stops counts for offside.
        {"my dribble stopped at once", 19, 1, {5, 0}, {13, 0}},
        // Points within 7 m sideways of the dribble's end are no through pass.
        {"across the dribble", 30, 10, {5, 10}, VectorFromPolar(13, 30)},
    };
    for (const Case& c : cases) {
        SelectionWorld w;
        w.m.TheirOffsideLineX = c.offside;
        Vector add(0, 0);
        EXPECT_EQ(w.Select(c.cyc, c.S, add), 9) << c.name;
        EXPECT_NEAR(add.x, c.add.x, 0.01f) << c.name;
        EXPECT_NEAR(add.y, c.add.y, 0.01f) << c.name;
    }
}

TEST(ThroughPassState, NoReceiverForAThroughPass)
{
    Vector add(7, 7);
    {
        SelectionWorld w;
        w.m.MyPlayer(9)->pos_conf = 0.79f;
        EXPECT_EQ(w.Select(10, Vector(5, 0), add), 0) << "known too little";
    }
    {
        ThroughPassWorld w;
        w.Held('l', 4, Vector(10, 15));
        EXPECT_EQ(SelectThroughPass(w.state, 10, Vector(5, 0), add), 0) << "a defender";
    }
    {
        // An opponent by the line to the best point notes himself there, and
        // every later point would have to be one he can reach: none is taken,
        // the free ones behind him included.
        SelectionWorld w;
        w.Held('r', 3, Vector(17, 9));
        EXPECT_EQ(w.Select(10, Vector(5, 0), add), 0) << "the noted opponent";
    }
    EXPECT_EQ(add, Vector(7, 7));
}

// The passer kicks once the answer came, for the cycles the receiver still
// needs, until his count and five more have passed since the begin.
TEST(ThroughPassState, ThePassersKickIsTimedForTheReceiver)
{
    const struct Case {
        const char* name;
        int passer = 7;
        int now = 22;
        int answeredAt = 22;  // the begin was at cycle 20
        int answerCycles = 10;
        bool kicks = true;
        int cyclesLeft = 11;
    } cases[] = {
        {"before the answer", 7, 21, 0, 10, false, 0},
        {"in the answer's cycle"},
        {"three cycles later", 7, 25, 22, 10, true, 8},
        {"the last cycle of the window", 7, 28, 22, 10, true, 5},
        {"after the window", 7, 29, 22, 10, false, 0},
        // A receiver who should be there already gets the ball in one cycle.
        {"the receiver late", 7, 26, 22, 2, true, 1},
        {"an answer two cycles before the begin", 7, 22, 18, 6, true, 3},
        {"an answer three cycles before the begin", 7, 22, 17, 6, false, 0},
        {"a teammate's agreement", 4, 22, 22, 10, false, 0},
    };
    const Vector target(20, 10);
    for (const Case& c : cases) {
        ThroughPassWorld w;
        w.Now(c.now);
        w.MeAt(Vector(0, 0));
        w.BallAtMyFeet();
        w.state.passer = c.passer;
        w.state.receiver = 9;
        w.state.cycles = 3;
        w.state.target = target;
        w.state.start = Time(20, 0);
        w.state.answerTime = Time(c.answeredAt, 0);
        w.state.answerCycles = c.answerCycles;
        TheActions.kick_speed = -1;
        EXPECT_EQ(w.state.KickInThroughPass(), c.kicks) << c.name;
        EXPECT_EQ(w.Queued(CMD_kick), c.kicks) << c.name;
        if (c.kicks) {
            const Vector ball = w.m.BallAbsolutePosition();
            EXPECT_FLOAT_EQ(TheActions.RequestedSpeed(),
                            Vector::Distance(target, ball) / w.m.BallDecaySeriesSum(c.cyclesLeft))
                << c.name;
        }
    }
}

TEST(ThroughPassState, NoKickIntoAnOpponentOrWithoutTheBall)
{
    ThroughPassWorld w;
    w.Now(22);
    w.MeAt(Vector(0, 0));
    w.Agreed(7, 9, 3, 2);
    w.state.answerTime = Time(22, 0);
    w.state.answerCycles = 10;
    {
        w.BallAtMyFeet();
        w.Held('r', 3, Vector(10, 5));
        TraceCapture trace;
        EXPECT_FALSE(w.state.KickInThroughPass());
        EXPECT_TRUE(trace.Contains("KickInThroughPass:conf of through kick to pos (20.00,10.00) is too small"));
        w.m.TheirPlayer(3)->pos_conf = 0;
    }
    // The kick that cannot be made is not reported as made.
    w.Ball(Vector(5, 0));
    EXPECT_FALSE(w.state.KickInThroughPass());
    EXPECT_FALSE(w.Queued(CMD_kick));
}

}  // namespace
