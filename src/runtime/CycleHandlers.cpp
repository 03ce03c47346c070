#include "runtime/CycleHandlers.h"

#include <sys/time.h>

#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "utility/MyError.h"
#include "worldmodel/MessageParser.h"

int SilentTicks = 0;

namespace {

void NoDecision() {}

// The share of a step kept free after the last tick that may still act.
constexpr int kSendMarginDivisor = 10;

CycleDecision gDecision = NoDecision;

char gReceiveBuffer[kMaxMessageLength + 1];

// Sends a side command slot, reporting it when it was made before the last cycle.
bool SendSlot(Memory& m, Command& slot, const char* staleReport)
{
    if (slot.type == CMD_none)
        return false;
    if (slot.time < m.CurrentTime - 1)
        MyError(staleReport);
    m.SendText(slot.text);
    slot.type = CMD_none;
    return true;
}

// The time until the next timer tick; 0 without a running timer.
int MSecToNextTick()
{
    itimerval timer{};
    if (getitimer(ITIMER_REAL, &timer) != 0)
        return 0;
    return static_cast<int>(timer.it_value.tv_sec * 1000 + timer.it_value.tv_usec / 1000);
}

bool WaitingForSight(Memory& m)
{
    if (m.MySightInterval() >= m.simulator_step || !(m.LastSightTime < m.CurrentTime))
        return false;
    // A command sent after the server's step is over lands in the next one,
    // which then gets two and executes only the stale one: wait only while
    // the next tick still comes in good time.
    const int next = m.FirstTickDelayMSec + m.TicksThisCycle * m.TimerIntervalMSec;
    if (next > m.simulator_step - m.simulator_step / kSendMarginDivisor)
        return false;
    const Command& view = m.ViewCommand;
    const bool viewQueued = view.type != CMD_none;
    // A change to a better view is worth sending before this cycle's sight.
    if (viewQueued && (view.view_width > m.CurrentViewWidth || view.view_quality > m.CurrentViewQuality))
        return false;
    m.DebugLog(200, "Waiting for sight... (%d %d)", viewQueued ? 1 : 0,
               viewQueued && view.time == m.CurrentTime - 1 ? 1 : 0);
    return true;
}

void Decide(Memory& m)
{
    if (!m.ClockStopped && m.LastDecisionTime != m.CurrentTime - 1 && m.LastDecisionTime.cycle != 0)
        MyErrorF("Missed a cycle!!  (%d %d)", m.LastDecisionTime.cycle, m.LastDecisionTime.stopped);
    if (m.NewSight)
        m.DecidingAfterSight = 1;
    m.UpdateWorldModel();
    gDecision();
    m.LastDecisionTime = m.CurrentTime;
    m.DecidingAfterSight = 0;
}

void SendPending(Memory& m)
{
    if (m.CurrentCommand->Valid())
        m.send_action();
    if (m.NeedResendLastAction())
        m.resend_last_action();
    if (SendSlot(m, m.NeckCommand, "old turn_neck"))
        ++m.TurnNecksSent;
    if (m.SayNow())
        m.SendText(m.SayCommandText());
    SendSlot(m, m.ViewCommand, "old change_view");
    if (SendSlot(m, m.PointCommand, "old PointTo"))
        ++m.PointtosSent;
    if (SendSlot(m, m.AttentionCommand, "old AttentionTo"))
        ++m.AttentionsSent;
    if (m.sense_body_step > m.simulator_step) {
        MyError("Sending sense_body");
        m.SendText("(sense_body)");
    }
}

} // namespace

void SetCycleDecision(CycleDecision decision)
{
    gDecision = decision != nullptr ? decision : NoDecision;
}

CycleDecision RegisteredCycleDecision()
{
    return gDecision;
}

void SendQueuedCommands()
{
    SendPending(*Mem);
}

void sigio_handler()
{
    Memory& m = *Mem;
    const Time before = m.CurrentTime;
    if (m.ServerLink != nullptr) {
        while (ReceiveFromServer(gReceiveBuffer, *m.ServerLink, m) == 1)
            Parse(gReceiveBuffer);
    }
    if (m.CurrentTime != before)
        m.FirstTickDelayMSec = MSecToNextTick();
    if (m.CurrentTime - before > 1 && m.CurrentTime.stopped == 0 && before.stopped == 0 && before.cycle != 0)
        MyErrorF("Received several steps at once -- missing action ops!!! (%d %d)", before.cycle, before.stopped);
    SilentTicks = 0;
}

void sigalrm_handler()
{
    Memory& m = *Mem;
    if (m.TickCycleTime != m.CurrentTime) {
        if (!m.ClockStopped) {
            if (m.TickCycleTime != m.CurrentTime - 1 && m.TickCycleTime.cycle != 0)
                MyError("Missed a cycle??");
            if (m.TicksThisCycle < m.interrupts_per_cycle - 1 && m.TickCycleTime.cycle != 0)
                MyErrorF("Only %d interrupts last cycle", m.TicksThisCycle);
        }
        m.TickCycleTime = m.CurrentTime;
        m.TicksThisCycle = 0;
    }
    ++m.TicksThisCycle;

    if (!m.ClockStopped && m.interrupts_per_cycle - m.TicksThisCycle > m.interrupts_left_to_act)
        return;
    if (m.ClockStopped)
        m.StoppedClockMSec += m.TimerIntervalMSec;

    if (SilentTicks++ > 50 * m.interrupts_per_cycle) {
        m.Alive = 0;
        return;
    }

    if (WaitingForSight(m))
        return;
    if (m.CurrentTime > m.LastDecisionTime)
        Decide(m);
    SendPending(m);
}
