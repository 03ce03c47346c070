#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "skills/DribbleWorld.h"

namespace {

struct DribbleKickToMyself : DribbleWorld {
    // Passed where the caller's point goes: its x is Dribble::kNoPointX, while the last case of
    // the third test passes Vector(15, 0) in its place.
    const Vector noPoint{Dribble::kNoPointX, 0};

    // Used in failure messages: every captured trace line, each on its own indented line.
    std::string Dump() const
    {
        std::string out;
        for (const TraceCapture::Line& line : trace.Lines())
            out += "\n  " + line.text;
        return out;
    }
    // The run lengths that were tried and turned down, longest first.
    std::string Rejected() const
    {
        std::string out;
        const std::string key = "(my cycles=";
        for (const TraceCapture::Line& line : trace.Lines()) {
            // Takes the text between the key and the next ';', so "(my cycles=18; …" adds "18 ".
            // Without a ';' the substring runs to the line's end.
            const size_t at = line.text.find(key);
            if (at != std::string::npos)
                out += line.text.substr(at + key.size(), line.text.find(';', at) - at - key.size()) + " ";
        }
        return out;
    }
};

TEST_F(DribbleKickToMyself, RunLengthsGoDownInTwosToSixOrToFourWithoutTheControllingDribble)
{
    // He stands on my path facing me: every run is his.
    BallAt(Vector(0.5f, 0));
    const struct {
        float risk, at;
        const char* tried;
    } cases[] = {
        {0.8f, 4.0f, "20 18 16 14 12 10 8 6 "},    // the controlling dribble stays possible
        {0.8f, 2.5f, "20 18 16 14 12 10 8 6 4 "},  // he is on the next ball: shortest 4
    };
    // Each case starts a new cycle and clears the trace, so Rejected sees only this call's lines.
    for (const auto& c : cases) {
        w.NextCycle();
        Opponent(2, Vector(c.at, 0), true, 180);
        Dribble d(Vector(40, 0), c.risk);
        trace.Clear();
        Vector v;
        // Every length from 20 down is refused, so nothing is chosen.
        EXPECT_FALSE(d.CanPNHDribble(0, 20, v, noPoint));
        EXPECT_EQ(Rejected(), c.tried) << c.at << Dump();
        EXPECT_TRUE(trace.Contains("CanPNHDribble: nothing todo"));
    }

    // Left out of the test, he stops nothing.
    w.NextCycle();
    // His position is made current so he still counts as seen. Only ignore_opponent lets the run
    // through.
    m.TheirPlayer(2)->pos_time = m.CurrentTime;
    Dribble d(Vector(40, 0), 0.8f);
    d.ignore_opponent[2] = true;
    Vector v;
    EXPECT_TRUE(d.CanPNHDribble(0, 20, v, noPoint));
    // The kick points toward the target at x = 40.
    EXPECT_GT(v.x, 0);
}

TEST_F(DribbleKickToMyself, TheChosenRunStaysInTheFieldAndUnderTheBallSpeedLimit)
{
    const struct {
        Vector me;
        float speedMax;
    } cases[] = {
        {Vector(0, 0), 2.7f},
        {Vector(40, 0), 2.7f},   // the field's end cuts the longest runs
        {Vector(0, 0), 1.2f},    // a slow ball cuts them too
        {Vector(-20, 31), 2.7f},
    };
    for (const auto& c : cases) {
        w.NextCycle();
        // The ball speed limit is set per case, and the run must stay under it.
        m.ball_speed_max = c.speedMax;
        w.MeAt(c.me, 0);
        BallAt(Vector(0.5f, 0));
        Dribble d(c.me + Vector(40, 0), 0.8f);
        trace.Clear();
        Vector v;
        ASSERT_TRUE(d.CanPNHDribble(0, 20, v, noPoint)) << c.me << Dump();
        EXPECT_LT(v.Length(), c.speedMax);
        // The accepted run: the ball meets me e cycles on, inside the field less 1 m.
        const std::string key = "with cycles: ";
        int e = 0;
        for (const TraceCapture::Line& line : trace.Lines())
            if (line.text.find("I can make pass") != std::string::npos)
                e = static_cast<int>(std::stof(line.text.substr(line.text.find(key) + key.size())));
        ASSERT_GE(e, 4);
        // The ball travels v times the decay series sum over e cycles, which gives where it meets
        // me.
        const Vector meet = m.Ball.pos + v * m.BallDecaySeriesSum(e);
        EXPECT_TRUE(m.PitchRect.Shrink(1).IsInside(meet)) << c.me << " e " << e << " meet " << meet;
    }
}

TEST_F(DribbleKickToMyself, TurnsWithTheBallWhenTheBodyIsOffElseKicksAlongIt)
{
    BallAt(Vector(0.5f, 0));
    Dribble d(Vector(40, 0), 0.8f);
    ClearPending();
    // My body faces +x and the target lies along it, so the kick goes at angle 0 relative to the
    // body.
    EXPECT_TRUE(d.PNHDribble(Dribble::kNoDirection, noPoint, 20));
    EXPECT_TRUE(Queued(CMD_kick));
    EXPECT_NEAR(Pending().angle, 0, 1e-3);
    EXPECT_TRUE(m.kick_to_myself);
    EXPECT_EQ(MainCommandsQueued(), 1);

    w.NextCycle();
    m.kick_to_myself = false;
    // With the body 60 degrees off the target line, the dribble turns with the ball instead of
    // kicking, and kick_to_myself stays false.
    w.MeAt(Vector(0, 0), 60);
    BallAt(Vector(0.5f, 0));
    Dribble off(Vector(40, 0), 0.8f);
    ClearPending();
    trace.Clear();
    EXPECT_TRUE(off.PNHDribble(Dribble::kNoDirection, noPoint, 20));
    EXPECT_TRUE(trace.Contains("TurnWithBall: we need"));
    EXPECT_FALSE(m.kick_to_myself);
    EXPECT_EQ(MainCommandsQueued(), 1);

    // A wild run length is cut, and a caller's point works as well.
    w.NextCycle();
    w.MeAt(Vector(0, 0), 0);
    BallAt(Vector(0.5f, 0));
    Vector v;
    // A run length of 1000000000 still ends in a kick under the speed limit.
    EXPECT_TRUE(d.CanPNHDribble(0, 1000000000, v, Vector(15, 0)));
    EXPECT_LT(v.Length(), m.ball_speed_max);
}

TEST_F(DribbleKickToMyself, TheRunAfterTheBallEndsWhenAnybodyHasItOrPlayStops)
{
    // The ball runs on ahead of me.
    BallAt(Vector(3, 0), Vector(1, 0));
    m.kick_to_myself = true;
    ClearPending();
    EXPECT_TRUE(ContinueKickToMyself());
    EXPECT_TRUE(m.kick_to_myself);
    EXPECT_TRUE(trace.Contains("Kick to myself in progress"));

    const struct {
        const char* why;
        int mode;
        Vector ball;
        bool opponentOnIt;
    } cases[] = {
        {"kickable for me", PM_PlayOn, Vector(0.5f, 0), false},
        {"play stopped", PM_BeforeKickOff, Vector(3, 0), false},
        {"an opponent has it", PM_PlayOn, Vector(3, 0), true},
    };
    for (const auto& c : cases) {
        w.NextCycle();
        NoOpponents();
        m.CurrentPlayMode = c.mode;
        BallAt(c.ball, Vector(1, 0));
        if (c.opponentOnIt)
            Opponent(4, m.Ball.pos + Vector(0.3f, 0));
        m.kick_to_myself = true;
        EXPECT_FALSE(ContinueKickToMyself()) << c.why;
        EXPECT_FALSE(m.kick_to_myself) << c.why;
    }
    // The last case cleared the flag, so there is no run left to continue.
    EXPECT_FALSE(ContinueKickToMyself());
}

}  // namespace
