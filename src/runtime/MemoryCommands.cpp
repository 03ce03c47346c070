// Memory: the command operations: check, fill one slot, and let the timer tick send it.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "coordination/SayCursor.h"
#include "coordination/TransferCoders.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Resets a command slot to the given type, zeroing power, angle and position and stamping it with
// the current cycle. Text, target and view fields keep what they held, so each caller writes its
// own text after this.
void Stamp(Command& c, int type, const Time& now)
{
    c.type = type;
    c.power = 0;
    c.angle = 0;
    c.x = 0;
    c.y = 0;
    c.time = now;
}

// Returns low when value is below it and high when value is above it; for example, Clamp(120,
// -100, 100) gives 100.
float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

// Maps a view width constant to the word the server expects, or to nullptr for any other value so
// that change_view can refuse it.
const char* WidthWord(int width)
{
    switch (width) {
    case VW_Narrow: return "narrow";
    case VW_Normal: return "normal";
    case VW_Wide: return "wide";
    default: return nullptr;
    }
}

const char* QualityWord(int quality)
{
    switch (quality) {
    case VQ_High: return "high";
    case VQ_Low: return "low";
    default: return nullptr;
    }
}

} // namespace

void Memory::turn(float angle)
{
    NormalizeAngleDeg(angle);
    const float speed = MyVelValid() ? MySpeed() : 0;
    float moment = angle;
    // With a valid velocity the moment is scaled up against inertia: angle 30, inertia moment 5
    // and speed 0.2 give 30 * (1 + 5 * 0.2) = 60 before clamping to the moment range. Without a
    // valid velocity, speed is 0 and the angle goes out unchanged.
    if (MyVelValid())
        moment = angle * (1 + MyInertiaMoment() * speed);
    moment = Clamp(moment, minmoment, maxmoment);
    // A moment within 0.1 of zero empties the main slot instead of queuing a turn.
    if (moment > -0.1f && moment < 0.1f) {
        CurrentCommand->type = CMD_none;
        return;
    }
    Command& c = *CurrentCommand;
    Stamp(c, CMD_turn, CurrentTime);
    c.angle = moment;

    // Only a neck command stamped this cycle is adjusted. Dividing the clamped moment by the same
    // factor gives 60 / 2 = 30 in the example. The neck angle is then held so that OwnNeckAngle
    // plus it stays inside the neck limits, and its text is rewritten.
    if (NeckCommand.ValidAt(CurrentTime)) {
        // The neck turns with the body: take off what the body will really turn.
        NeckCommand.angle -= moment / (1 + MyInertiaMoment() * speed);
        const float relative = OwnNeckAngle;
        if (relative + NeckCommand.angle > maxneckang)
            NeckCommand.angle = maxneckang - relative;
        if (relative + NeckCommand.angle < minneckang)
            NeckCommand.angle = minneckang - relative;
        snprintf(NeckCommand.text, sizeof(NeckCommand.text), "(turn_neck %.2f)", static_cast<double>(NeckCommand.angle));
    }
    snprintf(c.text, sizeof(c.text), "(turn %.2f)", static_cast<double>(moment));
    DebugLog(150, "turn %f", static_cast<double>(moment));
}

void Memory::dash(float power)
{
    // Before kickoff the call returns without touching the main slot, so whatever the slot held
    // stays there.
    if (CurrentPlayMode == PM_BeforeKickOff)
        return;
    if (power > maxpower)
        MyErrorF("Can't dash that fast: %.1f", static_cast<double>(power));
    if (power < minpower)
        MyErrorF("Can't dash that 'slow': %.1f", static_cast<double>(power));
    VerifyDash(power);
    // After the range checks, a power under 1 in size, such as 0.5 or -0.5, clears the main slot
    // instead of queuing a dash.
    if (std::fabs(power) < 1) {
        CurrentCommand->type = CMD_none;
        return;
    }
    Command& c = *CurrentCommand;
    Stamp(c, CMD_dash, CurrentTime);
    c.power = power;
    // The server takes no negative power (its least dash power is 0) but
    // accelerates a dash sent backward at 180 degrees.
    if (power < 0)
        snprintf(c.text, sizeof(c.text), "(dash %.2f 180)", static_cast<double>(-power));
    else
        snprintf(c.text, sizeof(c.text), "(dash %.2f)", static_cast<double>(power));
    DebugLog(150, "dash %f", static_cast<double>(power));
}

