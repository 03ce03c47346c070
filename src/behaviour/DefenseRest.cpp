// Defense: the rest protocol, by which tired backs rest together while the ball is far.
#include <algorithm>
#include <cmath>

#include "behaviour/Defense.h"
#include "coordination/SayCursor.h"
#include "coordination/SayMessageType.h"
#include "coordination/TransferCoders.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

namespace {

// One message symbol carries the rest's length.
constexpr int kLongestRest = 73;
// A rest holds the line no further forward than this.
constexpr float kRestLineX = -20;
// Rest only between the front of our penalty area and this x, with the
// ball at least kBallAhead in front.
constexpr float kRestFrontX = -15;
constexpr float kBallAhead = 15;
constexpr float kTiredShare = 0.6f;

// The step after now. Time's own addition cannot step past now.
Time NextStep()
{
    const Time& now = Mem->CurrentTime;
    return Mem->ClockStopped ? Time(now.cycle, now.stopped + 1) : Time(now.cycle + 1, 0);
}

} // namespace

bool Defense::IsResting() const
{
    // A rest that starts next step counts already.
    return state.rest_start.cycle > 0 && Mem->CurrentTime - state.rest_start <= state.rest_cycles;
}

void Defense::QueueRestMessage(float x, int cycles) const
{
    char message[Communicate::kSayMessageRoom] = {};
    SayCursor cursor(message);
    cursor << SMT_Rest << TransferXCoor(x) << cycles;
    Mem->EncodeMyPosition(cursor);
    Mem->QueueSayMessage(message);
}

void Defense::StartRest(float x, int cycles)
{
    state.rest_x = x;
    state.rest_cycles = cycles;
    state.rest_start = NextStep();
    Mem->DebugLog(10, "As sweeper start rest");
}

void Defense::CheckForStartRest()
{
    Memory& m = *Mem;
    const float areaFront = -m.pitch_length / 2 + m.penalty_area_length;
    if (IsResting() || m.MyStamina() > kTiredShare * m.stamina_max || m.MyX() <= areaFront ||
        m.MyX() >= kRestFrontX || m.BallX() - m.MyX() < kBallAhead)
        return;
    const float x = std::max(m.MyX(), kRestLineX);
    const float gain = m.MyStaminaIncMax();
    // Until full again; a type that recovers nothing rests as long as a message tells.
    const float recovery = gain > 0 ? (m.stamina_max - m.MyStamina()) / gain : kLongestRest;
    const int t = recovery > kLongestRest ? kLongestRest : static_cast<int>(recovery);
    m.DebugLog(10, "CheckForStartRest: must rest; x=%.2f; time_for_rest=%.0f", x, static_cast<double>(t));
    if (GetMyRole() == PR_Sweeper) {
        QueueRestMessage(x, t);
        StartRest(x, t);
    } else if (SweeperAttentionAtTime(m.CurrentTime.cycle, m.CurrentTime.stopped) == m.MyNumber) {
        m.DebugLog(10, "I may send request for rest");
        QueueRestMessage(x, t);
    }
}

int Defense::SweeperAttentionAtTime(int cycle, int stopped) const
{
    const int size = std::min(Mem->team_size, static_cast<int>(kTeamSize));
    int defenders = 0;
    for (int n = 1; n <= size; ++n) {
        if (GetPlayerRole(n) == PR_Defender)
            ++defenders;
    }
    if (defenders == 0) {
        MyError("Error in SweeperAttentionAtTime");
        return 0;
    }
    const int k = ((cycle + stopped) % defenders + defenders) % defenders;
    int cursor = RoleIterBegin();
    for (int i = 0; cursor != RoleIterEnd(); ++i) {
        const int n = NextPlayerWithRole(cursor, PR_Defender, PS_All);
        if (n == 0)
            break;
        if (i == k)
            return n;
    }
    MyError("Error in SweeperAttentionAtTime");
    return 0;
}

int Defense::GetDefenseAttention() const
{
    const Memory& m = *Mem;
    if (m.BallX() - m.MyX() < kBallAhead)
        return 0;
    const int role = GetMyRole();
    if (role == PR_Sweeper)
        return SweeperAttentionAtTime(m.CurrentTime.cycle, m.CurrentTime.stopped);
    if (role == PR_Defender) {
        const int sweeper = FirstWithRole(PR_Sweeper, PS_All);
        if (sweeper == 0)
            MyError("In this formation we have not sweeper so not use protocol of defense");
        return sweeper;
    }
    MyError("Wrong call of GetDefenseAttention");
    return 0;
}

bool Defense::HearRestMessage(int type, SayCursor& cursor, int sender, const Time& time)
{
    if (type != SMT_Rest)
        return false;
    Memory& m = *Mem;
    float x = 0;
    int t = 0;
    cursor >> TransferXCoor(&x) >> t;
    m.DecodeSenderPosition(cursor, sender, time);
    t = std::clamp(t, 0, kLongestRest);
    if (GetPlayerRole(sender) == PR_Sweeper) {
        state.rest_cycles = t;
        state.rest_x = x;
        state.rest_start = m.CurrentTime;
        m.DebugLog(50, "Recieved msg from sweeper: rest at %.2f for %.0f cycles", x, static_cast<double>(t));
    } else if (GetMyRole() == PR_Sweeper &&
               (!IsResting() || state.rest_cycles - (m.CurrentTime - state.rest_start) < 1 + t)) {
        // Granted unless my own rest lasts at least as long.
        m.DebugLog(10, "Recieved request to rest from %.0f (x=%.2f; time=%.0f)", static_cast<double>(sender), x,
                   static_cast<double>(t));
        QueueRestMessage(x, t);
        StartRest(x, t);
    }
    return true;
}
