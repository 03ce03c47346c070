#ifndef QUORVANE_BEHAVIOUR_PLAYPOSITION_H
#define QUORVANE_BEHAVIOUR_PLAYPOSITION_H

#include "behaviour/Defense.h"
#include "behaviour/Offense.h"
#include "coordination/TeamPlayMessages.h"
#include "onball/TeammatePrediction.h"
#include "positioning/PositioningDecision.h"
#include "utility/Time.h"

// The team's one positioning object: what a player without the ball does,
// and where each teammate is taken to be. Defence and attack support work
// over one shared positioning part. While I am our fastest player it runs
// every attacking teammate's decision as he would, so that passes can be
// aimed where he is going.
class PlayPosition : public Defense, public Offense, public TeamPlayMessages, public TeammatePrediction {
public:
    static constexpr int kPlayers = 11;
    // Selects the lead pass point of a scenario's pass.
    struct ForScenario {};

    PlayPosition();
    ~PlayPosition() override = default;

    // This cycle's formation type: the defensive one against the listed
    // teams with the ball deep in our half, else the attacking one.
    void ChooseFormation();

    // ---- Teammate prediction ----
    // In play on: refreshes every teammate's remembered state from the world
    // model and, while I am our fastest, predicts each attacker's decision
    // and moves the unseen ones one cycle along it.
    void UpdateTmPredictPos();
    // Writes the decision of a teammate beyond their offside line; false when he is onside.
    bool PredictOffsideMove(int n);
    // One cycle of teammate n's remembered state along the decision record.
    void AdvanceTmPrediction(int n);
    // His home while unknown; his predicted place while he attacks in play
    // on; else where he was seen.
    Vector GetTeammatePosition(int n) override;
    // Where teammate n is going: his predicted target, else his place.
    Vector GetTmPredictPos(int n) override;
    // The on-ball decisions read this object's per-cycle analysis.
    Positioning& TeamPositions() override { return *this; }
    // The pass point that leads teammate n toward his target, with the
    // kick speed for it.
    Vector GetSmartPassPoint(int n, float& speed) override;
    Vector GetSmartPassPoint(int n, float& speed, ForScenario);

    // ---- Own decision without the ball ----
    // 1 when teammate n plays the attack support this cycle, 0 the defence.
    int PlaysOffense(int n);
    // The through pass, the attack support or the defence; always false so
    // that the default view follows.
    bool PlayWithoutBall();

    // A heard report of who is fastest to the ball.
    void UpdateCommFastest(int teammate, float distance, float posConf, float velConf) override
    {
        Positioning::UpdateCommFastest(teammate, distance, posConf, velConf);
    }

    // A teammate asked for a set-play scenario: the set plays take it on.
    void SetScenario(int sign) override;

    // The defence's rest protocol hears its messages and names whom a back listens to.
    bool HearRestMessage(int type, SayCursor& cursor, int sender, const Time& time) override
    {
        return Defense::HearRestMessage(type, cursor, sender, time);
    }
    int GetDefenseAttention() override { return Defense::GetDefenseAttention(); }

    // ---- Remembered teammate state, index uniform number - 1 ----
    Vector tm_pos[kPlayers];
    float tm_pos_conf[kPlayers];       // at the last refresh
    float tm_pos_conf_last[kPlayers];  // in the last cycle
    float tm_body[kPlayers];
    float tm_body_conf[kPlayers];
    float tm_body_conf_last[kPlayers];
    Vector tm_vel[kPlayers];
    float tm_vel_conf[kPlayers];
    float tm_vel_conf_last[kPlayers];
    PositioningDecision tm_decision[kPlayers];
    Time tm_predict_time[kPlayers];

private:
    Vector SmartPassPoint(int n, float& speed, float sameThreshold, float endSpeed, float maxLead,
                          bool scenario);
};

extern PlayPosition ThePlayPosition;

#endif
