#ifndef QUORVANE_BEHAVIOUR_DEFENSE_H
#define QUORVANE_BEHAVIOUR_DEFENSE_H

#include "geometry/Vector.h"
#include "positioning/Positioning.h"
#include "utility/Time.h"

class SayCursor;

// The defence behaviour; it shares its positioning part with the attack
// support. Each routine that acts queues at most one body command and some
// look requests; a bool answer tells whether it acted. The whom-to-mark
// routines answer for any sweeper or defender, so that a defender can ask
// what a teammate would choose.
class Defense : public virtual Positioning {
public:
    // Where MarkOpponent stands, seen from the opponent.
    enum MarkSide { kMarkGoalSide = 1, kMarkBetween = 2, kMarkBallSide = 3 };
    // A mark point with this x means the opponent's own position.
    static constexpr float kOpponentsPlace = 777;
    // Opponent numbers, at most a team.
    struct OpponentList {
        int numbers[kTeamSize] = {};
        int count = 0;
    };

    // The only state the defence keeps between cycles.
    struct State {
        // The cycle of the last pressing step and whom it pressed.
        Time pressing_time{-1, 0};
        int pressed_opponent = 0;
        // While a rest runs the defence line stays at or behind rest_x;
        // the rest lasts rest_cycles steps from rest_start.
        float rest_x = 0;
        Time rest_start{-1, 0};
        int rest_cycles = 0;
    };

    Defense() = default;
    ~Defense() override = default;

    // ---- The defence decision ----
    // My defence of the cycle by the defence type; the answer is not used.
    bool DefenseBehavior();
    // The ball far up the pitch: go for it when I may, else home.
    void BeginDefense();
    // The sweepers' and defenders' defence.
    void DefenderPlay();
    // The play is at our penalty area, or an opponent breaks through.
    bool IsPlayInOurPenaltyArea();
    bool OpponentBreakawayOnWing();
    bool OpponentBreakawayInCenter();
    // My place when our goal must be covered fast.
    Vector GetFastDefensePos(const Vector& ball);

    // ---- Defence at our penalty area ----
    void AtOurPenaltyArea();
    bool CanLeaveMarkForBall();
    // Marks the opponent near our goal who falls to me.
    bool Mark();
    // Stands between a running opponent and where he runs to. Always true.
    bool BlockMovingOpponent(int opponent);
    // Where an opponent unseen for that many cycles has run toward our goal.
    Vector PredictOpponentPositionAtOurPenaltyArea(int opponent, int cycles);
    // Blocks the far-side opponent a cross could find.
    bool BlockCrossAtOurPenaltyArea(const Vector& ball);

    // ---- Winning the ball ----
    // Intercepts when I get there in time or a teammate covers me, else
    // stands in the ball carrier's way toward our goal.
    void DefenseGetBall(float dashPower);
    // The point on our goal line the ball carrier heads for.
    Vector GetOpponentTarget();
    // The point on the line start-target where I cut off the opponent.
    Vector BlockAddVector(const Vector& start, const Vector& target, const Vector& me, const Vector& opponent);
    // Nobody of ours but the goalie covers the way from the ball to our goal.
    bool IsILastChance();

    // ---- Pressing and the close tackle ----
    // The known player of the masks nearest where the ball ends; 0 when none.
    int FastestByRole(int roleMask, int sideMask);
    // In the central zone: the one midfielder or forward who goes for the ball.
    bool SelectPressingPlayer();
    // To the ball when an opponent holds it next to me or I am fastest.
    bool GoToActiveDefense();
    // Whether I may leave my post; the dangerous opponent who keeps me
    // there goes to `dangerous` when given.
    bool CanGoToActiveDefense(int* dangerous = nullptr);
    // Tackles, or turns or dashes to tackle next cycle, within 4 m of a
    // ball the opponents get first.
    bool CloseTackleBehavior();
    bool MustStopPressing();

    // ---- Whom to mark: point P is (defence line x, home y of defender a) ----
    // Teammate t, coming from his home point, blocks an opponent at x.
    bool IsBlockedByTeammate(int t, const Vector& home, const Vector& x);
    OpponentList GetNotBlockedOpponents(int a, const Vector& p);
    // The defender responsible for the point x of the defence line; 0 when none.
    int ResponsibleDefender(const Vector& x, const Vector& p);
    // The two defenders whose home y lies nearest the ball's y.
    void DefendersAroundBall(float x, int& second, int& nearest);
    // The opponent defender a marks, 0 when none; offside tells whether he
    // may stand offside. Offside is left alone when the answer is 0.
    int SelectWingMarkOpp(int a, const Vector& p, float margin, bool& offside);
    int SelectCentralMarkOpp(int a, const Vector& p, float margin, bool& offside);

    // ---- The rest protocol ----
    // A tired back starts a rest or asks the sweeper for one.
    void CheckForStartRest();
    bool IsResting() const;
    // The defender the sweeper listens to at that time; 0 when none.
    int SweeperAttentionAtTime(int cycle, int stopped) const;
    int GetDefenseAttention() const;
    // True for a rest message, which it then reads.
    bool HearRestMessage(int type, SayCursor& cursor, int sender, const Time& time);

    // ---- Marking moves ----
    bool WingDefenderMark(const Vector& p);
    bool PassiveCentralDefense(const Vector& p);
    // Of me and teammate o, who takes the ball at the line through p.
    int WhoCaresAboutBall(const Vector& p, int o);
    bool MidfielderMark(const Vector& p);
    // Stands `distance` from the opponent (from `at`, or from him when its
    // x is kOpponentsPlace) toward the side. Always true.
    bool MarkOpponent(int opponent, int side, float distance, const Vector& at);

    State state;

private:
    // A sweeper or defender; the goalie never defends here.
    static bool IsBack(int role) { return role <= PR_Defender; }
    // The role bits of the backs.
    static constexpr int kBacks = PR_Sweeper | PR_Defender;
    // A rest message: x, cycles and my position after the type.
    void QueueRestMessage(float x, int cycles) const;
    void StartRest(float x, int cycles);
    // Which y on the defence line p.x keeps both the ball and opponent r in check.
    float StandBetweenY(const Vector& p, int r, bool wing) const;
    // The central zone of midfielders and forwards.
    void CentralZoneDefense();
    // A point on opponent o's way from `at`: off the pitch along his run
    // when he runs, else to the target. Where my body's ray crosses it
    // (when clearOfHim, only 2 m from it and from him), else the blocking
    // point; never in front of our goalie.
    Vector WayBlockPoint(int o, const Vector& at, const Vector& target, bool clearOfHim, const char* who);
    // A blocking point no nearer our goal line than our goalie allows.
    float GoalLineBound(float x) const;
    // The marking routines' shared move: a step to the point, facing the
    // ball when there, with the look requests for r and the ball.
    void MarkStep(const Vector& target, float dashPower, int r, int cycles, int mode);
};

#endif
