// Memory: sending of the queued commands from the timer tick.
#include <cstdio>
#include <utility>

#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "utility/MyError.h"

void Memory::SendText(const char* text)
{
    if (ServerLink != nullptr)
        SendToServer(text, *ServerLink, *this);
}

// Only kicks, dashes, turns and tackles are counted; every other command type passes through
// uncounted.
void Memory::CountSent(int type)
{
    switch (type) {
    case CMD_kick: ++KicksSent; break;
    case CMD_dash: ++DashesSent; break;
    case CMD_turn: ++TurnsSent; break;
    case CMD_tackle: ++TacklesSent; break;
    default: break;
    }
}

void Memory::send_action()
{
    Command& c = *CurrentCommand;
    // A command stamped in another cycle is reported, but it is still sent.
    if (c.time != CurrentTime)
        MyErrorF("Old action %d %d", c.time.cycle, c.time.stopped);
    SendText(c.text);
    CountSent(c.type);
    if (c.type == CMD_kick)
        RecordBallKick(c.power, c.angle, CurrentTime);
    // The swap keeps the command just sent in LastCommand for resend_last_action. The reused
    // buffer, now CurrentCommand, is marked empty so that it is not sent again.
    std::swap(CurrentCommand, LastCommand);
    CurrentCommand->type = CMD_none;
    CommandSent = 1;
}

int Memory::NeedResendLastAction() const
{
    // A resend is due only when one was requested for this cycle and the last sent command is from
    // this cycle and of the requested type.
    return ResendRequested && LastCommand->time == CurrentTime && ResendTime == CurrentTime
                   && LastCommand->type == ResendType
               ? 1
               : 0;
}

void Memory::resend_last_action()
{
    if (LastCommand->type == ResendType) {
        printf("%d:%d.%d ", MyNumber, CurrentTime.cycle, CurrentTime.stopped);
        printf("resending\n");
        SendText(LastCommand->text);
        CountSent(LastCommand->type);
    } else {
        MyErrorF("last action isn't a %d", ResendType);
    }
    // The request is cleared whether or not the resend happened.
    ResendRequested = 0;
}

void Memory::send_clang_version(int minVersion, int maxVersion)
{
    char text[64];
    snprintf(text, sizeof(text), "(clang (ver %d %d))", minVersion, maxVersion);
    DebugLog(100, "Send support of clang: minver=%.0f; maxver=%.0f", static_cast<double>(minVersion),
             static_cast<double>(maxVersion));
    SendText(text);
}
