#ifndef QUORVANE_SKILLS_ACTIONINFO_H
#define QUORVANE_SKILLS_ACTIONINFO_H

#include <vector>

#include "skills/InterceptInfo.h"
#include "skills/InterceptProblem.h"
#include "worldmodel/PositionInfo.h"

// The whole travel of a speed a that decays by r each cycle (r < 1).
inline float InfiniteGeomSeriesSum(float a, float r)
{
    return r < 1 ? a / (1 - r) : 0.0f;
}

// Interception results for every player.
class ActionInfo : public PositionInfo {
public:
    ActionInfo() = default;
    ~ActionInfo() override = default;

    // The interception records and tables.
    void Initialize();

    // ---- Interception cache ----------------------------------------------
    static bool IsResultStatus(int status) { return status >= IS_Found && status <= IS_NextCycle; }

    // The record of (side, n); null for a bad side or a number without a record.
    InterceptInfo* GetPlayerIntInfo(char side, int n);
    // The record brought up to date for dash power p; null when there is none.
    InterceptInfo* VerifyIntInfo(char side, int n, float p);

    // Without a record these answer status 0, false, 0, (0, 0), 0 and 0.
    int InterceptionStatus(char side, int n, float p);
    bool InterceptionValid(char side, int n, float p);
    int InterceptionCycles(char side, int n, float p);
    Vector InterceptionPoint(char side, int n, float p);
    float InterceptionDashPower(char side, int n, float p);
    float InterceptionAngleError(char side, int n, float p);

    // -2: max_int_lookahead; -1: the best cycles found so far this cycle; > 0: that many.
    void InterceptLookahead(int mode);
    void NoteCycleMinCycles(int cycles);
    void ForgetCycleMinCycles();
    int CycleMinCycles() const;

    void BallIntercept_active(float p, int lookahead, char side, int n, InterceptInfo* record);

    std::vector<InterceptInfo> ownIntInfo;    // by uniform number; [0] unused
    std::vector<InterceptInfo> otherIntInfo;  // by uniform number; [0] unused
    int lookaheadMode = -2;
    int cycleMinCycles = -1;
    Time cycleMinTime{0, 0};
    float sinTable[181] = {};
    float cosTable[181] = {};

    // The pass and kick-to-myself records.
    void SetPassInfo(int receiver, int passer, const Time& now);
    void ClearPassInfo() { passReceiver = 0; }
    int passReceiver = 0;
    int passPasser = 0;
    Time passTime{0, 0};
    Vector passTarget{0, 0};
    int kickToMyselfActive = 0;
    float kickToMyselfDir = 0;  // global
    float kickToMyselfSpeed = 0;
    int kickToMyselfKind = 0;
    int kickToMyselfExtra = 0;
    Time kickToMyselfStartTime{0, 0};
    Time kickToMyselfLastTime{0, 0};

    // The fastest-player caches (filled by the fastest-player queries).
    int fastestTeammate = 0;
    Time fastestTeammateTime{0, 0};
    int fastestOpponent = 0;
    Time fastestOpponentTime{0, 0};
    // ---- end of interception cache ---------------------------------------

    // ---- Close interception and the step-wise reach search ---------------
    InterceptInfo CloseBallInterception(float p, int lookahead, const Vector& ballPos, const Vector& ballVel);
    // Queues a dash or a turn for the goalie; 1 when it did.
    int GoalieCloseBallInterception(const Vector& ballPos, const Vector& ballVel);
    InterceptInfo ActiveCanGetThere(float p, int lookahead, const Vector& ballPos, const Vector& ballVel, char side,
                                    int n, const Vector& playerPos, const Vector& playerVel, float bodyAngle,
                                    bool bodyKnown, bool isMe);

    // Ball motion shared by interception, kicks and dribbling.
    float BallDecaySeriesSum(int n);
    void BallStateAfterCycles(int n, const Vector& ballPos, const Vector& ballVel, Vector& outPos,
                              Vector* outVel = nullptr);
    // Cycles for a ball of speed u to cover s; kNeverCycles when it stops short.
    float BallCyclesToDistance(float s, float u);
    static constexpr float kNeverCycles = 1.0e6f;
    // ---- end of close interception and reach search ----------------------

