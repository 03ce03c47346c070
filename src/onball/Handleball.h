#ifndef QUORVANE_ONBALL_HANDLEBALL_H
#define QUORVANE_ONBALL_HANDLEBALL_H

#include <array>
#include <memory>

#include "onball/ClearBall.h"
#include "onball/Cross.h"
#include "onball/FieldAreas.h"
#include "onball/Pass.h"
#include "onball/Shoot.h"
#include "skills/Dribble.h"

// The on-ball decision of the player with the ball: in a fixed order it
// leaves the ball to a teammate, corrects my position or the ball, shoots,
// passes ahead to a likely shooter, or hands over to the routine of the
// ball's field area. All of its parts kick through one shared Kick.
class Handleball : public PassSkills::newPass::Pass,
                   public ShootSkills::Shoot,
                   public ClearBall,
                   public Cross {
public:
    // The best passes received in one area this cycle; each may be none.
    struct AreaPick {
        const PassOption* BestConf = nullptr;      // forward, highest confidence
        const PassOption* BestPrio = nullptr;      // forward, highest priority
        const PassOption* BestBackConf = nullptr;  // backward, highest confidence
    };

    Handleball() = default;
    virtual ~Handleball() = default;
    Handleball(const Handleball&) = delete;
    Handleball& operator=(const Handleball&) = delete;

    // Goal posts, power table and areas, once the server parameters are known.
    bool Init();
    void InitFieldAreas();
    // This cycle's decision: 1 when it made or delegated an action, 0 when
    // the ball is not mine to play.
    int HandleBall();
    // Mirrors the areas to the point's wing and answers its area, 1..7 or -1.
    int GetBallRegion(const Vector& point);
    // Rebuilds the pass options and the picks into them.
    void FillPassTables();
    bool CanShoot();
    // Whether my shot chance is worth a shot from my x.
    static bool ShotWorthTaking(float myX, float probability);

    // The routines of the ball's areas 1..7.
    void PlayInArea1();
    void PlayInArea2();
    void PlayInArea3();
    void PlayInArea4();
    void PlayInArea5();
    void PlayInArea6();
    void play_at_their_penalty_area();
    // Straight ahead toward their goal line, unless an opponent in our
    // penalty area may have reached my way; whether it dribbled.
    bool DribbleForward();

    // The pick of area k, 1..12.
    const AreaPick& Pick(int k) const { return AreaPicks[k - 1]; }

    // ---- State kept between decisions: the dribbler, the ball's area and
    // what the last evaluation picked ----
    std::unique_ptr<Dribble> Dribbler;
    int BallRegion = 5;
    float MyCongestion = 0;
    const PassOption* BestShooterOption = nullptr;
    const PassOption* MostConfidentOption = nullptr;
    FieldAreas Areas;
    std::array<AreaPick, FieldAreas::kAreas> AreaPicks{};

private:
    // An opponent or an unknown player holds the ball with me, or a tackle
    // threatens it in front of our goal.
    bool IsCovered() const;
    int PlayCovered();
    // Whether their goalie stands where my shot in that direction would go.
    bool GoalieCoversShot(float direction) const;
    // A teammate who can kick the ball too and should play it.
    bool LeaveToTeammate() const;
    // One more dash when the ball may slip out of reach; whether it dashed.
    bool DashToKeepBall();
    // A running scenario acting for me.
    bool WorkScenario();
    void RefreshCongestion();

    // ---- The shared steps of the area routines ----
    // The pick's pass, with its trace; false when there is no pick.
    bool PassPick(const PassOption* pick, const char* trace);
    bool LessCongested(const PassOption* pick) const;
    bool Ahead(const PassOption* pick) const;
    // The last-hope pass when it was made for this cycle.
    bool PassLastHope(const char* trace);
    // Sets the Dribbler's risk, then dribbles (not when tired and the step
    // is for a fresh player only); the trace when it did.
    bool DribbleAtRisk(float risk, bool onlyWhenFresh, const char* trace);
    // The cross once a target is chosen, else its micro kick; false when
    // there is no target.
    bool CrossOrMicroCross(const char* trace);
    void ClearWithTrace(const char* trace);
};

#endif
