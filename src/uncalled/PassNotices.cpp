/*
 * Encodes and decodes the team message announcing a pass or a pass intention: receiver, ball
 * position, the kick velocity as two symbols for a pass only, and the sender's position, each
 * written after the type through SayCursor. DecodePassMessage gets the text past the type and
 * reads the fields back in the same order. It feeds the heard ball and sender into the world one
 * cycle back and records who passes to whom.
 */
#include "uncalled/PassNotices.h"

#include <algorithm>
#include <cmath>

#include "coordination/Communicate.h"
#include "coordination/SayCursor.h"
#include "coordination/TransferCoders.h"
#include "utility/MyError.h"

namespace {

// A receiver's number goes out 15 above it.
constexpr int kReceiverOffset = 15;
// A velocity component in one symbol: -ball_speed_max..ball_speed_max in
// 71 steps.
constexpr float kVelocitySteps = 35;

// With top 3, v = 1.5 gives (0.5 + 1) * 35 = 52.5, which lround makes 53; -3 and 3 give 0 and 70.
// A top that is not positive sends 35, which decodes to 0.
int VelocitySymbol(float v, float top)
{
    if (!(top > 0))
        return static_cast<int>(kVelocitySteps);
    const float held = std::clamp(v, -top, top);
    return static_cast<int>(std::lround((held / top + 1) * kVelocitySteps));
}

float VelocityFromSymbol(int symbol, float top)
{
    // Symbol 53 with top 3 decodes to (53 / 35 - 1) * 3 = 1.543, so one step is about 0.086.
    return (static_cast<float>(symbol) / kVelocitySteps - 1) * top;
}

} // namespace

bool ComposePassMessage(const Communicate& world, char* text, int type, int receiver)
{
    if (type != SMT_Pass && type != SMT_Reserved) {
        MyErrorF("Get message::unknown type of message: %.0f", static_cast<double>(type));
        return false;
    }
    const float top = world.ball_speed_max;
    const Vector ball = world.BallAbsolutePosition();
    SayCursor cursor(text);
    // A receiver of 7 goes out as 22.
    cursor << type << receiver + kReceiverOffset << TransferXCoor(ball.x) << TransferYCoor(ball.y);
    if (type == SMT_Pass)
        cursor << VelocitySymbol(world.PassVelocity.x, top) << VelocitySymbol(world.PassVelocity.y, top);
    const Vector me = world.MyPos();
    cursor << TransferXCoor(me.x) << TransferYCoor(me.y);
    return true;
}

void SayPassMessage(Communicate& world, int type, int receiver)
{
    char message[Communicate::kSayMessageRoom] = {};
    if (ComposePassMessage(world, message, type, receiver))
        world.QueueSayMessage(message);
    // Composing fails only on an unknown type, and the default case below only logs it, so
    // SayPending is set just for the two types that compose.
    NotePassMessageSaid(world, type, receiver);
}

void NotePassMessageSaid(Communicate& world, int type, int receiver)
{
    switch (type) {
    case SMT_Pass:
        world.SayPending = true;
        world.DebugLog(100, "comminucate::have said to %.0f about pass decision", static_cast<double>(receiver));
        return;
    case SMT_Reserved:
        world.SayPending = true;
        world.DebugLog(100, "comminucate::have said to %.0f about pass intention", static_cast<double>(receiver));
        return;
    default:
        // Nothing of this type was queued: the say stays as it was.
        world.DebugLog(100, "say now (say type) unknown say type %.0f", static_cast<double>(type));
        return;
    }
}

void DecodePassMessage(Communicate& world, char* text, int type, int sender, const Time& time)
{
    if (type != SMT_Pass && type != SMT_Reserved) {
        MyErrorF("parse_message::not right type of message:%.0f", static_cast<double>(type));
        return;
    }
    SayCursor cursor(text);
    int symbol = 0;
    cursor >> symbol;
    // Decoding undoes kReceiverOffset, and anything outside 1..TeamSize drops the whole message
    // before the world is touched.
    const int receiver = symbol - kReceiverOffset;
    if (receiver < 1 || receiver > world.TeamSize()) {
        MyErrorF("Pass notice from %d to no teammate (%d) dropped", sender, receiver);
        return;
    }
    Vector ball;
    cursor >> TransferXCoor(&ball.x) >> TransferYCoor(&ball.y);
    Vector velocity;
    if (type == SMT_Pass) {
        int vx = 0, vy = 0;
        cursor >> vx >> vy;
        velocity = Vector(VelocityFromSymbol(vx, world.ball_speed_max), VelocityFromSymbol(vy, world.ball_speed_max));
    }
    Vector from;
    cursor >> TransferXCoor(&from.x) >> TransferYCoor(&from.y);

    // Said as the ball left him: all of it held a cycle ago.
    const Time said = time - 1;
    // The speaker's distance from the ball goes along with the heard ball.
    const float speaker = Vector::Distance(from, ball);
    // Only a pass carries a velocity, so an intention updates the ball's position alone.
    if (type == SMT_Pass)
        world.HearBall(ball.x, ball.y, 1, velocity.x, velocity.y, 1, speaker, said);
    else
        world.HearBall(ball.x, ball.y, 1, speaker, said);
    world.HearPlayer(world.MySide, sender, from.x, from.y, 1, 0, said);
    // The pass info keeps the hearing time, not the cycle-earlier one given to the ball and
    // sender.
    world.SetPassInfo(receiver, sender, time);
}