void Memory::kick(float power, float direction)
{
    if (!BallKickable(0))
        MyError("Can't kick a ball that's too far away");
    if (CurrentPlayMode == PM_BeforeKickOff)
        return;
    if (power > maxpower)
        MyError("Can't kick that hard");
    if (power < 0)
        MyError("Can't kick < 0");
    NormalizeAngleDeg(direction);
    Command& c = *CurrentCommand;
    Stamp(c, CMD_kick, CurrentTime);
    c.power = power;
    c.angle = direction;
    // The slot must already hold this kick, because say_ball_after_kick speaks only for a kick in
    // the main slot and predicts the ball from its power and angle.
    say_ball_after_kick();
    snprintf(c.text, sizeof(c.text), "(kick %.2f %.2f)", static_cast<double>(power), static_cast<double>(direction));
    DebugLog(150, "kick %f %f", static_cast<double>(power), static_cast<double>(direction));
}

void Memory::goalie_catch(float direction)
{
    if (!GoalieCanCatch())
        MyError("Can't catch a ball that's too far away");
    if (!goalie)
        MyError("Only goalies can catch");
    if (CurrentPlayMode == PM_BeforeKickOff)
        return;
    NormalizeAngleDeg(direction);
    Command& c = *CurrentCommand;
    Stamp(c, CMD_catch, CurrentTime);
    c.angle = direction;
    snprintf(c.text, sizeof(c.text), "(catch %.2f)", static_cast<double>(direction));
    DebugLog(150, "catch %f", static_cast<double>(direction));
}

void Memory::move(float x, float y)
{
    // A move is allowed only before kickoff, or for the goalie after its own catch. The target
    // must lie in the own half, with x from -pitch_length/2 to 0 and |y| up to pitch_width/2, and
    // after a catch it must also lie inside MyPenaltyArea.
    if (!(CurrentPlayMode == PM_BeforeKickOff || (goalie && CurrentPlayMode == PM_MyGoalieCatch)))
        MyError("Can only move in before kickoff mode (or after goalie catch)");
    if (!(std::fabs(y) <= pitch_width / 2 && x <= 0 && x >= -pitch_length / 2))
        MyError("Must move to a place on the pitch");
    if (CurrentPlayMode == PM_MyGoalieCatch && !MyPenaltyArea.IsInside(Vector(x, y)))
        MyError("Must move to a place within penalty area");
    Command& c = *CurrentCommand;
    Stamp(c, CMD_move, CurrentTime);
    c.x = x;
    c.y = y;
    // MoveTarget records the requested place alongside the slot; ReplayDriver::QueueRecorded sets
    // it the same way for a recorded move.
    MoveTarget = Vector(x, y);
    snprintf(c.text, sizeof(c.text), "(move %.8f %.8f)", static_cast<double>(x), static_cast<double>(y));
    DebugLog(150, "move %f %f", static_cast<double>(x), static_cast<double>(y));
}

void Memory::bye()
{
    Command& c = *CurrentCommand;
    Stamp(c, CMD_bye, CurrentTime);
    snprintf(c.text, sizeof(c.text), "(bye)");
}

void Memory::tackle(float power)
{
    if (TackleExpires > 0)
        MyError("can't tackle: Already tackling");
    Command& c = *CurrentCommand;
    Stamp(c, CMD_tackle, CurrentTime);
    c.power = power;
    snprintf(c.text, sizeof(c.text), "(tackle %.2f)", static_cast<double>(power));
    DebugLog(150, "tackle %.2f", static_cast<double>(power));
}

void Memory::turn_neck(float angle)
{
    NormalizeAngleDeg(angle);
    // An angle that normalizes to exactly 0 queues nothing and leaves any earlier neck command in
    // place.
    if (angle == 0) {
        DebugLog(150, "Ignoring turn_neck 0");
        return;
    }
    // The turn is first held to the per-command moment range and then cut so the neck's absolute
    // angle stays in range. For example, with OwnNeckAngle 60, angle 50 and maxneckang 90, the
    // angle becomes 30.
    angle = Clamp(angle, minneckmoment, maxneckmoment);
    const float relative = OwnNeckAngle;
    if (relative + angle > maxneckang) {
        angle = maxneckang - relative;
        MyError("Can't turn neck that much:correcting...");
    }
    if (relative + angle < minneckang) {
        angle = minneckang - relative;
        MyError("Can't turn neck that little:correcting");
    }
    // The neck command has its own slot, apart from the main slot, so it can be queued alongside a
    // body command.
    Stamp(NeckCommand, CMD_turn_neck, CurrentTime);
    NeckCommand.angle = angle;
    snprintf(NeckCommand.text, sizeof(NeckCommand.text), "(turn_neck %.2f)", static_cast<double>(angle));
    DebugLog(150, "turn_neck %f", static_cast<double>(angle));
}

