#ifndef QUORVANE_BEHAVIOUR_SETPLAY_H
#define QUORVANE_BEHAVIOUR_SETPLAY_H

#include <map>
#include <optional>

#include "positioning/Positioning.h"
#include "skills/Dribble.h"
#include "utility/Time.h"
#include "worldmodel/SetPlayEvents.h"

// The set plays and the penalty shoot-out: whenever the referee's play mode
// is not play on, the handler of that mode decides for every field player.
class SetPlay : public Positioning, public SetPlayEvents {
public:
    // A handler of one play mode; each answers true.
    using Handler = bool (SetPlay::*)();
    // Where teammate n stands at one kind of set play.
    using StartPositionMethod = Vector (Formations::*)(int);
    // Which of the two set-play scenarios to start: 7 or 8.
    using ScenarioSelector = int (SetPlay::*)();

    SetPlay();

    // The estimate of where teammates are is kept by the positioning object.
    Vector GetTeammatePosition(int /*n*/) override { return Vector(0, 0); }
    // So is the race to the ball: this object never runs its own estimate.
    int FastestTeammate() const override { return TheTeamPositioning().FastestTeammate(); }
    int FastestOpponent() const override { return TheTeamPositioning().FastestOpponent(); }
    int FastestTeammateCycles() const override { return TheTeamPositioning().FastestTeammateCycles(); }
    int FastestOpponentCycles() const override { return TheTeamPositioning().FastestOpponentCycles(); }
    bool FastestTeammateCanIntercept() const override { return TheTeamPositioning().FastestTeammateCanIntercept(); }

    // ---- Dispatch ----
    // The handler of the current play mode; true when it acted. In play on
    // it only drops the chosen scenario.
    bool ExecuteSetPlay();
    // The start position of teammate n at the current set play; his home
    // when the mode has none.
    Vector StartPosition(int n);

    // ---- Scenario state ----
    void SetScenario(int sign, const char* reason);
    // The play mode changed: a chosen set-play scenario no longer applies.
    void ClearScenario() override;
    bool ScenarioChosen() const { return ScenarioIsChosen; }
    // Tells the team the selector's scenario and takes it on myself.
    void StartScenario(ScenarioSelector selector);
    void StartScenarioWithCode(int code);

    // ---- Shared steps ----
    // The teammate of the masks whose start position lies nearest to the
    // ball (the higher number on a tie); 0 when none.
    int SelectSetPlayKicker(int roleMask, int sideMask);
    // Teammate n stands at his start position, or is not seen.
    bool AtTargetPos(int n);
    // The waiting player's stamina pause; true when it acted.
    bool Recovery();
    // Toward the target (MyHome(): my home), around the ball's circle at
    // their kick-ins and free kicks; true while moving, false when there.
    bool GoToHomePosition(const Vector& target);
    // The opponent I mark at their set play; 0 when none.
    int MarkInSetPlay(int me);
    // Back onside when I am offside; true when it acted. With the
    // confidence test an unsure offside line only turns my neck to it.
    bool GetOnSide(bool confidenceTest, float targetX, float dashPower);
    // To my start position, facing the ball once there.
    void GoToStartPosition();
    // A run to a point at my tactics' power, without dodging: the wing
    // run to the scenario's side, or a corner of the square round the ball.
    void RunTo(const Vector& target);
    // The passive interception at a set play: toward my point on a kicked
    // ball's path when I am our fastest; true when it acted.
    bool PassiveInterception(const char* who);

    // ---- Handlers ----
    // Before kick-off (also after a goal) and at half time: to my begin position.
    bool BeforeKickOff();
    bool HalfTime();
    bool TheirKickOff();
    bool TheirSetPlay();
    bool MyFaultMode();
    bool TheirFaultMode();
    // Our set-play kicks.
    bool MyKickOff();
    bool MyFreeKick();
    bool MyKickIn();
    bool MyCornerKick();
    bool MyGoalieKick();
    // Our goalie's free kick after his catch, for the field players.
    bool MyGoalieFreeKick();
    // The goalie's free-kick planning, by mode.
    enum GoalieKickOffMode { kPlanWithScenario = 0, kPlanForScenario = 1, kKick = 2, kReset = 3, kForcedPlan = 4 };
    bool GoalieMyKickOff(int mode);

    // ---- Scenario selectors ----
    int SelectFreeKickTarget();
    int SelectKickInTarget();
    int SelectCornerKickTarget();
    int SelectGoalKickTarget();
    int SelectGoalieFreeKickTarget();

