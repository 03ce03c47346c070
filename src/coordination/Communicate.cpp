// Communicate: the say buffers, queued messages and the per-cycle say decision.
#include "coordination/Communicate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "config/ParamRanges.h"
#include "coordination/SayAlphabet.h"
#include "coordination/SayCursor.h"
#include "coordination/ScenarioMessages.h"
#include "utility/MyError.h"

namespace {

// "(say \"", "\")" and the NUL around the symbols of a say command.
constexpr int kSayCommandFrame = 9;

} // namespace

Communicate::Communicate()
{
    std::fill(std::begin(ReportedOpponentConf), std::end(ReportedOpponentConf), kNotReported);
    // Until the init reply sizes them, the buffers hold what every writer writes.
    SizeSayBuffers(kSayMessageSymbols);
}

void Communicate::InitSayBuffers()
{
    // Held to the option's range here as well: a value set past the option
    // checks must not size the buffers beyond it.
    const ParamRange* range = FindParamRange("say_msg_size");
    const int most = range != nullptr ? static_cast<int>(range->most) : kSayMessageSymbols;
    SizeSayBuffers(std::clamp(say_msg_size, kSayMessageSymbols, std::max(most, kSayMessageSymbols)));
    SayPending = false;
}

void Communicate::SizeSayBuffers(int symbols)
{
    const std::size_t room = static_cast<std::size_t>(symbols) + 1;
    SayCommand.assign(room - 1 + kSayCommandFrame, '\0');
    SayMessage.assign(room, '\0');
    PendingMessage.assign(room, '\0');
    HeardMessage.assign(room, '\0');
}

void Communicate::QueueSayMessage(const char* message)
{
    if (message == nullptr) {
        MyError("QueueSayMessage: no message");
        return;
    }
    // A writer's buffer may be shorter than mine: read it only up to its NUL.
    std::fill(PendingMessage.begin(), PendingMessage.end(), '\0');
    std::memcpy(PendingMessage.data(), message, strnlen(message, PendingMessage.size() - 1));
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
        std::memcpy(SayMessage.data(), PendingMessage.data(), std::min(SayMessage.size(), PendingMessage.size()));
        BuildSayCommand();
        return true;
    }
    if (MyNumber < 1 || MyNumber > kMaxTeamSize || !CommunicateSet.test(static_cast<size_t>(MyNumber)))
        return false;

    std::fill(SayMessage.begin(), SayMessage.end(), '\0');
    ScenarioMessages& scenarios = TheScenarioMessages();
    bool ready = scenarios.IsRunning() && scenarios.SayScenarioBallInfo(SayMessage.data());
    if (!ready) {
        std::fill(SayMessage.begin(), SayMessage.end(), '\0');
        const int type = ChooseSayType();
        SayCursor(SayMessage.data()) << type;
        ready = ComposeSayMessage(SayMessage.data() + 1, type);
    }
    if (ready)
        BuildSayCommand();
    std::fill(SayMessage.begin(), SayMessage.end(), '\0');
    return ready;
}

void Communicate::BuildSayCommand()
{
    // The message ends at its first NUL or its buffer's last symbol; the
    // zero symbol is a space.
    const std::size_t symbols = SayMessage.size() - 1;
    SayMessage[symbols] = '\0';
    const int length = static_cast<int>(strnlen(SayMessage.data(), symbols));
    std::snprintf(SayCommand.data(), SayCommand.size(), "(say \"%.*s\")", length, SayMessage.data());
}
