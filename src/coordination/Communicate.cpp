#include "coordination/Communicate.h"

Communicate::Communicate() = default;

void Communicate::InitSayBuffers()
{
    const std::size_t size = say_msg_size > 0 ? static_cast<std::size_t>(say_msg_size) : 0;
    SayCommand.assign(size + 9, '\0');
    SayMessage.assign(size, '\0');
    PendingMessage.assign(size, '\0');
}

void Communicate::QueueSayMessage(const char* message)
{
    SayPending = true;
    std::size_t n = 0;
    for (; n < PendingMessage.size() && message[n] != '\0'; ++n)
        PendingMessage[n] = message[n];
    for (; n < PendingMessage.size(); ++n)
        PendingMessage[n] = '\0';
}

bool Communicate::SayNow()
{
    if (!communicate || CurrentTime.cycle == 0 || ClockStopped)
        return false;
    if (LastSayAskTime.cycle == CurrentTime.cycle)
        return false;
    LastSayAskTime = CurrentTime;
    if (!SayPending)
        return false;
    SayPending = false;
    SayMessage = PendingMessage;
    SayCommand = "(say \"";
    SayCommand.append(SayMessage.c_str());
    SayCommand.append("\")");
    LastSayTime = CurrentTime;
    return true;
}

void Communicate::ParseHearMessage(const char* /*text*/, const Time& /*time*/) {}
