#ifndef QUORVANE_COORDINATION_COMMUNICATE_H
#define QUORVANE_COORDINATION_COMMUNICATE_H

#include <map>
#include <string>

#include "skills/ActionInfo.h"

// Team messages over the server's say channel.
class Communicate : public ActionInfo {
public:
    Communicate();
    ~Communicate() override = default;

    // Sizes the say buffers from `say_msg_size`; once side and number are known.
    void InitSayBuffers();
    // Queues a composed message of `say_msg_size` symbols for the next say.
    void QueueSayMessage(const char* message);
    // True when a say command is to go out in this tick; at most once per cycle.
    bool SayNow();
    // A heard message of a player (not the referee, not a coach).
    void ParseHearMessage(const char* text, const Time& time);

    const char* SayCommandText() const { return SayCommand.c_str(); }

    std::map<int, Time> LastHeardTime;
    Time LastSayAskTime{-1, 0};
    Time LastSayTime{-1, 0};
    std::string SayCommand;
    std::string SayMessage;
    std::string PendingMessage;
    bool SayPending = false;
    int QuestionState = 0;
};

#endif
