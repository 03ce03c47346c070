/*
 * Tests the per-player interception cache: a record stores the time, status, lookahead and asked
 * dash power of its last search, and VerifyIntInfo either returns it unchanged or searches again.
 * Prefill fakes a record of the current cycle with a marker cycle count, so a kept record still
 * shows the marker and a recomputed one does not. Later tests check the per-cycle minimum of found
 * cycles, which bounds the lookahead of other players' searches. They also check which lookahead
 * modes are accepted and the neutral answers for a bad side or number or before the records exist.
 */
#include <gtest/gtest.h>

#include "skills/InterceptWorld.h"
#include "support/TraceCapture.h"

namespace {

// Written into numCyc by Prefill; a record that still carries it after a query was reused rather
// than searched again.
constexpr int kMarkCycles = 42;

struct InterceptCache : ::testing::Test, InterceptWorld {
    TraceCapture trace;

    // A record that claims to have been computed this cycle; a recomputation
    // overwrites its marker cycle count.
    InterceptInfo& Prefill(char side, int n, int status, int lookahead, float power, int cycle)
    {
        // Dereferenced without a check, so Prefill needs a side and number that have a record.
        InterceptInfo& r = *m.GetPlayerIntInfo(side, n);
        r.time = Time(cycle, 0);
        r.status = status;
        r.lookahead = lookahead;
        r.askedDashPow = power;
        // The marker goes last, over whatever an earlier search left, so each row starts from the
        // same known state.
        r.numCyc = kMarkCycles;
        return r;
    }
};

TEST_F(InterceptCache, StalenessDecidesBetweenTheStoredAnswerAndANewOne)
{
    // Opponent 7 can get a ball at rest 3 m away: a recomputation finds it.
    Ball(Vector(10, 0));
    // With the ball at rest 3 m from him a real search finds him, so every recomputed row below
    // must end with IS_Found.
    Held('r', 7, Vector(13, 0));

    struct Row {
        const char* what;
        int status;
        int lookahead;
        float storedPower;
        int storedCycle;
        int mode;
        float askedPower;
        bool kept;
    };
    const Row rows[] = {
        {"result at lookahead 5, asked at 20", IS_Found, 5, 100, 100, -2, 100, true},
        {"no result at lookahead 5, asked at 20", IS_OutOfReach, 5, 100, 100, -2, 100, false},
        {"no result at lookahead 20, asked at 20", IS_OutOfReach, 20, 100, 100, -2, 100, true},
        {"no result at lookahead 20, asked at 5", IS_OutOfReach, 20, 100, 100, 5, 100, true},
        {"power within the tolerance", IS_Found, 20, 100, 100, -2, 100.0005f, true},
        {"another power", IS_Found, 20, 100, 100, -2, 99, false},
        {"computed in the cycle before", IS_Found, 20, 100, 99, -2, 100, false},
        {"nothing computed yet", IS_NotComputed, 0, 0, -1, -2, 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row prefills the one record of opponent 7, overwriting what the previous row's
        // query stored.
        Prefill('r', 7, row.status, row.lookahead, row.storedPower, row.storedCycle);
        // The mode is set after the prefill and before the query, since whether a stored answer
        // counts as fresh depends on the mode in force when it is asked.
        m.InterceptLookahead(row.mode);
        const InterceptInfo* r = m.VerifyIntInfo('r', 7, row.askedPower);
        ASSERT_NE(r, nullptr);
        // Kept: marker and stored status survive. Recomputed: a new IS_Found stamped with this
        // cycle and the power just asked, for example 99 instead of the stored 100.
        if (row.kept) {
            EXPECT_EQ(r->numCyc, kMarkCycles);
            EXPECT_EQ(r->status, row.status);
        } else {
            EXPECT_EQ(r->status, IS_Found);
            EXPECT_NE(r->numCyc, kMarkCycles);
            EXPECT_EQ(r->time, m.CurrentTime);
            EXPECT_FLOAT_EQ(r->askedDashPow, row.askedPower);
        }
    }
}

TEST_F(InterceptCache, AlternatingPowersRecomputeEachTime)
{
    Ball(Vector(10, 0));
    Held('r', 7, Vector(13, 0));
    const InterceptInfo* r = m.VerifyIntInfo('r', 7, 100);
    m.GetPlayerIntInfo('r', 7)->numCyc = kMarkCycles;
    // 100.0005 lies within the power tolerance of the stored 100, so the marker set just before
    // survives.
    EXPECT_EQ(m.VerifyIntInfo('r', 7, 100.0005f)->numCyc, kMarkCycles);
    // Each power differs from the one stored by the previous query, and the player has a single
    // record, so returning to 100 does not find the earlier answer; every query searches again.
    for (float power : {99.0f, 100.0f, 99.0f}) {
        m.GetPlayerIntInfo('r', 7)->numCyc = kMarkCycles;
        r = m.VerifyIntInfo('r', 7, power);
        EXPECT_NE(r->numCyc, kMarkCycles) << power;
        EXPECT_FLOAT_EQ(r->askedDashPow, power);
    }
}

TEST_F(InterceptCache, AnUnknownPlayerIsLostAndTriedAgainOnEveryRequest)
{
    // Opponent 9 is never placed; each request logs once and stores nothing, so the count of
    // reports equals the number of requests.
    Ball(Vector(10, 0));
    for (int i = 0; i < 3; ++i) {
        const InterceptInfo* r = m.VerifyIntInfo('r', 9, 100);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->status, IS_Lost);
        EXPECT_EQ(r->time, Time(-1, 0));
    }
    EXPECT_EQ(trace.Count("VerifyIntInfo: Can't give an answer if I don't know where player is"), 3);
    EXPECT_FALSE(m.InterceptionValid('r', 9, 100));
}

TEST_F(InterceptCache, APlayerWithTheBallInReachHasItNow)
{
    Ball(Vector(10, 0));
    // The ball at (10, 0) is 0.9 m away, inside the kickable area of 1.085, so the answer is
    // IS_InReach in 0 cycles at the player's own position.
    Held('l', 3, Vector(10.9f, 0));
    ASSERT_FLOAT_EQ(m.PlayerKickableArea('l', 3), 1.085f);
    const InterceptInfo* r = m.VerifyIntInfo('l', 3, 100);
    EXPECT_EQ(r->status, IS_InReach);
    EXPECT_EQ(r->numCyc, 0);
    EXPECT_EQ(r->pos, Vector(10.9f, 0));
}

TEST_F(InterceptCache, PerCycleMinimumBoundsLaterSearchesButNotMine)
{
    Ball(Vector(10, 0));
    Held('r', 7, Vector(16.5f, 0));
    Held('l', 3, Vector(-20, 0));
    EXPECT_EQ(m.InterceptionStatus('r', 7, 100), IS_Found) << "he needs about 6 cycles";
    const int hisCycles = m.InterceptionCycles('r', 7, 100);
    EXPECT_GE(hisCycles, 5);

    // A new cycle makes every record stale, so the next queries start from an empty minimum.
    NextCycle();
    m.InterceptLookahead(-1);
    // Teammate 3's prefilled 3 cycles are reused and become the cycle minimum; opponent 7, who
    // needed at least 5, is then searched only that far and is out of reach.
    Prefill('l', 3, IS_Found, 20, 100, m.CurrentTime.cycle).numCyc = 3;
    EXPECT_EQ(m.VerifyIntInfo('l', 3, 100)->numCyc, 3);
    EXPECT_EQ(m.CycleMinCycles(), 3);
    EXPECT_EQ(m.InterceptionStatus('r', 7, 100), IS_OutOfReach);

    // The ball rolls away from me: I need more than 3 cycles, and still get an answer.
    NextCycle();
    // The ball moves away from me at 1.5 per cycle, so my own search, exempt from the bound, must
    // find more than 3 cycles.
    Ball(Vector(10, 0), Vector(1.5f, 0));
    MeAt(Vector(4, 0));
    Prefill('l', 3, IS_Found, 20, 100, m.CurrentTime.cycle).numCyc = 3;
    m.VerifyIntInfo('l', 3, 100);
    ASSERT_TRUE(m.InterceptionValid('l', 5, 100));
    EXPECT_GT(m.InterceptionCycles('l', 5, 100), 3);
}

// My own search has no bound: its long answer must not become the length of
// everyone else's search (each step of which replays the cycles before it).
TEST_F(InterceptCache, MyLongAnswerNeverLengthensTheOthersSearches)
{
    m.InterceptLookahead(-1);
    Ball(Vector(10, 0));
    Held('r', 7, Vector(40, 0));
    // A minimum of 1000 cycles from my own record must not widen the opponent's search; his
    // lookahead stays at max_int_lookahead and, 30 m away, he is not found.
    Prefill('l', 5, IS_Found, 20, 100, m.CurrentTime.cycle).numCyc = 1000;
    EXPECT_EQ(m.VerifyIntInfo('l', 5, 100)->numCyc, 1000);
    EXPECT_EQ(m.CycleMinCycles(), 1000);
    EXPECT_EQ(m.InterceptionStatus('r', 7, 100), IS_OutOfReach) << "he needs some 25 cycles";
    EXPECT_EQ(m.GetPlayerIntInfo('r', 7)->lookahead, m.max_int_lookahead);
}

TEST_F(InterceptCache, ABallInSomebodysReachPrunesEveryoneElseUntilForgotten)
{
    m.InterceptLookahead(-1);
    Ball(Vector(10, 0));
    // Half a metre from the ball, teammate 3 is in reach in 0 cycles, so the opponent is searched
    // with lookahead 0 and cannot be found.
    Held('l', 3, Vector(10.5f, 0));
    Held('r', 7, Vector(13, 0));
    EXPECT_EQ(m.InterceptionStatus('l', 3, 100), IS_InReach);
    EXPECT_EQ(m.InterceptionStatus('r', 7, 100), IS_OutOfReach);
    EXPECT_EQ(m.GetPlayerIntInfo('r', 7)->lookahead, 0);

    m.ForgetCycleMinCycles();
    // Clearing the minimum alone is not enough: the opponent's record is dated this cycle, so its
    // time is reset to force a new search.
    m.GetPlayerIntInfo('r', 7)->time = Time(-1, 0);
    EXPECT_EQ(m.InterceptionStatus('r', 7, 100), IS_Found);
}

TEST_F(InterceptCache, OnlyPositiveLookaheadsAndTheTwoModesAreAccepted)
{
    for (int mode : {0, -3}) {
        trace.Clear();
        // Each rejected value must leave the mode set before, here 7, in place.
        m.InterceptLookahead(7);
        m.InterceptLookahead(mode);
        EXPECT_EQ(m.lookaheadMode, 7) << mode;
        EXPECT_TRUE(trace.Contains("Trying to set InterceptLookahead to an invlaid value")) << mode;
    }
    for (int mode : {1, 30, -1, -2}) {
        m.InterceptLookahead(mode);
        EXPECT_EQ(m.lookaheadMode, mode);
    }
}

TEST_F(InterceptCache, BadSidesAndNumbersGetNoRecordAndNeutralAnswers)
{
    struct Row {
        char side;
        int n;
        const char* report;
    };
    const Row rows[] = {
        {'x', 3, "bad side passed to GetPlayerIntInfo"},
        {'?', 3, "bad side passed to GetPlayerIntInfo"},
        {'l', 0, "bad number passed to GetPlayerIntInfo: 0"},
        {'r', 12, "bad number passed to GetPlayerIntInfo: 12"},
        {'r', -4, "bad number passed to GetPlayerIntInfo: -4"},
        {'l', 100000, "bad number passed to GetPlayerIntInfo: 100000"},
    };
    Ball(Vector(10, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.report);
        trace.Clear();
        EXPECT_EQ(m.VerifyIntInfo(row.side, row.n, 100), nullptr);
        EXPECT_TRUE(trace.Contains(row.report));
        EXPECT_TRUE(trace.Contains("Bad side or number passed to VerifyIntInfo"));
        EXPECT_EQ(m.InterceptionStatus(row.side, row.n, 100), IS_NotComputed);
        EXPECT_FALSE(m.InterceptionValid(row.side, row.n, 100));
        EXPECT_EQ(m.InterceptionCycles(row.side, row.n, 100), 0);
        EXPECT_EQ(m.InterceptionPoint(row.side, row.n, 100), Vector(0, 0));
        EXPECT_EQ(m.InterceptionDashPower(row.side, row.n, 100), 0);
        EXPECT_EQ(m.InterceptionAngleError(row.side, row.n, 100), 0);
    }
    // 11 is the highest accepted number, while 0 and 12 are rejected above.
    EXPECT_NE(m.GetPlayerIntInfo('r', 11), nullptr);
}

TEST(InterceptCacheBeforeStart, NoRecordsYetAnswersNeutrally)
{
    // Without ActionInfo::Initialize no records exist, and every query answers neutrally instead
    // of failing.
    PerceivedWorld w;
    TraceCapture trace;
    EXPECT_EQ(w.m.GetPlayerIntInfo('l', 3), nullptr);
    EXPECT_FALSE(w.m.InterceptionValid('r', 3, 100));
    EXPECT_EQ(w.m.InterceptionPoint('r', 3, 100), Vector(0, 0));

    // InterceptWorld initializes, so each record exists and starts never computed with zeroed
    // fields.
    InterceptWorld started;
    const InterceptInfo& r = *started.m.GetPlayerIntInfo('r', 3);
    EXPECT_EQ(r.time, Time(-1, 0));
    EXPECT_EQ(r.status, IS_NotComputed);
    EXPECT_EQ(r.numCyc, 0);
    EXPECT_EQ(r.pos, Vector(0, 0));
    EXPECT_EQ(r.dashPow, 0);
    EXPECT_EQ(r.angleErr, 0);
}

TEST_F(InterceptCache, ReadingAnAnswerWithoutResultReportsItAndGivesTheStoredValue)
{
    Ball(Vector(10, 0));
    Held('r', 7, Vector(-40, 30));
    ASSERT_EQ(m.InterceptionStatus('r', 7, 100), IS_OutOfReach);
    trace.Clear();
    m.InterceptionCycles('r', 7, 100);
    m.InterceptionPoint('r', 7, 100);
    // The asked power is stored even when nothing is found, so the getter returns 100 while
    // logging that the result is invalid.
    EXPECT_FLOAT_EQ(m.InterceptionDashPower('r', 7, 100), 100);
    m.InterceptionAngleError('r', 7, 100);
    // Each getter logs its own report naming the player's side and number.
    EXPECT_TRUE(trace.Contains("Trying to get number of cycles on invalid result: r7 2"));
    EXPECT_TRUE(trace.Contains("Trying to get interception point on invalid result: r7 2"));
    EXPECT_TRUE(trace.Contains("Trying to get interception dash power on invalid result: r7 2"));
    EXPECT_TRUE(trace.Contains("Trying to get interception angle error on invalid result: r7 2"));
}

}  // namespace
