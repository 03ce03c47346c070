// ThroughPassState: the passer's side: announcing the pass and the kick that meets the run.
#include <algorithm>

#include "coordination/SayCursor.h"
#include "coordination/SayMessageType.h"
#include "coordination/TransferCoders.h"
#include "onball/Actions.h"
#include "onball/TeammatePrediction.h"
#include "onball/ThroughPassState.h"
#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "utility/CalcTimeLogger.h"

namespace {

// Only a passer a few cycles from the ball announces one.
constexpr int kMaxCyclesToBall = 7;
// Between two tries at announcing one.
constexpr int kRetryCycles = 4;
// How long the passer's own agreement stands against a new one.
constexpr int kAgreementCycles = 13;
// The receiver hears the begin a cycle after it was said and answers at once.
constexpr int kAnswerDelay = 2;
// The kick may wait this much longer than the passer's count.
constexpr int kKickSlack = 5;
constexpr float kDribbleRisk = 0.6f;
constexpr float kMinKickConf = 0.5f;

}  // namespace

bool ThroughPassState::BeginThroughPass()
{
    Memory& m = *Mem;
    TeammatePrediction& prediction = TheTeammatePrediction();
    const Positioning& team = prediction.TeamPositions();
    const Time now = m.CurrentTime;
    int cyc = team.FastestTeammateCycles();
    if (team.FastestTeammate() != m.MyNumber || !team.TeammateFirstToBall() || cyc <= 1 || cyc > kMaxCyclesToBall ||
        now - lastAttempt <= kRetryCycles)
        return false;
    if (start != -1 && now - start <= kAgreementCycles) {
        if (passer != m.MyNumber || now - start <= 1)
            return false;
        if (answerTime - start == kAnswerDelay)
            return false;
        m.DebugLog(50, "In through pass - must recalculate again becouse there was not answer. %.0f; %.0f",
                   static_cast<double>(now.cycle), static_cast<double>(start.cycle));
    }

    lastAttempt = now;
    Vector add(0, 0);
    int chosen = 0;
    {
        const CalcTimeLogger timing("BeginThroughPass");
        const Vector stop = PredictDribbleStopPosition(m.MyNumber, SelectMyDribbleTarget(), kDribbleRisk, true, &cyc);
        chosen = SelectThroughPass(*this, cyc, stop, add);
    }
    if (chosen == 0)
        return false;

    target = prediction.GetTeammatePosition(chosen) + add;
    m.DebugLog(10, "Through pass to tm %.0f (pos valid is %.2f). addPos=(%.2f,%.2f); cycles to ball: %.0f",
               static_cast<double>(chosen), static_cast<double>(m.TeammatePositionValid(chosen)),
               static_cast<double>(add.x), static_cast<double>(add.y), static_cast<double>(cyc));
    const Vector ball = team.FastestTeammateInterceptPoint();
    char message[Communicate::kSayMessageRoom] = {};
    // A dribble stopped at once is told as 0, the least a symbol holds.
    SayCursor(message) << SMT_ThroughPassBegin << chosen << TransferXCoor(target.x) << TransferYCoor(target.y)
                       << TransferXCoor(ball.x) << TransferYCoor(ball.y) << std::max(cyc - 1, 0);
    m.QueueSayMessage(message);
    passer = m.MyNumber;
    receiver = chosen;
    start = now;
    cycles = cyc;
    return true;
}

bool ThroughPassState::KickInThroughPass()
{
    Memory& m = *Mem;
    const Time now = m.CurrentTime;
    if (start == -1 || passer != m.MyNumber || now.cycle - start.cycle > cycles + kKickSlack ||
        start.cycle - answerTime.cycle > kAnswerDelay)
        return false;
    // The cycles the receiver still needs; one who should be there already
    // gets a ball that covers the distance in one.
    const int left = std::max(answerCycles - (now - answerTime) + 1, 1);
    const Vector ball = m.BallAbsolutePosition();
    const float speed = Vector::Distance(target, ball) / m.BallDecaySeriesSum(left);
    int opponent = 0;
    Positioning& team = TheTeammatePrediction().TeamPositions();
    if (team.PassDotConf(ball, target, VectorFromPolar(speed, (target - ball).Direction()), opponent) <=
        kMinKickConf) {
        m.DebugLog(50, "KickInThroughPass:conf of through kick to pos (%.2f,%.2f) is too small",
                   static_cast<double>(target.x), static_cast<double>(target.y));
        return false;
    }
    m.DebugLog(10, "KickInThroughPass: make through kick to pos (%.2f,%.2f). vel=%.2f", static_cast<double>(target.x),
               static_cast<double>(target.y), static_cast<double>(speed));
    const KickResult result = TheActions.SmartKick(speed, m.AngleFromBallTo(target), KT_Safe);
    return result != KR_Error && result != KR_NotKickable;
}
