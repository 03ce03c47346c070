/*
 * Checks pass choice through the newPass::Pass part of a world's Actions. It covers PassOption
 * validity, which teammates may receive and where a pass aims, and how options split into forward
 * and backward lists. It also covers the lead points round a receiver, what ChoosePass fills, the
 * last-hope pass, and the kick type ExecutePass requests. ChoosePass empties and refills its lists
 * each cycle without moving their storage, and the handling tests' picks point into that storage.
 * Trace lines record why a teammate or option was refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "onball/OnBallWorld.h"
#include "support/TraceCapture.h"
#include "uncalled/OlderPass.h"

namespace {

using PassSkills::newPass::Pass;

struct PassChoice : ::testing::Test {
    OnBallWorld w;
    Memory& m = w.m;
    // pass refers to the same Actions as w.actions, so ExecutePass results can be read through
    // either.
    Pass& pass = w.actions;
    TraceCapture trace;

    // Exact Vector comparison: the receive point must be the very point handed to the option.
    static bool Has(const std::vector<PassOption>& list, int receiver, const Vector& at)
    {
        return std::any_of(list.begin(), list.end(), [&](const PassOption& o) {
            return o.Receiver() == receiver && o.ReceivePoint() == at;
        });
    }
};

TEST_F(PassChoice, OptionIsValidOnlyInItsCycleForATeammateAndAKickableSpeed)
{
    const PassOption fresh;
    EXPECT_EQ(fresh.Receiver(), 0);
    EXPECT_EQ(fresh.ReceivePoint(), Vector(52.5f, 0));
    EXPECT_EQ(fresh.Speed(), 2.0f);
    EXPECT_EQ(fresh.ReceiverCycles(), 1000);
    EXPECT_EQ(fresh.OpponentCycles(), 1000);
    EXPECT_EQ(fresh.Time().cycle, -1);

    PassOption reset;
    reset.Set(7, 3, 0.8f, Vector(1, 1), 2, 4, 6, 0.3f);
    reset.SetCongestion(0.5f);
    // Reset does not restore the constructor's values, and the reset option is not valid now.
    reset.Reset();
    EXPECT_EQ(reset.Receiver(), 0);
    EXPECT_EQ(reset.ReceivePoint(), Vector(52, 0));
    EXPECT_EQ(reset.Speed(), 1.0f);
    EXPECT_EQ(reset.ReceiverCycles(), 0);
    EXPECT_EQ(reset.OpponentCycles(), 0);
    EXPECT_EQ(reset.Congestion(), 0);
    EXPECT_FALSE(reset.IsValidNow());

    struct Row {
        const char* what;
        int receiver;
        float speed;
        bool earlier;
        bool valid;
    };
    // Valid now needs a receiver number, a speed above 0 and at most 2.7, and a Set in this very
    // cycle.
    const Row rows[] = {
        {"made now", 7, 2, false, true},
        {"nobody to receive", 0, 2, false, false},
        {"no speed", 7, 0, false, false},
        {"the fastest kick", 7, 2.7f, false, true},
        {"faster than a kick", 7, 2.71f, false, false},
        {"made a cycle ago", 7, 2, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PassOption option;
        option.Set(row.receiver, 3, 0.8f, Vector(10, 0), row.speed, 0, 1000, 0.5f);
        if (row.earlier)
            w.NextCycle();
        EXPECT_EQ(option.IsValidNow(), row.valid);
    }
}

TEST_F(PassChoice, ReceiverFilter)
{
    struct Row {
        const char* what;
        Vector me;
        int n;
        Vector mate;
        float conf;
        float offsideX;
        int offsidePlayer;
        int ourGoalie;
        bool receiver;
        const char* refusal;
    };
    // Rules traced by the rows: confidence of at least 0.95, and neither me nor our goalie. With
    // no opponent setting the line, on it passes and 0.01 beyond fails; with opponent 3 setting
    // it, he must be more than 2 m short (7.9 passes, 8.1 fails). He must be on the pitch, 2 to 25
    // m from me inclusive, not in our penalty area, and not 6 m behind me unless in their penalty
    // area.
    const Row rows[] = {
        {"confidence 0.95", {0, 0}, 7, {10, 0}, 0.95f, 50, 0, 0, true, ""},
        {"confidence 0.9499", {0, 0}, 7, {10, 0}, 0.9499f, 50, 0, 0, false, "is not passable because of conf 0.950"},
        {"me", {0, 0}, 5, {0, 0}, 1, 50, 0, 0, false, "is goalie or me"},
        {"our goalie", {0, 0}, 7, {10, 0}, 1, 50, 0, 7, false, "is goalie or me"},
        {"on a line the ball sets", {0, 0}, 7, {10, 0}, 1, 10, 0, 0, true, ""},
        {"beyond a line the ball sets", {0, 0}, 7, {10.01f, 0}, 1, 10, 0, 0, false, "beyond the offside line"},
        {"1.9 m behind an opponent's line", {0, 0}, 7, {8.1f, 0}, 1, 10, 3, 0, false, "beyond the offside line"},
        {"2.1 m behind an opponent's line", {0, 0}, 7, {7.9f, 0}, 1, 10, 3, 0, true, ""},
        {"off the pitch", {0, 20}, 7, {0, 34.5f}, 1, 50, 0, 0, false, "is outta field"},
        {"exactly 2 m away", {0, 0}, 7, {2, 0}, 1, 50, 0, 0, true, ""},
        {"exactly 25 m away", {0, 0}, 7, {25, 0}, 1, 50, 0, 0, true, ""},
        {"too close", {0, 0}, 7, {1.99f, 0}, 1, 50, 0, 0, false, "too close or too far"},
        {"too far", {0, 0}, 7, {25.01f, 0}, 1, 50, 0, 0, false, "too close or too far"},
        {"in our penalty area", {-40, 0}, 7, {-45, 0}, 1, 50, 0, 0, false, "is in our penalty area"},
        {"6 m behind me", {20, 0}, 7, {14, 0}, 1, 50, 0, 0, false, "is back of me"},
        {"6 m behind me in their penalty area", {45, 0}, 7, {39, 0}, 1, 50, 0, 0, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.MeAt(row.me);
        PlayerObject* mate = row.n == m.MyNumber ? nullptr : &w.Mate(row.n, row.mate);
        if (mate != nullptr)
            mate->pos_conf = row.conf;
        m.TheirOffsideLineX = row.offsideX;
        m.TheirOffsideLinePlayer = row.offsidePlayer;
        m.MyGoalieNumber = row.ourGoalie;
        trace.Clear();
        EXPECT_EQ(pass.IsPotentialReceiver(row.n), row.receiver);
        // Each refusal writes exactly one trace line naming the teammate; an acceptance writes
        // none.
        EXPECT_EQ(trace.Count("teammate " + std::to_string(row.n) + " "), row.receiver ? 0 : 1);
        if (!row.receiver) {
            EXPECT_TRUE(trace.Contains(row.refusal));
        }
        if (mate != nullptr)
            mate->pos_conf = 0;
    }
}

TEST_F(PassChoice, TargetInTheirPenaltyAreaIsHisLeadPoint)
{
    // SeenTeammates adds the lead only for a target in their penalty area: at x 40 he is aimed at
    // (40, 3), at x 35 at himself.
    w.teammates.lead = Vector(0, 3);
    w.MeAt(Vector(30, 0));
    w.Mate(7, Vector(40, 0));
    EXPECT_EQ(pass.ReceiverTarget(7), Vector(40, 3));
    w.Mate(7, Vector(35, 0));
    EXPECT_EQ(pass.ReceiverTarget(7), Vector(35, 0));
}

TEST_F(PassChoice, OptionsReceivedLessThan4MetresBehindMeOrInTheirPenaltyAreaAreForward)
{
    struct Row {
        const char* what;
        Vector me;
        Vector at;
        bool forward;
    };
    // Forward means a receive point less than 4 m behind me, or anywhere in their penalty area.
    // From x 10, 6.1 is forward and 5.9 backward; from x 45, 40.9 is forward.
    const Row rows[] = {
        {"3.9 m behind", {10, 0}, {6.1f, 0}, true},
        {"4.1 m behind", {10, 0}, {5.9f, 0}, false},
        {"4.1 m behind in their penalty area", {45, 0}, {40.9f, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.MeAt(row.me);
        // All four lists are emptied so each row counts only its own option.
        pass.ForwardOptions.clear();
        pass.BackwardOptions.clear();
        pass.ForwardOptionsB.clear();
        pass.BackwardOptionsB.clear();
        PassOption option;
        option.Set(7, 3, 0.8f, row.at, 2, 0, 1000, 0.5f);
        pass.StorePassOption(option);
        EXPECT_EQ(pass.ForwardOptions.size(), row.forward ? 1u : 0u);
        EXPECT_EQ(pass.BackwardOptions.size(), row.forward ? 0u : 1u);
        // The B lists' writer sorts the same way, into its own lists only.
        StorePassOptionB(pass, option);
        EXPECT_EQ(pass.ForwardOptionsB.size(), row.forward ? 1u : 0u);
        EXPECT_EQ(pass.BackwardOptionsB.size(), row.forward ? 0u : 1u);
        EXPECT_EQ(pass.ForwardOptions.size() + pass.BackwardOptions.size(), 1u);
    }
}

TEST_F(PassChoice, TheFastestOpponentToAPointAmongThoseCollected)
{
    int cycles = 0;
    // Before CollectPlayers no opponent is known, so the answer is 0 with kNever cycles.
    // Afterwards opponent 6 at (12, 5) beats 3 at (20, 0) to (10, 0).
    EXPECT_EQ(FastestOpponentTo(pass, Vector(10, 0), cycles), 0);
    EXPECT_EQ(cycles, Pass::kNever);
    w.Opponent(3, Vector(20, 0));
    w.Opponent(6, Vector(12, 5));
    w.Mate(7, Vector(9, 0));
    pass.CollectPlayers();
    EXPECT_EQ(FastestOpponentTo(pass, Vector(10, 0), cycles), 6);
    EXPECT_EQ(cycles, pass.CyclesToPoint(6, m.TheirSide, Vector(10, 0)));
}

TEST_F(PassChoice, LeadPointsGoTowardTheBallTowardTheGoalAndRoundHimButAwayFromTheBall)
{
    const Vector a(0, 0);
    // The ball at -100 degrees as he sees it: sector 2.
    const Vector b = a - VectorFromPolar(10, -100);
    Pass::LeadPointList points;
    const int count = pass.LeadPoints(a, b, points);
    EXPECT_TRUE(trace.Contains("my id 2 angle to 80.00 angle from -100.00"));
    // At least eight points: toward the ball, toward (52.5, 7.5), and six of the eight 45-degree
    // directions round him. The two left out, 45 and 90, are the pair beside 80, the direction
    // away from the ball.
    ASSERT_GE(count, 8);
    ASSERT_LE(count, Pass::kMaxLeadPoints);

    EXPECT_LT(Vector::Distance(points[0], b + VectorFromPolar(4, -100)), 1e-4) << "toward the ball";
    const Vector goal(52.5f, 7.5f);
    EXPECT_LT(Vector::Distance(points[1], b + (goal - b).ScaledToLength(4)), 1e-4) << "toward their goal";
    const float sector[6] = {0, -45, -90, -135, -180, 135};
    for (int j = 0; j < 6; ++j)
        EXPECT_LT(Vector::Distance(points[2 + j], b + VectorFromPolar(4, sector[j])), 1e-4) << sector[j];

    // Each lead point lies on the pitch, within MinPassDist and MaxPassDist of the ball.
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m.InPitch(points[i], 0));
        const float d = Vector::Distance(points[i], a);
        EXPECT_GE(d, pass.MinPassDist - 1e-4f);
        EXPECT_LE(d, pass.MaxPassDist + 1e-4f);
    }

    // A direction not looked at lately gives nothing.
    OnBallWorld::Watch(0);
    EXPECT_EQ(pass.LeadPoints(a, b, points), 0);
}

TEST_F(PassChoice, NoReceiverNoOption)
{
    pass.ChoosePass();
    EXPECT_EQ(trace.Count("no potential receivers->no pass oppotunity"), 1);
    EXPECT_TRUE(pass.ForwardOptions.empty());
    EXPECT_TRUE(pass.BackwardOptions.empty());
    EXPECT_FALSE(pass.LastHopeOption.IsValidNow());
    EXPECT_EQ(pass.LastHopeOption.Receiver(), 0);
}

TEST_F(PassChoice, DirectPassesFirstAndOnlyThoseTheOpponentsDoNotCut)
{
    w.Mate(7, Vector(10, 0));
    w.Mate(8, Vector(0, 10));
    w.Opponent(3, Vector(0.3f, 5));  // on the way to 8
    // Capacity and data are taken before ChoosePass to check that filling does not reallocate the
    // lists.
    const std::size_t room = pass.ForwardOptions.capacity();
    const PassOption* first = pass.ForwardOptions.data();
    pass.ChoosePass();

    ASSERT_FALSE(pass.ForwardOptions.empty());
    EXPECT_EQ(pass.ForwardOptions.front().Receiver(), 7);
    EXPECT_EQ(pass.ForwardOptions.front().ReceivePoint(), Vector(10, 0));
    // The pass to 8 at (0, 10) is dropped, with opponent 3 at (0.3, 5) on its way.
    EXPECT_FALSE(Has(pass.ForwardOptions, 8, Vector(0, 10)));
    for (const PassOption& o : pass.ForwardOptions)
        EXPECT_GE(o.Confidence(), pass.MinPassConfidence);
    // ChoosePass writes only the main lists.
    EXPECT_TRUE(pass.ForwardOptionsB.empty());
    EXPECT_TRUE(pass.BackwardOptionsB.empty());
    EXPECT_EQ(pass.ForwardOptions.capacity(), room) << "the lists never move";
    EXPECT_EQ(pass.ForwardOptions.data(), first);

    // The second cycle starts from nothing.
    w.NextCycle();
    // With everyone unseen in the new cycle, nothing from the previous cycle's lists may survive.
    for (PlayerObject& p : m.Players)
        p.pos_conf = 0;
    pass.ChoosePass();
    EXPECT_TRUE(pass.ForwardOptions.empty());
}

TEST_F(PassChoice, LastHopeGoesToTheLeastCrowdedFreeReceiverNotBehindMe)
{
    // 7 and 8 stand mirror-placed, but opponent 2 near 8 leaves 7 the less crowded. 7 becomes the
    // last hope: straight to his position, confidence 0.9, at the direct pass speed.
    w.Mate(7, Vector(10, 5));
    w.Mate(8, Vector(10, -5));
    w.Opponent(2, Vector(12, -6.5f));  // beyond 8, out of the cone to him
    pass.ChoosePass();
    ASSERT_TRUE(pass.LastHopeOption.IsValidNow());
    EXPECT_EQ(pass.LastHopeOption.Receiver(), 7);
    EXPECT_EQ(pass.LastHopeOption.ReceivePoint(), Vector(10, 5));
    EXPECT_FLOAT_EQ(pass.LastHopeOption.Confidence(), 0.9f);
    EXPECT_FLOAT_EQ(pass.LastHopeOption.Speed(), pass.PassSpeed(7, Vector(10, 5), pass.DirectEndSpeed));

    // 7 is now 3.1 m behind me.
    w.MeAt(Vector(10, 0), 0);
    w.BallAtMyFeet();
    w.Mate(7, Vector(6.9f, 5));
    w.Mate(8, Vector(20, -5));
    w.Opponent(2, Vector(22, -6.5f));
    pass.ChoosePass();
    EXPECT_EQ(pass.LastHopeOption.Receiver(), 8);

    // An opponent in the cone to the only receiver: no last hope.
    w.Mate(7, Vector(6.9f, 5)).pos_conf = 0;
    w.Opponent(2, Vector(15, -2.5f));
    pass.ChoosePass();
    EXPECT_EQ(pass.LastHopeOption.Receiver(), 0);
}

TEST_F(PassChoice, PassIsOneFastKickNearTheirGoalieOrAnOpponentElseTheSafeKick)
{
    struct Row {
        const char* what;
        int goalie;
        float goalieConf;
        float goalieDistance;
        float opponentDistance;  // < 0: nobody else
        KickType type;
    };
    // A fast kick when an opponent is within 1.9 m of the ball, or their goalie at confidence 1
    // within 4 m; at 0.98 or at 4.5 m the safe kick is used. The speed stays 2 in every row.
    const Row rows[] = {
        {"nobody near", 0, 0, 0, -1, KT_Safe},
        {"an opponent 1.9 m from the ball", 0, 0, 0, 1.9f, KT_Fast},
        {"their goalie seen 4 m from the ball", 1, 1, 4, -1, KT_Fast},
        {"their goalie 4 m off, not seen lately", 1, 0.98f, 4, -1, KT_Safe},
        {"their goalie 4.5 m off", 1, 1, 4.5f, -1, KT_Safe},
    };
    const Vector ball = m.BallAbsolutePosition();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        m.TheirGoalieNumber = row.goalie;
        if (row.goalie != 0)
            w.Opponent(row.goalie, ball + Vector(0, row.goalieDistance)).pos_conf = row.goalieConf;
        if (row.opponentDistance >= 0)
            w.Opponent(4, ball + Vector(0, -row.opponentDistance));
        w.Mate(7, Vector(10, 0));
        PassOption option;
        option.Set(7, 5, 0.9f, Vector(10, 0), 2, 0, 1000, 0.5f);
        trace.Clear();
        w.actions.ExecutePass(option);
        EXPECT_EQ(w.actions.RequestedType(), row.type);
        EXPECT_FLOAT_EQ(w.actions.RequestedSpeed(), 2.0f);
        EXPECT_TRUE(trace.Contains("recv_p (10.00,0.00) recv 7"));
    }
}

// In their penalty area an even chance is enough for a pass straight to a
// teammate, not for one into the space around him: there the opponent must
// need a cycle more than the ball.
TEST_F(PassChoice, InTheirPenaltyAreaAnEvenChanceTakesTheDirectPassOnly)
{
    w.MeAt(Vector(40, 0));
    w.BallAtMyFeet();
    w.Mate(7, Vector(46, -6));
    // Where he reaches the teammate's point in the ball's own cycles.
    w.Opponent(3, Vector(50, -7));
    pass.MinPassConfidence = 0.5f;  // as the decision sets it there
    pass.ChoosePass();

    const Vector ball = m.BallAbsolutePosition();
    const Vector direct(46, -6);
    PassOption option;
    // The direct pass to 7's own point scores exactly 0.5 and is stored.
    ASSERT_EQ(pass.FillPassOption(ball, direct, 7, option), 0.5f);
    EXPECT_TRUE(Has(pass.ForwardOptions, 7, direct) || Has(pass.BackwardOptions, 7, direct));

    Pass::LeadPointList points;
    const int count = pass.LeadPoints(ball, direct, points);
    int even = 0;
    // Lead points scoring 0.5 must be missing from both lists, and forward options other than the
    // direct one need at least kLeadPassConfidence.
    for (int i = 0; i < count; ++i) {
        if (pass.FillPassOption(ball, points[i], 7, option) != 0.5f)
            continue;
        ++even;
        EXPECT_FALSE(Has(pass.ForwardOptions, 7, points[i]) || Has(pass.BackwardOptions, 7, points[i]))
            << "lead point (" << points[i].x << ", " << points[i].y << ")";
    }
    EXPECT_GT(even, 0) << "the scene must hold a lead point of an even chance";
    for (const PassOption& o : pass.ForwardOptions) {
        if (!(o.ReceivePoint() == direct)) {
            EXPECT_GE(o.Confidence(), Pass::kLeadPassConfidence);
        }
    }
}

}  // namespace
