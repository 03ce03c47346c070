// Communicate: the say buffers, queued messages and the per-cycle say decision.
#include "coordination/Communicate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "coordination/SayAlphabet.h"
#include "coordination/SayCursor.h"
#include "coordination/ScenarioMessages.h"
#include "utility/MyError.h"

Communicate::Communicate()
{
    std::fill(std::begin(ReportedOpponentConf), std::end(ReportedOpponentConf), kNotReported);
}

void Communicate::InitSayBuffers()
{
    std::memset(SayCommand, 0, sizeof(SayCommand));
    std::memset(SayMessage, 0, sizeof(SayMessage));
    std::memset(PendingMessage, 0, sizeof(PendingMessage));
    SayPending = false;
}

void Communicate::QueueSayMessage(const char* message)
{
    if (message == nullptr) {
        MyError("QueueSayMessage: no message");
        return;
    }
    std::memset(PendingMessage, 0, sizeof(PendingMessage));
    std::memcpy(PendingMessage, message, strnlen(message, kSayMessageSymbols));
    SayPending = true;
}

void Communicate::SayQuestion(int code, int player)
{
    char message[kSayMessageRoom] = {};
    SayCursor cursor(message);
    cursor << SMT_Question << code << std::clamp(player, -11, kSayAlphabetSize - 12) + 11;
    for (int i = 0; i < 7; ++i)
        cursor << 0;
    QueueSayMessage(message);
}

bool Communicate::SayMessageOfType(int type)
{
    char message[kSayMessageRoom] = {};
    SayCursor(message) << type;
    if (!ComposeSayMessage(message + 1, type))
        return false;
    QueueSayMessage(message);
    return true;
}

bool Communicate::SayNow()
{
    if (!communicate)
        return false;
    // After the referee's call that restarts play the server's clock stands
    // until its next step, whose body sensor comes first. A message of the
    // stopped cycle meanwhile turns my clock back to it: no new cycle either.
    const bool serverClockStands = ClockStopped || LastSenseTime.stopped > 0;
    if (CurrentTime.cycle == 0 || serverClockStands || CurrentTime.cycle <= LastSayTime.cycle)
        return false;
    LastSayTime = CurrentTime;
    CommunicateSet.reset();
    FillCommunicateSet();
    AddScenarioMembersToSet();
    const int speakers = static_cast<int>(CommunicateSet.count());
    if (speakers == 0)
        DebugLog(50, "SayNow: nobody may speak in cycle %d", CurrentTime.cycle);
    else
        DebugLog(50, "SayNow: %d may speak in cycle %d (cycle/speakers %.1f)", speakers, CurrentTime.cycle,
                 static_cast<double>(CurrentTime.cycle) / speakers);
    CorrectAttentionTo();
    AgeReportedOpponents();

    // A message queued by the decision goes out whoever I am.
    if (SayPending) {
        SayPending = false;
        std::memcpy(SayMessage, PendingMessage, sizeof(SayMessage));
        BuildSayCommand();
        return true;
    }
    if (MyNumber < 1 || MyNumber > kMaxTeamSize || !CommunicateSet.test(static_cast<size_t>(MyNumber)))
        return false;

    std::memset(SayMessage, 0, sizeof(SayMessage));
    ScenarioMessages& scenarios = TheScenarioMessages();
    bool ready = scenarios.IsRunning() && scenarios.SayScenarioBallInfo(SayMessage);
    if (!ready) {
        std::memset(SayMessage, 0, sizeof(SayMessage));
        const int type = ChooseSayType();
        SayCursor(SayMessage) << type;
        ready = ComposeSayMessage(SayMessage + 1, type);
    }
    if (ready)
        BuildSayCommand();
    std::memset(SayMessage, 0, sizeof(SayMessage));
    return ready;
}

void Communicate::BuildSayCommand()
{
    // The message ends at its first NUL; the zero symbol is a space.
    SayMessage[kSayMessageSymbols] = '\0';
    const int length = static_cast<int>(strnlen(SayMessage, kSayMessageSymbols));
    std::snprintf(SayCommand, sizeof(SayCommand), "(say \"%.*s\")", length, SayMessage);
}
