// ThroughPassState: the listener's and the receiver's side of the agreement.
#include "onball/ThroughPassState.h"

#include <algorithm>

#include "coordination/SayAlphabet.h"
#include "coordination/SayCursor.h"
#include "coordination/SayMessageType.h"
#include "coordination/TransferCoders.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "utility/MyError.h"

// Shared by the message handlers and the receiver's run; start == -1 means no pass is under way.
ThroughPassState TheThroughPassState;

// Twice the announced cycles, at least 2. For example, 0 gives 2 and 5 gives 10.
int ThroughPassState::RunWindow() const
{
    return std::max(2 * cycles, 2);
}

// Stores the receiver, target, ball point and cycles from the message, with `start` set to the
// time it was heard. An out-of-range receiver leaves the earlier state as it was.
void ThroughPassState::RecievedBeginThroughPass(char* text, int sender, const Time& heard)
{
    int to = 0;
    float x = 0, y = 0, ballX = 0, ballY = 0;
    int announced = 0;
    SayCursor(text) >> to >> TransferXCoor(&x) >> TransferYCoor(&y) >> TransferXCoor(&ballX) >>
        TransferYCoor(&ballY) >> announced;
    // The message may come from anyone on our side of the channel.
    if (to < 1 || to > PositionInfo::kMaxTeamSize) {
        MyErrorF("Through pass from %d to no player (%d) dropped", sender, to);
        return;
    }
    passer = sender;
    start = heard;
    receiver = to;
    target = Vector(x, y);
    ballPoint = Vector(ballX, ballY);
    cycles = announced;
    Mem->DebugLog(50, "RecievedBeginThroughPass:from %.0f to %.0f; Point=(%.2f,%.2f); num_cyc=%.0f",
                  static_cast<double>(passer), static_cast<double>(receiver), static_cast<double>(target.x),
                  static_cast<double>(target.y), static_cast<double>(cycles));
}

void ThroughPassState::RecievedAnswerThroughPass(char* text, int sender, const Time& heard)
{
    // A wrong sender is only reported; the answer is still recorded.
    if (sender != receiver)
        MyErrorF("recieved msg from wrong tm %d !!!", sender);
    answerTime = heard;
    SayCursor cursor(text);
    cursor >> answerCycles;
    Mem->DecodeSenderPosition(cursor, sender, heard);
    Mem->DebugLog(50, "RecievedAnswerThroughPass: get msg from %.0f with cyc number %.0f",
                  static_cast<double>(sender), static_cast<double>(answerCycles));
}

int ThroughPassState::GetThroughPassAttention()
{
    const Memory& m = *Mem;
    if (start == -1)
        return 0;
    if (m.CurrentTime != start) {
        const Positioning& team = TheTeammatePrediction().TeamPositions();
        if (passer != m.MyNumber || team.FastestTeammate() != m.MyNumber || !team.TeammateFirstToBall() ||
            m.CurrentTime - start > RunWindow())
            return 0;
    }
    return receiver == m.MyNumber ? 0 : receiver;
}

bool ThroughPassState::IsInThroughPass(int n) const
{
    const Memory& m = *Mem;
    if (start == -1 || receiver != n)
        return false;
    // The passer must still be our fastest teammate or the one closest to the ball.
    const bool passerOnBall = passer == TheTeammatePrediction().TeamPositions().FastestTeammate() ||
                              passer == m.ClosestTeammateToBall(true);
    return passerOnBall && m.CurrentTime - start <= RunWindow();
}

bool ThroughPassState::GoInThroughPass()
{
    Memory& m = *Mem;
    if (!IsInThroughPass(m.MyNumber))
        return false;
    // The answer is said only in the cycle the pass was announced.
    if (m.CurrentTime == start) {
        if (m.MyStamina() <= 0.5f * m.stamina_max) {
            m.DebugLog(10, "I`m in through pass, but i tired, so not send massege");
            // Clearing start makes IsInThroughPass false from here on.
            start = Time(-1, 0);
            return false;
        }
        const int n = m.PredictedCyclesToPoint(target, m.maxpower);
        m.DebugLog(50, "GoInThroughPass: i`m reciever of pass and now say about cycles to point : %d", n);
        char message[Communicate::kSayMessageRoom] = {};
        SayCursor cursor(message);
        // A longer run than a symbol holds is told as the longest.
        cursor << SMT_ThroughPassAnswer << std::clamp(n - 1, 0, kSayAlphabetSize - 1);
        m.EncodeMyPosition(cursor);
        m.QueueSayMessage(message);
    }
    m.DebugLog(10,
               "GoInThroughPass: i`m reciever, so go to target pos (%.2f,%.2f).Begin at %.0f time (wait from %.0f tm).",
               static_cast<double>(target.x), static_cast<double>(target.y), static_cast<double>(start.cycle),
               static_cast<double>(passer));
    Positioning& team = TheTeammatePrediction().TeamPositions();
    // When MoveToPos returns false, the body is turned toward the ball instead.
    if (!team.MoveToPos(target, static_cast<float>(m.max_go_to_point_angle_err), 0, false))
        face_only_body_to_ball();
    return true;
}
