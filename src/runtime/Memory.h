#ifndef QUORVANE_RUNTIME_MEMORY_H
#define QUORVANE_RUNTIME_MEMORY_H

#include "coordination/Communicate.h"

// The one world-model object; every layer of the agent's knowledge in one chain.
// The decision acts only through the command operations here: each checks its
// arguments and fills one pending slot; the timer tick sends the slots.
class Memory : public Communicate {
public:
    Memory() = default;
    ~Memory() override;

    // After the init reply: logs and timer, field markers, interception
    // tables, say buffers, and this object as the hearing of the team's
    // messages.
    void Initialize();

    // Main commands: one per cycle, a later one replaces an earlier.
    void turn(float angle);
    void dash(float power);
    void kick(float power, float direction);
    void goalie_catch(float direction);
    void move(float x, float y);
    void bye();
    void tackle(float power);

    // Side commands, one slot each.
    void turn_neck(float angle);
    void change_view(int quality, int width);
    void change_view_width(int width) { change_view(CurrentViewQuality, width); }
    void pointto(float distance, float direction);
    void attentionto(int target);

    // Sending, from the timer tick.
    // Sends one text to the server (nothing before the link exists).
    void SendText(const char* text);
    void send_action();
    int NeedResendLastAction() const;
    void resend_last_action();
    void send_clang_version(int minVersion, int maxVersion);

    // Where the pending kick sends the ball; (2, 0) and the ball's position when it sends it nowhere.
    void predict_ball_after_kick(Vector& position, Vector& velocity) const;
    void say_ball_after_kick();

private:
    void CountSent(int type);
};

// The process-wide world model that both cycle handlers work on.
extern Memory* Mem;

#endif
