/*
 * Drives the dribble skills through 3000 random kickable states, using parameters and player types
 * read from a recorded server log. The state index mod 4 picks which of GoBaby, HoldBall,
 * DribbleDance or AvoidOpponentsDribble runs. CheckPending then demands at most one main command
 * once kicks the dribble took back are subtracted, no "nan" in the trace, and neck and main
 * command arguments inside the server ranges. It also demands that a kick keeps the ball inside
 * the field. The fixed seed draws the same states on every run, so the state number in a failure
 * message finds it again. At the end, more than 300 calls must report success.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "skills/DribbleWorld.h"
#include "support/RecordedTrace.h"

namespace {

// The parameters and player types a real server sent to its kicker.
void LoadRealParameters(Memory& m)
{
    ::testing::internal::CaptureStdout();
    // Stdout is captured around the loop so that the parsers' printing is swallowed.
    for (const std::string& message : ServerMessages("v9-left2-kicker.txt")) {
        // rfind with position 0 tests for a prefix. Messages of any other kind are skipped.
        if (message.rfind("(server_param", 0) == 0)
            m.ParseServerParamMessage(message.c_str());
        else if (message.rfind("(player_param", 0) == 0)
            m.ParsePlayerParamMessage(message.c_str());
        else if (message.rfind("(player_type", 0) == 0)
            m.Parse_Player_Type_message(message.c_str());
    }
    ::testing::internal::GetCapturedStdout();
}

struct DribbleProperty : DribbleWorld {
    // A fixed seed keeps every run's states the same.
    std::mt19937 rng{20240611};

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); }
    // Both ends are included, unlike Uniform, which never reaches high.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool Chance(float p) { return Uniform(0, 1) < p; }

    // One random state: me anywhere on the field with the ball kickable, up
    // to six opponents within 7 m, sometimes a teamless player near.
    void RandomState(PlayerObject* teamless, std::ostringstream& what)
    {
        w.NextCycle();
        NoOpponents();
        // Each player type is drawn from the loaded records, or 0 when none were loaded.
        const int types = m.PlayerTypeRecordCount();
        for (int& type : m.PlayerTypes)
            type = types > 0 ? Pick(0, types - 1) : 0;
        const Vector me(Uniform(-52, 52), Uniform(-33.8f, 33.8f));
        const float body = Uniform(-180, 180);
        const float mySpeed = Uniform(0, 0.6f) * m.MySpeedMax();
        w.MeAt(me, body, VectorFromPolar(mySpeed, Uniform(-180, 180)));
        // One state in ten has an unknown velocity of my own.
        if (Chance(0.1f))
            m.OwnVelConf = 0;
        // The ball distance is drawn 0.02 m clear of touching me and 0.02 m inside the kickable
        // area, so the ball is always kickable without overlap.
        const float touching = m.MyPlayerSize() + m.ball_size;
        // In play the ball is on the field.
        Vector ball;
        do
            ball = VectorFromPolar(Uniform(touching + 0.02f, m.MyKickableArea() - 0.02f), Uniform(-180, 180));
        while (!m.PitchRect.IsInside(me + ball));
        BallAt(ball, VectorFromPolar(Uniform(0, 0.8f), Uniform(-180, 180)));
        if (Chance(0.15f))
            m.Ball.vel_conf = 0;
        // Opponents get numbers 1 to n. Each stands 0.7 to 7 m away, 60 % of them have a known
        // body and half of them move.
        const int opponents = Pick(0, 6);
        for (int n = 1; n <= opponents; ++n)
            Opponent(n, me + VectorFromPolar(Uniform(0.7f, 7), Uniform(-180, 180)), Chance(0.6f), Uniform(-180, 180),
                     Chance(0.5f) ? VectorFromPolar(Uniform(0, 0.8f), Uniform(-180, 180)) : Vector(0, 0));
        // A goalie is named only when there are opponents, and then in 20 % of states.
        m.TheirGoalieNumber = opponents > 0 && Chance(0.2f) ? Pick(1, opponents) : 0;
        // The teamless player is near, 1 to 5 m, in a fifth of the states, and otherwise 40 m
        // away.
        if (teamless != nullptr)
            w.Place(*teamless, me + VectorFromPolar(Chance(0.2f) ? Uniform(1, 5) : 40.0f, Uniform(-180, 180)),
                    m.CurrentTime.cycle);
        m.CurrentPlayMode = Chance(0.9f) ? PM_PlayOn : PM_MyFreeKick;
        what << "me " << me << " body " << body << " ball +" << ball << " opponents " << opponents;
    }

    std::string Dump() const
    {
        std::string out;
        // Lines above level 150 are left out of the dump.
        for (const TraceCapture::Line& line : trace.Lines())
            if (line.level <= 150)
                out += "\n  " + line.text;
        return out;
    }

    void CheckPending(const std::string& what)
    {
        const Command& c = Pending();
        // A kick the dribble takes back (it would put the ball out) leaves
        // room for the next manoeuvre's command.
        ASSERT_LE(MainCommandsQueued() - trace.Count("so not kick"), 1) << what << Dump();
        for (const TraceCapture::Line& line : trace.Lines())
            ASSERT_EQ(line.text.find("nan"), std::string::npos) << what << ": " << line.text;
        // The neck is checked only if a neck command is queued for this cycle.
        if (m.NeckCommand.ValidAt(m.CurrentTime)) {
            ASSERT_TRUE(std::isfinite(m.NeckCommand.angle)) << what;
            ASSERT_GE(m.NeckCommand.angle, m.minneckmoment) << what;
            ASSERT_LE(m.NeckCommand.angle, m.maxneckmoment) << what;
        }
        // Having no main command is allowed.
        if (!c.ValidAt(m.CurrentTime))
            return;
        ASSERT_TRUE(std::isfinite(c.power) && std::isfinite(c.angle)) << what;
        switch (c.type) {
        case CMD_kick:
            ASSERT_GE(c.power, 0) << what;
            ASSERT_LE(c.power, m.maxpower) << what;
            ASSERT_GE(c.angle, m.minmoment) << what;
            ASSERT_LE(c.angle, m.maxmoment) << what;
            // A target inside the field always exists here: the ball stays in.
            ASSERT_TRUE(m.PitchRect.IsInside(BallAfterPendingKick()))
                << what << " ball to " << BallAfterPendingKick() << Dump();
            break;
        case CMD_dash:
            ASSERT_GE(c.power, m.minpower) << what;
            ASSERT_LE(c.power, m.maxpower) << what;
            break;
        case CMD_turn:
            ASSERT_GE(c.angle, m.minmoment) << what;
            ASSERT_LE(c.angle, m.maxmoment) << what;
            break;
        default:
            // Any other command type, such as a catch or a tackle, fails the state.
            FAIL() << what << ": command " << c.type;
        }
    }
};

TEST_F(DribbleProperty, RandomKickableStatesGiveSoundCommandsThatKeepTheBallIn)
{
    LoadRealParameters(m);
    PlayerObject* teamless = m.GetNewPlayer('?', 0);
    ASSERT_NE(teamless, nullptr);
    int made = 0;
    for (int state = 0; state < 3000; ++state) {
        std::ostringstream what;
        what << "state " << state << ": ";
        RandomState(teamless, what);
        // RandomState places the ball inside the kickable area, so this guards the setup itself.
        ASSERT_TRUE(m.BallKickable(0)) << what.str();
        const Vector target(Uniform(-50, 50), Uniform(-32, 32));
        Dribble d(target, Uniform(0.4f, 0.8f));
        ClearPending();
        trace.Clear();
        TheVisualControl.ResetRequestState();
        bool done = false;
        switch (state % 4) {
        case 0:
            done = d.GoBaby(Pick(0, 5), 1);
            what << " GoBaby";
            break;
        case 1:
            done = d.HoldBall(Pick(0, 6));
            what << " HoldBall";
            break;
        case 2:
            done = d.DribbleDance(1);
            what << " DribbleDance";
            break;
        default: {
            CloseOpponent records[kCloseOpponentRoom];
            const int n = CollectCloseOpponents(records, 5);
            // The collector's count can exceed the array's room. In that case the && stops the
            // call and done stays false.
            done = n <= kCloseOpponentRoom && d.AvoidOpponentsDribble(records, n);
            what << " Avoid " << n;
            break;
        }
        }
        made += done ? 1 : 0;
        ASSERT_TRUE(std::isfinite(d.target_angle)) << what.str();
        CheckPending(what.str());
        // ASSERT inside CheckPending returns only from that helper, so the loop must stop here on
        // a fatal failure.
        if (HasFatalFailure())
            return;
    }
    // The states are not all hopeless.
    EXPECT_GT(made, 300);
}

}  // namespace