    // ---- Root-based interception for the agent ---------------------------
    InterceptInfo SmartCanGetThere(float p, const Vector& ballPos, const Vector& ballVel, const Vector& myPos,
                                   const Vector& myVel, float myBody);
    int GetInterceptionPoints(float p, InterceptInfo candidates[4], InterceptProblem& problem);
    float NewtonMethod(float start, float knownRoot, InterceptProblem& problem, bool undeflated);
    float PlayerTimeAlongPath(float s, const InterceptProblem& problem) const;
    int InterceptionRootCases(int count, const int ballCycles[3], float p, InterceptInfo candidates[4],
                              InterceptProblem& problem);
    InterceptInfo CorrectPos(int rootCycles, int direction, int otherEnd, float p, InterceptProblem& problem);
    void AddFinalDot(InterceptProblem& problem, int& count, InterceptInfo candidates[4]);
    Vector PredictMyPositionFromState(float turnAngle, int cycles, float p, bool turnFirst,
                                      const InterceptProblem& problem, int idleCycles) const;
    static float OnLinePriority(const Vector& first, const Vector& second);
    int InterceptionByNewton(char side, int n, InterceptInfo& record, InterceptProblem& problem);
    void TraceInterceptInfo(const char* title, const InterceptInfo& record) const;
    // ---- end of root-based interception ----------------------------------

    // ---- Interception shorthands -----------------------------------------
    // Each chooses the dash power the same way, so one cache record per
    // player and cycle serves every caller: mine is what my stamina allows,
    // a teammate's the maximum unless he is tired, an opponent's the maximum.
    float MyInterceptionPower() const { return LimitDashPowerByStamina(maxpower); }
    float TeammateInterceptionPower(int n) const;
    bool MyInterceptionValid() { return MyInterceptionValid(MyInterceptionPower()); }
    int MyInterceptionCycles() { return MyInterceptionCycles(MyInterceptionPower()); }
    Vector MyInterceptionPoint() { return MyInterceptionPoint(MyInterceptionPower()); }
    int MyInterceptionStatus() { return MyInterceptionStatus(MyInterceptionPower()); }
    float MyInterceptionDashPower() { return MyInterceptionDashPower(MyInterceptionPower()); }
    float MyInterceptionAngleError() { return MyInterceptionAngleError(MyInterceptionPower()); }
    bool MyInterceptionValid(float p) { return InterceptionValid(MySide, MyNumber, p); }
    int MyInterceptionCycles(float p) { return InterceptionCycles(MySide, MyNumber, p); }
    Vector MyInterceptionPoint(float p) { return InterceptionPoint(MySide, MyNumber, p); }
    int MyInterceptionStatus(float p) { return InterceptionStatus(MySide, MyNumber, p); }
    float MyInterceptionDashPower(float p) { return InterceptionDashPower(MySide, MyNumber, p); }
    float MyInterceptionAngleError(float p) { return InterceptionAngleError(MySide, MyNumber, p); }
    bool TeammateInterceptionValid(int n);
    int TeammateInterceptionCycles(int n);
    Vector TeammateInterceptionPoint(int n);
    bool OpponentInterceptionValid(int n) { return InterceptionValid(TheirSide, n, maxpower); }
    int OpponentInterceptionCycles(int n) { return InterceptionCycles(TheirSide, n, maxpower); }
    Vector OpponentInterceptionPoint(int n) { return InterceptionPoint(TheirSide, n, maxpower); }
    bool OpponentInterceptionValid(int n, float p) { return InterceptionValid(TheirSide, n, p); }
    int OpponentInterceptionCycles(int n, float p) { return InterceptionCycles(TheirSide, n, p); }
    Vector OpponentInterceptionPoint(int n, float p) { return InterceptionPoint(TheirSide, n, p); }
    // Teammate n of my side at power p.
    bool InterceptionValid(int n, float p) { return InterceptionValid(MySide, n, p); }
    int InterceptionCycles(int n, float p) { return InterceptionCycles(MySide, n, p); }
    Vector InterceptionPoint(int n, float p) { return InterceptionPoint(MySide, n, p); }
    float TeammateStaminaIncMax(int n) const { return PlayerStaminaIncMax(MySide, n); }
    // Cycles opponent n (100: the nearest teamless player) needs to take the ball from me.
    int EstimateCyclesToSteal(int n);
    // ---- end of interception shorthands ----------------------------------

