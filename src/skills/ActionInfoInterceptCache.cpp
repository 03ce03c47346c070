// ActionInfo: the per-player interception cache and its queries.
#include <algorithm>
#include <cmath>

#include "skills/ActionInfo.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

// Returns the cache entry for side and number, or nullptr after logging when either is bad; entry
// 0 is never returned.
InterceptInfo* ActionInfo::GetPlayerIntInfo(char side, int n)
{
    std::vector<InterceptInfo>* table = nullptr;
    if ((side == 'l' || side == 'r') && side == MySide)
        table = &ownIntInfo;
    else if ((side == 'l' || side == 'r') && side == TheirSide)
        table = &otherIntInfo;
    else {
        MyError("bad side passed to GetPlayerIntInfo");
        return nullptr;
    }
    // Numbers come from the world model and from heard messages; only a
    // number inside the table may index it.
    if (n < 1 || n >= static_cast<int>(table->size())) {
        MyErrorF("bad number passed to GetPlayerIntInfo: %d", n);
        return nullptr;
    }
    return &(*table)[n];
}

// Returns the cached result if it was computed this cycle for power p and not by a shorter search
// that found nothing; otherwise recomputes it in place.
InterceptInfo* ActionInfo::VerifyIntInfo(char side, int n, float p)
{
    InterceptInfo* r = GetPlayerIntInfo(side, n);
    if (r == nullptr) {
        MyError("Bad side or number passed to VerifyIntInfo");
        return nullptr;
    }

    // lookaheadMode: a positive count is used as is, -2 means the full max_int_lookahead, and -1
    // is bounded by this cycle's best count.
    int lookahead = lookaheadMode;
    if (lookaheadMode == -2)
        lookahead = max_int_lookahead;
    else if (lookaheadMode == -1)
        // The best answer so far only shortens a search: my own root search
        // is not bounded, and its count must not lengthen everyone else's.
        lookahead = (cycleMinTime == CurrentTime) ? std::min(cycleMinCycles, max_int_lookahead) : max_int_lookahead;

    // A result from a shorter search still stands, but a miss from a shorter one may become a hit
    // with a longer search.
    const bool stale = r->time != CurrentTime || std::fabs(r->askedDashPow - p) > 0.001f ||
                       (r->lookahead < lookahead && !IsResultStatus(r->status));
    if (!stale) {
        // Cached hits also feed the running minimum, so later -1 searches stay bounded.
        if (IsResultStatus(r->status))
            NoteCycleMinCycles(r->numCyc);
        return r;
    }

    if (PlayerPositionValid(side, n) == 0) {
        MyError("VerifyIntInfo: Can't give an answer if I don't know where player is");
        // The time stays old so that the next request tries again.
        r->status = IS_Lost;
        return r;
    }

    // Nobody can close a gap wider than both reaches together.
    const float ballSpeed = BallVelocityValid() ? BallAbsoluteVelocity().Length() : 0.0f;
    // For example, lookahead 10 and a player speed max of 1 give playerReach 10, which is added to
    // the ball's roll over those cycles.
    const float ballReach = SumGeomSeries(ballSpeed, ball_decay, lookahead);
    const float playerReach = PlayerSpeedMax(side, n) * static_cast<float>(lookahead);
    if (Vector::Distance(BallAbsolutePosition(), PlayerAbsolutePosition(side, n)) > ballReach + playerReach) {
        // The quick miss is stamped like a full result so that it is cached.
        r->time = CurrentTime;
        r->askedDashPow = p;
        r->dashPow = p;
        r->lookahead = lookahead;
        r->status = IS_OutOfReach;
        return r;
    }

    // r is filled in place and stamped afterwards, so a miss here is also cached for this cycle.
    BallIntercept_active(p, lookahead, side, n, r);
    if (IsResultStatus(r->status))
        NoteCycleMinCycles(r->numCyc);
    r->time = CurrentTime;
    r->askedDashPow = p;
    r->lookahead = lookahead;
    return r;
}

int ActionInfo::InterceptionStatus(char side, int n, float p)
{
    const InterceptInfo* r = VerifyIntInfo(side, n, p);
    // Without an entry the status is IS_NotComputed.
    return r ? r->status : IS_NotComputed;
}

bool ActionInfo::InterceptionValid(char side, int n, float p)
{
    const InterceptInfo* r = VerifyIntInfo(side, n, p);
    return r ? IsResultStatus(r->status) : false;
}

