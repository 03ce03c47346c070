#ifndef QUORVANE_POSITIONING_POSITIONING_H
#define QUORVANE_POSITIONING_POSITIONING_H

#include "geometry/Vector.h"
#include "positioning/Formations.h"

// What every off-ball behaviour moves through: the movement steps, the
// per-cycle estimate of who reaches the ball first, and the opponent tests
// of points where the ball could be put. Each movement step queues at most
// one body command and answers whether it did.
class Positioning : public Formations {
public:
    // Interception cycles of a player who cannot reach the ball.
    static constexpr int kNoCycles = 10000;

    Positioning();
    ~Positioning() override = default;

    // ---- Movement steps ----
    // One step toward the point: dash when it lies within the tolerance ahead
    // (or behind and nearer than backDistance), else turn, or stop first when
    // that turns quicker. At the point: stop when asked and moving, else false.
    bool MoveToPos(const Vector& target, float angleTolerance, float backDistance, bool stop,
                   float dashPower) override;
    bool MoveToPos(const Vector& target, float angleTolerance, float backDistance, bool stop)
    {
        return MoveToPos(target, angleTolerance, backDistance, stop, kNoPower);
    }
    bool MoveToPos(const Vector& target, float angleTolerance, float backDistance, float dashPower)
    {
        return MoveToPos(target, angleTolerance, backDistance, false, dashPower);
    }
    // One step toward the point with the back to it (a negative dash).
    bool MoveBackToPos(const Vector& target, float angleTolerance, float dashPower) override;
    // The form the interception skill calls; the distance is not used.
    bool MoveBackToPos(const Vector& target, float angleTolerance, float /*unused*/, float dashPower)
    {
        return MoveBackToPos(target, angleTolerance, dashPower);
    }
    // Dashes toward the point; kNoPower covers its distance along the body in
    // one cycle. Always true.
    bool DashToPoint(const Vector& point, float dashPower);
    // A dash that cancels my velocity along the body. Always true.
    bool StopMoving() override;
    void SetSaveStamina(bool on) { save_stamina = on; }
    // Toward the point (kMyHome: my home position); true while moving, false
    // when there, facing the ball then. A power above maxpower asks the
    // tactics for one; a midfielder or forward behind our offside line runs.
    bool GoToHomePosition(const Vector& point, float dashPower);
    // Keeps me on the line through the point with that direction: turn onto
    // it (correcting back toward it when more than lineTolerance off), dash
    // along it, or rest facing the ball's touch line when near enough.
    void MoveToPosAlongLine(const Vector& point, float direction, float lineTolerance, int sign,
                            float angleTolerance, float correction);

    // ---- Fastest player to the ball ----
    // Once per cycle before the decision.
    void Fastest();
    // A teammate's report of who is fastest, with his ball confidences.
    void UpdateCommFastest(int teammate, float distance, float posConf, float velConf);

    int FastestTeammate() const override { return fastestTeammate; }
    int FastestOpponent() const override { return fastestOpponent; }
    int FastestTeammateCycles() const override { return fastestTeammateCycles; }
    int FastestOpponentCycles() const override { return fastestOpponentCycles; }
    bool FastestTeammateCanIntercept() const override { return fastestTeammateCanIntercept; }
    virtual bool FastestOpponentCanIntercept() const { return fastestOpponentCanIntercept; }
    virtual Vector FastestTeammateInterceptPoint() const { return fastestTeammatePoint; }
    virtual Vector FastestOpponentInterceptPoint() const { return fastestOpponentPoint; }
    // TeammateFirstToBall and OpponentFirstToBall (exactly one holds) come
    // from TeamPositioning and compare the two cycle counts above.