    // ---- Fastest player and possession -----------------------------------
    // Uniform numbers, 0 when none; computed once per cycle.
    int FastestTeammateToBall();
    int FastestOpponentToBall();
    // A teammate's number when we clearly get the ball first, minus an
    // opponent's when they do, 0 when neither does.
    int FastestPlayerToBall();
    // Side character of the team that has the ball, '?' when it is open.
    char BallSide();
    // 1 when no opponent stands near the line from the ball to the target,
    // down to 0 for one standing on it.
    float ClearPathFactor(const Vector& target) const;
    int breakway();
    int OpponentBreakaway();
    // ---- end of fastest player and possession ----------------------------

    // ---- Ball-path interception, kick speed to a point, steal estimates --
    // The point where a player at `player` meets the ball's path most
    // directly, and the ball's cycles to it; 0 when that point is behind the ball.
    int ComputeBallPathInterception(Vector& point, float& cycles, const Vector& player, const Vector& ballPos,
                                    const Vector& ballVel) const;
    // The ball speed at my position that arrives at point with endSpeed.
    float InitialBallSpeedToPoint(const Vector& point, float endSpeed) const;
    // Cycles opponent n (100: the nearest teamless player) needs to take the
    // ball I hold at point, counting my body in his way at set plays.
    int EstimatedCyclesToSteal(int n, const Vector& point) const;

    // My ball-path interception, refreshed once per cycle by its accessors.
    void UpdateBallPathInterception();
    Vector BallPathInterceptionPoint();
    bool BallPathInterceptionAmIThere(float distance);
    float BallPathInterceptionDistance();
    int BallPathInterceptionCyclesForBall();
    bool BallPathInterceptionInTime(float power);
    Time ballPathTime{-1, 0};
    bool ballPathValid = false;
    bool ballPathReachable = false;
    float ballPathDistance = 0;
    Vector ballPathPoint{0, 0};
    float ballPathCycles = 0;

    // angle relative to my body; kind and extra are kept for the dribble.
    void StartKickToMyself(float angle, int kind, float speed, int extra);
    void StartFastKickToMyself(float angle, int kind, int extra);
    void StartPass(int n, float endSpeed, int extra);
    // True (and the record carried on to now) when it was last served in the previous cycle.
    bool KickToMyselfDue();
    // 1 (nobody near) to 5 (the ball is as good as lost) for a kick in the
    // direction angle, relative to my body.
    int StealDangerGrade(float angle);
    bool WillDashHelpKick(const Vector& target, float power) const;
    Vector PlayerPositionAfterCycles(char side, int n, const Vector& position, const Vector& velocity, int cycles,
                                     const Vector& acceleration) const;
    // The start speed that carries the ball `distance` along the whole
    // angle from start in the time the player needs to get there.
    float BallSpeedForPlayerTime(float distance, int angle, const Vector& start, const Vector& player) const;
    // ---- end of ball-path interception, kick speed, steal estimates ------

private:
    // Ball-motion tables, rebuilt whenever ball_decay changes (the server's
    // parameters arrive after start-up).
    void RefreshBallDecayTables();
    static constexpr int kDecaySeriesRoom = 100;
    float decaySeries[kDecaySeriesRoom] = {};
    float decaySeriesFor = -1;  // the ball_decay the tables hold
    float invLogDecay = 0;      // 1 / log(ball_decay)
    float oneMinusDecay = 0;    // 1 - ball_decay
    float ballTimeSlope = 0;    // (ball_decay - 1) / log(ball_decay)

    // The root search's time functions along the ball's path.
    float RootFunction(float s, const InterceptProblem& problem);
    float RootDerivative(float s, const InterceptProblem& problem);
};

#endif
