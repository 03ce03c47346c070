#ifndef QUORVANE_SKILLS_KICK_H
#define QUORVANE_SKILLS_KICK_H

#include "geometry/Vector.h"
#include "skills/KickCommand.h"
#include "utility/Time.h"

// How a smart kick is made.
enum KickType : int {
    KT_Fast = 1,     // one kick, no checks
    KT_Safe = 2,     // several kicks, never into my own body
    KT_SetPlay = 3,  // a still ball: turn to it first when one kick is too weak
};

// What a smart kick or a ball-handling kick did. Nothing is sent on
// KR_Error and KR_NotKickable.
enum KickResult : int {
    KR_Stopped = 1,
    KR_Moved = 2,  // ball moved or turned (or my body turned); more kicks follow
    KR_Error = 3,
    KR_Final = 4,
    KR_NotKickable = 5,
};

// Which way turnball moves the ball around me. Any value but the three
// limited ones puts the ball straight at the target direction.
enum TurnDirection : int {
    TD_Decreasing = -1,
    TD_None = 0,
    TD_Increasing = 1,
    TD_Shortest = 10,
    TD_Direct = 11,
};

enum TurnBallMode : int {
    TBM_Fast = 1,  // one kick, always final
    TBM_Safe = 2,  // final only when the kick really gets there, else pull the ball in
};

// The state of a multi-cycle smart kick: the last request and what came of
// it. The on-ball decision maker holds one (OnBallQueries::SharedKick), each dribble its own.
// Speeds in metres per cycle; directions in degrees relative to my body
// unless said otherwise. Everything works on the world model of Mem.
class Kick {
public:
    Kick() = default;

    // plan_only: nothing is sent; the kick is left in the pending main
    // command so that the ball under it can be predicted.
    KickResult SmartKick(float speed, float direction, KickType type, bool planOnly = false);
    KickResult SmartKickToPoint(float speed, const Vector& point, KickType type, bool planOnly = false);
    // Sent at once.
    KickResult SmartKickToGlobalAngle(float speed, float globalDirection, KickType type);

    void RecordRequest(float speed, float direction, KickType type);
    // The ball is kickable, the last request was made one step ago and did
    // not end with the final kick.
    bool KickInProgress() const;
    // The last request once more, sent at once.
    KickResult ContinueKick();
    float RequestedSpeed() const { return kick_speed; }
    float RequestedDirection() const { return kick_direction; }
    KickType RequestedType() const { return static_cast<KickType>(kick_type); }

    // The three kick types; each resets cmd first and stores its result.
    KickResult fast_kick(float speed, float direction, KickCommand& cmd);
    KickResult smartkick_safe(float speed, float direction, KickCommand& cmd, bool planOnly = false);
    KickResult setplay_kick(float speed, float direction, KickCommand& cmd);

    // Stops the ball at once; always 1.
    int ExecuteStopBall();
    // One kick that puts the ball at the point (relative to me as I move);
    // true when the kick model gets within 5% of the speed needed.
    bool PlaceBallCommand(const Vector& point, KickCommand& cmd) const;
    // Sends PlaceBallCommand's kick when it is good.
    bool MoveBallToPoint(const Vector& point);
    // turnball, sent unless it answers KR_Error or KR_NotKickable.
    KickResult TurnBallNow(float angle, TurnDirection turnDirection, TurnBallMode mode, float radius);

    // Where around me, relative to my body, to put the ball before a strong
    // kick in the direction: 135 degrees off it, away from the danger.
    float SafeTurnDirection(float direction) const;
    // Where the ball, kicked in the direction, leaves my kickable area next
    // cycle; false when its path does not cross it.
    bool KickOutPoint(float direction, Vector& out) const;
    // The most one kick gives in the direction (not capped at ball_speed_max).
    float MaxKickSpeedAtAngle(float direction) const;
    // The kicks needed for the speed in the direction: 1, 3 or 4.
    int EstimateKickCycles(float speed, float direction) const;

    float kick_speed = 0;
    float kick_direction = 0;  // relative to the body at the time of the request
    Vector point{0, 0};        // not used by the kick skills
    Time kick_time{-1, 0};
    int kick_type = 0;    // a KickType
    int kick_result = 0;  // a KickResult
};

// Prepares the kick that stops the ball relative to me (toward me when its
// velocity is not known); answers the ball speed the kick model predicts.
float stopball(KickCommand& cmd);
// Moves the ball around me to the body-relative angle at distance radius.
KickResult turnball(float angle, TurnDirection turnDirection, KickCommand& cmd, TurnBallMode mode, float radius);

#endif
