#ifndef QUORVANE_SKILLS_DRIBBLE_H
#define QUORVANE_SKILLS_DRIBBLE_H

#include "geometry/Vector.h"
#include "skills/CloseOpponent.h"
#include "skills/Kick.h"
#include "worldmodel/PositionInfo.h"

// What GoBaby may try: 0 the aggressive controlling dribble only, 1 the kick
// to myself only, 2 both (kick to myself first), 3..5 as 2 and then avoid
// when at most 1, 2 or 5 players are close.
enum GoBabyType : int {
    GB_ControllingOnly = 0,
    GB_KickToMyselfOnly = 1,
    GB_NoAvoid = 2,
    GB_AvoidOne = 3,
    GB_AvoidTwo = 4,
    GB_AvoidAll = 5,
};

// A dribble toward one target with one risk, built by its caller for a
// decision (or kept and re-aimed cycle by cycle). Directions are global, in
// degrees. Every kick goes through own_kick, except the two stopping kicks,
// which use the shared kick state. Works on the world model of Mem.
class Dribble {
public:
    static constexpr float kNoDirection = -777;  // GoBaby's "use target_angle"
    static constexpr float kNoPointX = -100;     // a point with this x is no point

    Dribble(const Vector& targetPoint, float riskValue);
    // The target is where the ray from me in that direction leaves the field.
    Dribble(float direction, float riskValue);
    ~Dribble() = default;

    // Each answers the previous value.
    Vector SetTarget(const Vector& point);
    float SetTargetAngle(float angle);
    float SetRisk(float riskValue);
    float SetAngleLimit(float angle);
    float TargetAngle() const { return target_angle; }

    // The player at p is already past me along the dribble: his foot point on
    // my dribble line lies behind me (or beyond the field), more than 3 m off.
    bool IsPlayerBehind(const Vector& p, float threshold, int number) const;
    bool IsOpponentBehind(int n, float threshold) const;

    // ---- Controlling dribble and turning with the ball ----
    // Where the ball lies around a player: 1-2-3 in front, 4 and 8 beside, 5-6-7 behind.
    int GetBallAreaNum(const Vector& ball, const Vector& player) const;
    // The place beside the player's path on side 1 (right) or 2 (left).
    Vector TracePoint(int side, const Vector& player) const;
    int ChooseSide(const Vector& player) const;
    // 0 when a command was made (or, with planned, the ball's next point
    // written there), 1 when it cannot dribble from here.
    int ControllingDribble(Vector* planned = nullptr);
    void ControllingDribbleLook(float distanceAfter, const Vector& ballVelocity);
    // False when it left nothing to send.
    bool TurnWithBall(float angle, Vector* planned = nullptr);
    bool CanAgressiveControllingDribble(float s, bool trace);

    // ---- Kick to myself ----
    // The longest safe kick ahead (direction a, or toward p when p.x is not
    // kNoPointX); out is the ball velocity of that kick.
    bool CanPNHDribble(float a, int maxCycles, Vector& out, const Vector& p);
    bool PNHDribble(float a, const Vector& p, int maxCycles);
    bool PNHDribbleTo(const Vector& p, int maxCycles) { return PNHDribble(kNoDirection, p, maxCycles); }
    // False when the kick was withdrawn.
    bool PassToMyself(float angle, const Vector& velocity);

    // ---- Holding, avoiding and the dispatcher ----
    bool GoBaby(int type, float s);
    bool DribbleDance(float s);
    bool HoldBall(int maxOpponents);
    bool AvoidOpponentsDribble(const CloseOpponent* records, int n);
    Vector KeepOutOfMyBody(const Vector& p, const Vector& myNext, const Vector& from) const;
    Vector OpponentNextPosition(int n, const Vector& q, const Vector& myNext, float body, const Vector& velocity) const;
    bool CanOpponentReachBall(int n, const Vector& ball, const Vector& at, const Vector& myNext, float body,
                              const Vector& velocity, bool isGoalie) const;

    float target_angle = 0;
    Vector target{0, 0};
    float risk = 0;
    Kick own_kick;
    bool ignore_opponent[PositionInfo::kMaxTeamSize + 1] = {};  // by uniform number
    float close_radius = 0;
    float mid_radius = 0;
    float reliable_kick_area = 0;
    float angle_limit = 30;
    float safety_distance = 0;

private:
    void SetUp(const Vector& targetPoint, float riskValue);
    // A kick of mine that would put a ball on the field out of it is taken
    // back; true when one was.
    bool WithdrawKickOutOfField() const;
    // The direction of the frame in which ball areas and trace sides are read.
    float FrameDirection() const;
    // Scores the 36 directions around my next position for a ball at
    // `distance` from it; the field shrunk by margin bounds them. Answers
    // the best direction, or -1 when none scores above 0.
    int BestAvoidDirection(const CloseOpponent* records, int n, float distance, float margin) const;
    // The ball distance for the best direction that no opponent reaches;
    // caller names the routine in the trace.
    float AvoidRadius(const CloseOpponent* records, int n, float best, const float* tries, int count,
                      const char* caller) const;
};

// ---- Dribble targets and the stop prediction ----
// The point to dribble toward from p with body direction body (777 when not
// known), for attack direction s.
Vector SelectDribbleTarget(const Vector& p, float body, bool trace, float s);
// (0, 0) with a report for a teammate without a valid position.
Vector SelectDribbleTargetForTeammate(int n, bool trace);
Vector SelectMyDribbleTarget();
// Where teammate n's dribble toward the target will be stopped, and after
// how many cycles (at most 10) when cycles is given.
Vector PredictDribbleStopPosition(int n, const Vector& targetPoint, float riskValue, bool trace,
                                  int* cycles = nullptr);

// Runs after my own kick to myself until I or somebody else has the ball;
// true when it made me go for the ball.
bool ContinueKickToMyself();

#endif
