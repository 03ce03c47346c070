#include "runtime/CycleHandlers.h"

#include <algorithm>
#include <cstring>

#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "utility/MyError.h"
#include "worldmodel/MessageParser.h"

int SilentTicks = 0;

namespace {

void NoDecision() {}

// The share of a step kept free after the last tick that may still act: a
// tick comes late by as much on a busy machine.
constexpr int kSendMarginDivisor = 5;
// The share of a step by which the server's steps may come more than a step
// apart on a busy machine.
constexpr int kStepStretchDivisor = 20;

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

// How long ago the server's current step began, in ms; 0 before the first.
double MSecIntoStep(const Memory& m)
{
    if (m.ServerLink == nullptr || m.StepOpenedMSec < 0)
        return 0;
    return LinkClockMSec(*m.ServerLink) - m.StepOpenedMSec;
}

// The step that follows `last` directly, running or with the clock stopped.
bool IsNextStep(const Time& last, const Time& now)
{
    return (now.cycle == last.cycle + 1 && now.stopped == 0) ||
           (now.cycle == last.cycle && now.stopped == last.stopped + 1);
}

// A datagram that begins a step arrived: the body sensor, which the server
// sends once in every step, or one of a newer time that came before it. The
// server sends every player his body sensor in turn right after its step;
// held up meanwhile, it sends some of them tens of ms late, and by that
// arrival their step seems to begin so much later that a command sent near
// its end lands in the next one. Its steps come a step apart, never sooner,
// and on a busy machine a few ms more (measured on two cores: 100 to 104 ms
// apart, 103 mostly): the step right after another is taken to begin no
// later than that after the other's first datagram.
void NoteStepDatagram(Memory& m, double arrived, bool bodySensor)
{
    if (m.CurrentTime == m.StepTime && !(bodySensor && m.StepHadBodySensor)) {
        m.StepArrivalMSec = std::min(m.StepArrivalMSec, arrived);
        m.StepOpenedMSec = std::min(m.StepOpenedMSec, arrived);
        m.StepHadBodySensor = m.StepHadBodySensor || bodySensor;
        return;
    }
    const bool next = m.StepArrivalMSec >= 0 && IsNextStep(m.StepTime, m.CurrentTime);
    const double stepApart = m.simulator_step + m.simulator_step / kStepStretchDivisor;
    m.StepOpenedMSec = next ? std::min(arrived, m.StepArrivalMSec + stepApart) : arrived;
    m.StepArrivalMSec = arrived;
    m.StepTime = m.CurrentTime;
    m.StepHadBodySensor = bodySensor;
}

// Reads and parses every datagram waiting; false when there was none.
bool ReceiveWaiting(Memory& m)
{
    if (m.ServerLink == nullptr)
        return false;
    const Time before = m.CurrentTime;
    bool any = false;
    while (ReceiveFromServer(gReceiveBuffer, *m.ServerLink, m) == 1) {
        any = true;
        const Time was = m.CurrentTime;
        // Each step of the server, running or stopped, begins with its body sensor.
        const bool bodySensor = strncmp(gReceiveBuffer, "(sense_body ", 12) == 0;
        Parse(m, gReceiveBuffer);
        if (bodySensor || m.CurrentTime != was)
            NoteStepDatagram(m, m.ServerLink->lastArrivalMSec, bodySensor);
    }
    if (m.CurrentTime - before > 1 && m.CurrentTime.stopped == 0 && before.stopped == 0 && before.cycle != 0)
        MyErrorF("Received several steps at once -- missing action ops!!! (%d %d)", before.cycle, before.stopped);
    return any;
}

// A command sent after the server's step is over lands in the next one,
// which then gets two and executes only the first, the stale one.
bool StepIsOver(const Memory& m)
{
    return MSecIntoStep(m) >= m.simulator_step;
}

bool WaitingForSight(Memory& m)
{
    if (m.MySightInterval() >= m.simulator_step || !(m.LastSightTime < m.CurrentTime))
        return false;
    // Wait only while the next tick still comes in good time, by the clock:
    // a tick that came late, or a body sensor read late, leaves less.
    if (MSecIntoStep(m) + m.TimerIntervalMSec > m.simulator_step - m.simulator_step / kSendMarginDivisor)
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

// A server that does not send the body sensor every step sends it when asked.
void RequestBodySensor(Memory& m)
{
    if (m.sense_body_step > m.simulator_step) {
        MyError("Sending sense_body");
        m.SendText("(sense_body)");
    }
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
    RequestBodySensor(m);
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
    ReceiveWaiting(*Mem);
    SilentTicks = 0;
}

void sigalrm_handler()
{
    Memory& m = *Mem;
    // A tick and a datagram that come while the process waits for the
    // processor are both pending, and the tick is taken first: it reads what
    // has come, so that it acts on the newest step, not on one that is over.
    if (ReceiveWaiting(m))
        SilentTicks = 0;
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
    if (StepIsOver(m)) {
        // Too late for this step (a long decision, a tick held up): the next
        // step's decision acts instead; the side commands wait for it.
        if (m.CurrentCommand->Valid()) {
            MyErrorF("The step of %d.%d is over: its main command is not sent", m.CurrentTime.cycle,
                     m.CurrentTime.stopped);
            m.CurrentCommand->type = CMD_none;
        }
        RequestBodySensor(m);
        return;
    }
    SendPending(m);
}