void Memory::change_view(int quality, int width)
{
    // Asking again for the current quality and width queues nothing.
    if (quality == CurrentViewQuality && width == CurrentViewWidth)
        return;
    const char* widthWord = WidthWord(width);
    if (widthWord == nullptr) {
        MyErrorF("change_view:wrong  width %d", width);
        return;
    }
    // The server knows only these two qualities; anything else would go out as an empty word.
    const char* qualityWord = QualityWord(quality);
    if (qualityWord == nullptr) {
        MyErrorF("change_view:wrong quality %d", quality);
        return;
    }
    Stamp(ViewCommand, CMD_change_view, CurrentTime);
    ViewCommand.view_quality = quality;
    ViewCommand.view_width = width;
    snprintf(ViewCommand.text, sizeof(ViewCommand.text), "(change_view %s %s)", widthWord, qualityWord);
    DebugLog(150, "change_view %s %s", widthWord, qualityWord);
}

void Memory::pointto(float distance, float direction)
{
    if (ArmMovable > 0)
        MyError(" can't do pointto: Arm is unmovable");
    // Distance 0 means "pointto off", which expects an arm that is pointing now, that is,
    // ArmExpires above 0. For a real point the distance is kept in the x field.
    if (distance == 0) {
        if (ArmExpires <= 0)
            MyError("can't do pointto off: Not pointing");
        Stamp(PointCommand, CMD_pointto, CurrentTime);
        snprintf(PointCommand.text, sizeof(PointCommand.text), "(pointto off)");
        DebugLog(150, "pointto off");
        return;
    }
    NormalizeAngleDeg(direction);
    Stamp(PointCommand, CMD_pointto, CurrentTime);
    PointCommand.x = distance;
    PointCommand.angle = direction;
    snprintf(PointCommand.text, sizeof(PointCommand.text), "(pointto %.2f %.2f)", static_cast<double>(distance),
             static_cast<double>(direction));
    DebugLog(150, "pointto %.2f %.2f)", static_cast<double>(distance), static_cast<double>(direction));
}

void Memory::attentionto(int target)
{
    // Stamp leaves target untouched, so it is set here, and AttentionTarget mirrors it. The sign
    // picks the team, positive for MySide and negative for TheirSide, and the absolute value gives
    // the number, so -7 names number 7 of TheirSide; 0 turns attention off.
    Stamp(AttentionCommand, CMD_attentionto, CurrentTime);
    AttentionCommand.target = target;
    AttentionTarget = target;
    if (target == 0) {
        snprintf(AttentionCommand.text, sizeof(AttentionCommand.text), "(attentionto off)");
        DebugLog(150, "attentionto off");
        return;
    }
    snprintf(AttentionCommand.text, sizeof(AttentionCommand.text), "(attentionto %c %d)",
             target > 0 ? MySide : TheirSide, std::abs(target));
    DebugLog(150, "Attention to teammate %d", std::abs(target));
}

void Memory::predict_ball_after_kick(Vector& position, Vector& velocity) const
{
    const Command& c = *CurrentCommand;
    // With a kick in the main slot and no opponent holding the ball, the next velocity is the
    // current one plus BallKickRate() * power along body angle plus kick angle, capped at
    // ball_speed_max. The next position is the current one plus that velocity. Otherwise velocity
    // is set to (2, 0) and the position stays where the ball is now.
    if (c.type == CMD_kick && OpponentWithBall() == 0) {
        velocity = BallAbsoluteVelocity() + VectorFromPolar(BallKickRate() * c.power, MyBodyAng() + c.angle);
        if (velocity.Length() > ball_speed_max)
            velocity = velocity.ScaledToLength(ball_speed_max);
        position = BallAbsolutePosition() + velocity;
    } else {
        velocity = Vector(2, 0);
        position = BallAbsolutePosition();
    }
}

void Memory::say_ball_after_kick()
{
    // Nothing is said without a valid ball position and velocity, or when the main slot holds no
    // kick, or when an opponent has the ball.
    if (!BallPositionValid() || !BallVelocityValid() || CurrentCommand->type != CMD_kick || OpponentWithBall() != 0)
        return;
    Vector position, velocity;
    predict_ball_after_kick(position, velocity);
    // One decay by ball_decay gives the velocity the ball keeps after its first step.
    velocity *= ball_decay;
    // Teammates only need telling when the ball is about to leave me.
    if (Vector::Distance(position, MyPos() + MyVel()) <= MyKickableArea())
        return;
    const float confidence = 1 / ball_conf_decay;
    char message[11] = {}; // the ball message is always ten symbols
    // The predicted position, velocity and their confidences are packed by the Transfer coders
    // into the fixed-length buffer. The result is handed to QueueSayMessage rather than sent here.
    SayCursor(message) << 4 << TransferXCoor(position.x) << TransferYCoor(position.y)
                              << TransferConf(confidence) << TransferVel(velocity.x) << TransferVel(velocity.y)
                              << TransferConf(confidence);
    DebugLog(50, "After kick ball will leave me, so say about ball. Pos (%.2f,%.2f) vel (%.2f,%.2f)",
             static_cast<double>(position.x), static_cast<double>(position.y), static_cast<double>(velocity.x),
             static_cast<double>(velocity.y));
    QueueSayMessage(message);
}