    // ---- Pass lines and ball points ----
    // The smallest angle at `from` between the line to `to` and an opponent
    // (their goalie aside) whose foot point falls on the segment; 360 when none.
    float PassLineClearAngle(const Vector& from, const Vector& to, int* opponent = nullptr) const;
    // The first point from start toward end, every `step` metres, whose pass
    // line from `from` is clear by `threshold` degrees, else the clearest.
    Vector FindFreePassPointOnSegment(const Vector& from, const Vector& start, const Vector& end, float& angle,
                                      float threshold, float step) const override;
    // True when no opponent near the point can take the ball there without a
    // tackle. zone: the attack direction of the goalie-zone test.
    bool CheckWithoutTackle(const Vector& point, int mode, bool trace, float zone, float stopDistance) const override;
    // True when some opponent could tackle a ball at the point.
    bool CheckTackleOpportunity(const Vector& point, bool trace) const;
    bool IsBallPointSafe(const Vector& point, int mode, bool trace, float zone, float stopDistance) const override;

    // ---- Pass confidences, the opponent to mark, their goalie's reach ----
    // How free the segment is of opponents, 0..1, and the opponent who
    // narrows it most (0 when none matters, and then 1).
    float IsPassLineFree(const Vector& from, const Vector& to, int* opponent = nullptr) const;
    // 1 / the distance from the point to the centre of their goal, of ours.
    float InvDistToTheirGoal(const Vector& point) const;
    float InvDistToOurGoal(const Vector& point) const;
    // A ball kicked from `from` toward `to` with the velocity: 0.49 when an
    // opponent stands within 15 degrees of the line, 0 when one intercepts
    // it before `to`, else 1. The opponent found goes to opponent.
    float PassDotConf(const Vector& from, const Vector& to, const Vector& ballVelocity, int& opponent);
    // The confidence of that ball reaching teammate n where
    // GetTeammatePosition puts him; 0 when he cannot get it.
    float PassTmConf(int n, const Vector& from, const Vector& ballVelocity, int& opponent);
    // 1 when opponent n gets the ball before it passes `to`, else 0.
    float CanOpponentInterceptPass(int n, const Vector& from, const Vector& to, const Vector& ballVelocity);
    // The opponent near our goal that no teammate nearer to him marks and
    // so falls to me; 0 when none.
    int CFFOIOPA() const;
    // Their goalie, seen lately, can reach the point in one cycle.
    bool CanGoalieReachPoint(const Vector& point) const;

private:
    // The opponents' states the interception searches start from, taken
    // once per cycle: a pass choice asks about each of them many times.
    struct PassOpponentState {
        Time time{-1, 0};
        Vector pos{0, 0};
        Vector vel{0, 0};
        float body = 0;
        bool bodyKnown = false;
    };
    PassOpponentState passOpponents[kTeamSize + 1];

public:
    // Where teammate n is taken to be.
    Vector GetTeammatePosition(int n) override = 0;
    // The known teammate of the masks nearest to the point (the later
    // number on a tie), me included; 0 when none.
    virtual int ClosestTeammateToPoint(int roleMask, int sideMask, const Vector& point);
    // Teammate n's dash power for the current race to the ball: half power
    // for whoever the ball's owner does not need at full speed.
    virtual float PlayerDashPowerWithTactics(int n);

    // The routines written for any teammate n: whether n is me, and his
    // position in the world model (mine for me).
    bool IsMe(int n) const;
    Vector PlayerPos(int n) const;

    // The target of the go-home steps that stands for my home position.
    static constexpr float kMyHomeCoordinate = -200;
    static Vector MyHome() { return Vector(kMyHomeCoordinate, kMyHomeCoordinate); }

    // Off turns the stamina limit of the next DashToPoint off.
    bool save_stamina = true;
    // Nearer than this counts as arrived.
    float at_target_buffer = 0.5f;

private:
    // The confidences of the heard report, aged to the current cycle.
    void AgedCommConfidences(float& position, float& velocity) const;

    int commFastest = 0;
    float commPosConf = 0;
    float commVelConf = 0;
    float commDistance = 0;
    bool commBetter = false;
    // The cycle the report was heard in, one for the whole process.
    static inline int commCycle = 0;

    int fastestTeammate = 0;
    int fastestOpponent = 0;
    int fastestTeammateCycles = 0;
    int fastestOpponentCycles = 0;
    Vector fastestTeammatePoint{0, 0};
    Vector fastestOpponentPoint{0, 0};
    bool fastestTeammateCanIntercept = false;
    bool fastestOpponentCanIntercept = false;
};

#endif
