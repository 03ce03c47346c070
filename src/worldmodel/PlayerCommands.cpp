// Sending of the queued commands; filled by the command operations of the decision.
#include "geometry/MyError.h"
#include "runtime/ServerLink.h"
#include "worldmodel/PlayerInfo.h"

// Text goes out only while a server link is set; without one it is dropped and nothing is
// reported.
void PlayerInfo::SendText(const char* text)
{
    if (ServerLink != nullptr)
        SendToServer(text, *ServerLink, *this);
}

// Only kick, dash, turn and tackle are counted here; any other type leaves every counter as it
// was.
void PlayerInfo::CountSent(int type)
{
    switch (type) {
    case CMD_kick: ++KicksSent; break;
    case CMD_dash: ++DashesSent; break;
    case CMD_turn: ++TurnsSent; break;
    case CMD_tackle: ++TacklesSent; break;
    default: break;
    }
}

void PlayerInfo::send_action()
{
    if (CurrentCommand->time != CurrentTime)
        MyErrorF("Old action %d %d", CurrentCommand->time.cycle, CurrentCommand->time.stopped);
    SendText(CurrentCommand->text);
    CountSent(CurrentCommand->type);
    // After the swap the sent record is LastCommand, which the resend methods read, and the old
    // last record becomes the next current one with its type reset to CMD_none.
    std::swap(CurrentCommand, LastCommand);
    CurrentCommand->type = CMD_none;
    CommandSent = 1;
}

int PlayerInfo::NeedResendLastAction() const
{
    // 1 only when a resend was requested for this very cycle and the last command was sent in it
    // with the requested type.
    return ResendRequested && LastCommand->time == CurrentTime && ResendTime == CurrentTime
                   && LastCommand->type == ResendType
               ? 1
               : 0;
}

void PlayerInfo::resend_last_action()
{
    if (LastCommand->type == ResendType) {
        printf("%d:%d.%d ", MyNumber, CurrentTime.cycle, CurrentTime.stopped);
        printf("resending\n");
        SendText(LastCommand->text);
        CountSent(LastCommand->type);
    } else {
        MyErrorF("last action isn't a %d", ResendType);
    }
    // The request is cleared even when the types differ, so one request leads to at most one
    // resend attempt.
    ResendRequested = 0;
}
