#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

#include "skills/InterceptWorld.h"

namespace {

// Thousands of random ball and player states inside the field, with the
// players standing still: whatever the searches answer, nobody can be at
// the ball sooner than a straight run at top speed allows.
struct InterceptionProperty : ::testing::Test, InterceptWorld {
    std::mt19937 random{20240611};

    // The draws of one state come one after the other in a fixed order (the
    // last argument first): the order of arguments is the compiler's, and
    // clang and gcc differ in it.
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    float Direction() { return Uniform(-180, 180); }
    Vector Polar(float most)
    {
        const float direction = Direction();
        return VectorFromPolar(Uniform(0, most), direction);
    }
    Vector InField()
    {
        const float y = Uniform(-34, 34);
        return Vector(Uniform(-52.5f, 52.5f), y);
    }
    // Every other state puts the players within 10 m of the ball, where the
    // close and the root searches do their work.
    Vector Somewhere(int state, const Vector& ball)
    {
        if (state % 2 == 0)
            return InField();
        const Vector at = ball + Polar(10);
        return Vector(std::max(-52.5f, std::min(52.5f, at.x)), std::max(-34.0f, std::min(34.0f, at.y)));
    }

    static bool Finite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    // A result in k cycles needs a straight run at top speed from `from` to
    // come within `reach` (the largest the searches use for him: his kickable
    // area, or the wider reach of an opponent) of the ball of cycle k.
    void ExpectNotSoonerThanARun(const char* who, const InterceptInfo& r, const Vector& from, float reach, float speedMax,
                                 const Vector& ball, const Vector& ballVel)
    {
        if (!ActionInfo::IsResultStatus(r.status))
            return;
        EXPECT_GE(r.numCyc, 0);
        EXPECT_TRUE(Finite(r.pos) && std::isfinite(r.dashPow) && std::isfinite(r.angleErr));
        Vector there;
        m.BallStateAfterCycles(r.numCyc, ball, ballVel, there);
        const float gap = Vector::Distance(from, there) - reach;
        EXPECT_LE(gap, speedMax * static_cast<float>(r.numCyc) + 1e-3f)
            << "cycles " << r.numCyc << " from (" << from.x << ", " << from.y << ") ball (" << ball.x << ", "
            << ball.y << ") vel (" << ballVel.x << ", " << ballVel.y << ") status " << r.status << " " << who;
    }