// These getters log an invalid result but still return its field; a missing entry gives zero.
int ActionInfo::InterceptionCycles(char side, int n, float p)
{
    const InterceptInfo* r = VerifyIntInfo(side, n, p);
    if (r == nullptr)
        return 0;
    if (!IsResultStatus(r->status))
        MyErrorF("Trying to get number of cycles on invalid result: %c%d %d", side, n, r->status);
    return r->numCyc;
}

Vector ActionInfo::InterceptionPoint(char side, int n, float p)
{
    const InterceptInfo* r = VerifyIntInfo(side, n, p);
    if (r == nullptr)
        return Vector(0, 0);
    if (!IsResultStatus(r->status))
        MyErrorF("Trying to get interception point on invalid result: %c%d %d", side, n, r->status);
    return r->pos;
}

float ActionInfo::InterceptionDashPower(char side, int n, float p)
{
    const InterceptInfo* r = VerifyIntInfo(side, n, p);
    if (r == nullptr)
        return 0;
    if (!IsResultStatus(r->status))
        MyErrorF("Trying to get interception dash power on invalid result: %c%d %d", side, n, r->status);
    return r->dashPow;
}

float ActionInfo::InterceptionAngleError(char side, int n, float p)
{
    const InterceptInfo* r = VerifyIntInfo(side, n, p);
    if (r == nullptr)
        return 0;
    if (!IsResultStatus(r->status))
        MyErrorF("Trying to get interception angle error on invalid result: %c%d %d", side, n, r->status);
    return r->angleErr;
}

void ActionInfo::InterceptLookahead(int mode)
{
    // Allowed values are any positive count, -1 or -2.
    if (mode > 0 || mode == -1 || mode == -2)
        lookaheadMode = mode;
    else
        MyError("Trying to set InterceptLookahead to an invlaid value");
}

// The first note of a new cycle replaces the minimum; later notes keep the smallest.
void ActionInfo::NoteCycleMinCycles(int cycles)
{
    if (cycleMinTime != CurrentTime) {
        cycleMinTime = CurrentTime;
        cycleMinCycles = cycles;
    } else if (cycles < cycleMinCycles) {
        cycleMinCycles = cycles;
    }
}

void ActionInfo::ForgetCycleMinCycles()
{
    // When the minimum belongs to this cycle, moving its time back makes CycleMinCycles report -1
    // and lets the next note start afresh.
    cycleMinTime = cycleMinTime - 1;
}

int ActionInfo::CycleMinCycles() const
{
    // -1 means no count was noted this cycle.
    return cycleMinTime == CurrentTime ? cycleMinCycles : -1;
}

// An unknown ball or player gives IS_Lost; a player already within kickable area gives IS_InReach
// at zero cycles at his own position. For me the close search goes first, and SmartCanGetThere
// runs only if it finds nothing; others go to ActiveCanGetThere.
void ActionInfo::BallIntercept_active(float p, int lookahead, char side, int n, InterceptInfo* r)
{
    r->status = IS_NotComputed;
    if (BallPositionValid() == 0) {
        MyError("BallIntercept_active: Can't get to ball if I don;t know where it is");
        r->status = IS_Lost;
        return;
    }
    if (PlayerPositionValid(side, n) == 0) {
        MyError("BallIntercept_active: Can't give an answer if I don't know where player is");
        r->status = IS_Lost;
        return;
    }

    const Vector pos = PlayerAbsolutePosition(side, n);
    // An unknown velocity counts as zero and an unknown body as 0 degrees, with bodyKnown passed
    // on.
    const Vector vel = PlayerVelocityValid(side, n) ? PlayerAbsoluteVelocity(side, n) : Vector(0, 0);
    const bool bodyKnown = PlayerBodyAngleValid(side, n) != 0;
    const float body = bodyKnown ? PlayerAbsoluteBodyAngle(side, n) : 0.0f;
    const Vector ball = BallAbsolutePosition();

    if (PlayerKickableArea(side, n) > Vector::Distance(pos, ball)) {
        r->status = IS_InReach;
        r->numCyc = 0;
        r->pos = pos;
        return;
    }

    const Vector ballVel = BallVelocityValid() ? BallAbsoluteVelocity() : Vector(0, 0);
    if (side == MySide && n == MyNumber) {
        *r = CloseBallInterception(p, lookahead, ball, ballVel);
        if (r->status != IS_NotComputed)
            return;
        *r = SmartCanGetThere(p, ball, ballVel, pos, vel, body);
        return;
    }
    *r = ActiveCanGetThere(p, lookahead, ball, ballVel, side, n, pos, vel, body, bodyKnown, false);
}