    // ---- Penalty shoot-out ----
    // The referee starts the shoot-out at the goal of this side letter; a
    // repeated start is ignored, a letter other than 'l' or 'r' refused.
    void StartPenaltyMode(char side) override;
    bool InPenaltyMode() const { return PenaltyMode; }
    // I take our next kick: number team_size first, then down to 1, and round again.
    bool IAmPenaltyTaker() const;
    // The penalty spot of the goal in use.
    Vector PenaltySpot() const;
    bool MyPenaltySetup();
    bool TheirPenaltySetup();
    bool MyPenaltyReady();
    bool TheirPenaltyReady();
    bool MyPenaltyTaken();
    bool TheirPenaltyTaken();
    // Count a kick once however long its miss or score mode lasts.
    bool MyPenaltyMissScore();
    bool TheirPenaltyMissScore();

    StartPositionMethod CurrentStartPosition = nullptr;
    bool ScenarioIsChosen = false;
    // +1 for scenario code 7, -1 for 8.
    int ScenarioSign = 0;

    bool PenaltyMode = false;
    // x sign of the goal in use: -1 our own goal, +1 theirs.
    int PenaltySign = 1;
    int OurPenaltyKicks = 0;
    int TheirPenaltyKicks = 0;
    float PenaltyTargetY = 0;
    // When each side's kick was last counted, and our goalie's last catch
    // in their taken mode.
    Time MyPenaltyCountTime{0, 0};
    Time TheirPenaltyCountTime{0, 0};
    Time PenaltyCatchTime{0, 0};
    // Our taker's dribble when the ball may be played more than once; made
    // on first use.
    std::optional<Dribble> PenaltyDribble;

    // The takers' state between cycles. A wait or arrival left over from a
    // set play that ended without our kick carries into the next one of its
    // kind; the kick clears them.
    struct TakerState {
        int freeKickWait = 0;
        int kickInWait = 0;
        bool kickInArrived = false;
        int cornerWait = 0;
        bool cornerArrived = false;
        int goalKickWait = 0;
        // The goalie's receiver point; x 777: nobody, clear instead.
        Vector goalieKickTarget{777, 777};
        // The goalie's spot for that receiver, kept with the best confidence.
        Vector goalieKickSpot{0, 0};
        Vector goalieFreePoint{0, 0};
        Vector goalieFreeSpot{0, 0};
        float goalieBestConf = -1;
        float goalieBestFreeAngle = 0;
    };
    TakerState Taker;
    // The ball as last stored by the go-home step around the ball's circle.
    Vector StoredBall{kMyHomeCoordinate, kMyHomeCoordinate};
    float StoredBallConf = -1;

private:
    // The parts of the race that only the positioning object holds.
    using Positioning::Fastest;
    using Positioning::FastestOpponentCanIntercept;
    using Positioning::FastestOpponentInterceptPoint;
    using Positioning::FastestTeammateInterceptPoint;
    using Positioning::UpdateCommFastest;

    // Our set-play kick to the point in one touch: a second touch before
    // anyone else's is the referee's free-kick fault.
    void KickToPoint(float speed, const Vector& point, bool fast);
    // A clear in one touch, for the same reason.
    void ClearInOneKick();
    // The taker's wait, approach and turn toward the body direction;
    // true when the cycle ends there.
    bool TakerApproach(int& wait, bool& arrived, float direction, const Vector& neckTarget);
    // The free-kick and goal-kick taker's wait, his way behind the ball, the
    // turn to face up field and his stamina pause; true when the cycle ends
    // there.
    bool TakerNotReady(int& wait);
    // A player who does not take the kick: the scenario's wing run toward
    // the target when he takes part in it, else his start position. True.
    bool TakeMyPlace(bool wingRun, const Vector& wingTarget);
    // The first player of the roles and sides other than me; 0 when none.
    int FirstOtherWithRole(int roleMask, int sideMask);
    // The taker's way behind the ball for a kick in that direction,
    // round the ball when he comes from the other side: 1 when the ball is
    // at his feet ahead, 0 while a step toward it was queued.
    int ApproachBall(float direction);
    // The ball is at my feet and lies ahead as seen from that spot's side:
    // one kick sends it on, and the last steps onto the spot are not needed.
    bool BehindBall(float angle) const;
    // Where our goalie waits in front of the line in the shoot-out: never
    // nearer than his catch allows, nor farther out than the spot.
    static float PenaltyGoalieDistance(float d);

    std::map<int, Handler> handlers;
    std::map<int, StartPositionMethod> startPositions;
};

extern SetPlay TheSetPlay;

// The x of the line in our penalty area on which our goalie picks the spot
// of his free kick.
float GoalieFreeKickLineX();

// A penalty taker's last resort: a safe kick at `speed` toward whichever
// post of the goal on line goalX a shot is surer at; `who` opens the trace.
void PenaltyShootToSaferPost(float goalX, float speed, const char* who);

#endif