    // My cycles by brute force: every cycle t, could I be at the ball's
    // position of cycle t, turning to it first (forward or backward) and then
    // dashing? -1 when not before the ball leaves the field or 100 cycles pass.
    int BruteForceMyCycles(float power, const Vector& ball, const Vector& ballVel)
    {
        const Vector me = m.MyPos();
        Vector b = ball;
        Vector v = ballVel;
        for (int t = 0; t <= 100; ++t) {
            if (!m.InPitch(b, -2))
                return -1;
            if (Vector::Distance(b, me) < m.MyKickableArea())
                return t;
            for (float p : {power, -power}) {
                float turn = GetNormalizeAngleDeg((b - me).Direction() + (p < 0 ? 180 : 0) - m.MyBodyAng());
                if (std::fabs(turn) < m.max_go_to_point_angle_err)
                    turn = 0;
                const Vector at = m.PredictOwnPositionAfterDashes(turn, t, p, turn != 0, 0);
                if (Vector::Distance(at, b) < m.MyKickableArea())
                    return t;
            }
            b += v;
            v *= m.ball_decay;
        }
        return -1;
    }
};

TEST_F(InterceptionProperty, NoAnswerBeatsAStraightRunAndNoneIsNaN)
{
    const int kStates = 3000;
    int mine = 0;
    int agree = 0;
    int agreeInLookahead = 0;
    int myResults = 0;
    for (int i = 0; i < kStates; ++i) {
        NextCycle();
        const Vector ball = InField();
        const Vector ballVel = Polar(m.ball_speed_max);
        Ball(ball, ballVel);
        float body = Direction();
        MeAt(Somewhere(i, ball), body);
        body = Direction();
        Held('l', 3, Somewhere(i, ball), Vector(0, 0), true, body);
        body = Direction();
        Held('r', 7, Somewhere(i / 2, ball), Vector(0, 0), i % 3 == 0, body);

        const float myPower = m.LimitDashPowerByStamina(m.maxpower);
        const InterceptInfo me = *m.VerifyIntInfo('l', 5, myPower);
        const InterceptInfo mate = *m.VerifyIntInfo('l', 3, m.maxpower);
        const InterceptInfo them = *m.VerifyIntInfo('r', 7, m.maxpower);

        // A stopping ball is met at its end point, where I stop within at_point_buffer.
        const float myReach = m.MyKickableArea() + (ballVel.Length() < 0.2f ? m.at_point_buffer : 0.0f);
        ExpectNotSoonerThanARun("me", me, m.MyPos(), myReach, m.MySpeedMax(), ball, ballVel);
        ExpectNotSoonerThanARun("teammate", mate, m.PlayerAbsolutePosition('l', 3), m.TeammateKickableArea(3),
                                m.PlayerSpeedMax('l', 3), ball, ballVel);
        ExpectNotSoonerThanARun("opponent", them, m.PlayerAbsolutePosition('r', 7), 1.2f * m.OpponentKickableArea(7),
                                m.PlayerSpeedMax('r', 7), ball, ballVel);
        if (HasFailure())
            break;

        const int brute = BruteForceMyCycles(myPower, ball, ballVel);
        const bool found = ActionInfo::IsResultStatus(me.status);
        const bool close = found && brute >= 0 && std::abs(me.numCyc - brute) <= 1;
        ++mine;
        myResults += found ? 1 : 0;
        agree += (!found && brute < 0) || close ? 1 : 0;
        // A ball that takes longer than the lookahead counts as out of reach.
        const bool bruteInLookahead = brute >= 0 && brute <= m.max_int_lookahead;
        agreeInLookahead += (!found && !bruteInLookahead) || close ? 1 : 0;
    }
    const double share = mine > 0 ? 100.0 * agree / mine : 0;
    const double shareInLookahead = mine > 0 ? 100.0 * agreeInLookahead / mine : 0;
    std::cout << "[ agreement ] my interception within one cycle of a cycle-by-cycle run: " << agree << " of "
              << mine << " (" << share << "%); counting a ball beyond the lookahead of " << m.max_int_lookahead
              << " cycles as out of reach: " << agreeInLookahead << " (" << shareInLookahead << "%); "
              << myResults << " with a result" << std::endl;
    RecordProperty("MyAgreementPercent", static_cast<int>(share + 0.5));
    RecordProperty("MyAgreementWithinLookaheadPercent", static_cast<int>(shareInLookahead + 0.5));
    // Just under what the search achieves (76 % and 96 %), so that a regression fails.
    EXPECT_GE(share, 75.0);
    EXPECT_GE(shareInLookahead, 95.0);
}

// Moving players and random lookaheads: only that every answer is finite
// and every search ends.
TEST_F(InterceptionProperty, MovingPlayersAndOddLookaheadsStayFinite)
{
    for (int i = 0; i < 2000; ++i) {
        NextCycle();
        m.InterceptLookahead(i % 3 == 0 ? -1 : (i % 3 == 1 ? -2 : 1 + i % 30));
        const Vector ball = InField();
        Ball(ball, Polar(m.ball_speed_max));
        const Vector velocity = Polar(m.MySpeedMax());
        float body = Direction();
        MeAt(Somewhere(i, ball), body, velocity);
        body = Direction();
        Vector moving = Polar(1.2f);
        Held('l', 3, Somewhere(i, ball), moving, true, body);
        moving = Polar(1.2f);
        Held('r', 7, Somewhere(i / 2, ball), moving, false);
        for (char side : {'l', 'r'}) {
            for (int n : {3, 5, 7}) {
                const InterceptInfo* r = m.VerifyIntInfo(side, n, m.maxpower);
                ASSERT_NE(r, nullptr);
                if (ActionInfo::IsResultStatus(r->status)) {
                    ASSERT_TRUE(Finite(r->pos) && std::isfinite(r->dashPow)) << side << n << " state " << i;
                    ASSERT_GE(r->numCyc, 0);
                }
            }
        }
    }
}

}  // namespace
