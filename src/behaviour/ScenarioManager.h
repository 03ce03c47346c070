#ifndef QUORVANE_BEHAVIOUR_SCENARIOMANAGER_H
#define QUORVANE_BEHAVIOUR_SCENARIOMANAGER_H

#include <string>
#include <vector>

#include "behaviour/RoleMap.h"
#include "behaviour/Scenario.h"
#include "coordination/ScenarioMessages.h"
#include "geometry/Vector.h"
#include "onball/OnBallScenario.h"
#include "utility/Time.h"

class ScenarioWorld;

// The engine that runs the scenario file's plans as a team. In play on a
// player not yet in a plan tries to start the highest-priority one whose
// roles can be filled and one of whose init conditions holds; our fastest
// player announces it and the others adopt it. While it runs, the ball
// holder tries the current step's ball-owner actions, every other role its
// own action, and the leave conditions move the plan on or end it.
class ScenarioManager : public ScenarioMessages, public OnBallScenario {
public:
    // Where the team command starts the players.
    static constexpr const char* kScenarioFile = "./scenario.data";
    // Step changes followed in one cycle at most: leave conditions that
    // send two steps to each other while both hold would never settle.
    static constexpr int kMaxStepChanges = 16;

    // Every player has one engine over the one role map; a test may give a
    // second engine a map of its own.
    explicit ScenarioManager(RoleMap& roleMap = TheRoleMap) : roles(&roleMap) {}
    ~ScenarioManager() override = default;

    // ---- What the decision calls ----
    // Once per cycle in play on: 1 when a scenario started now or keeps
    // running, else 0. The first call loads the scenario file.
    int TryStartScenario();
    // True when my action in the running scenario was issued this cycle.
    bool WorkScenario() override;
    // Where the running scenario sends teammate n next; false when nowhere.
    bool ScenarioTargetForPlayer(int n, Vector& point, float& angleTolerance) const;
    // Every cycle: a scenario never runs on into a set play.
    void StopOutsidePlayOn();

    // ---- What the team messages ask ----
    bool ScenariosLoaded() const override { return loaded; }
    bool IsRunning() const override { return running; }
    int NumberInScenario(int n) const override;
    void HearStartScenario(char* text) override;
    void HearStopScenario() override;
    bool SayScenarioBallInfo(char* message) override;

    // ---- Loading ----
    // Reads the file; false, with a report, when it is missing, unreadable
    // or has a syntax error, and then no scenario is kept.
    bool LoadScenarios(const char* path = kScenarioFile);
    // Takes the plans read elsewhere, checks each, and counts as loaded: the
    // file is not read after it.
    void UseScenarios(std::vector<Scenario> plans);

    // ---- Internal operations, open to the tests ----
    // A plan that can run: init conditions, steps, each step with a name and
    // a ball-owner action, its roles within 1..8, its opponents within 1..11.
    bool CheckScenario(const Scenario& s) const;
    bool CheckStep(const Step& step) const;
    // The uniform number for the role, or 0 when nobody fits.
    int FindPlayerForRole(const ScenarioWorld& world, const RoleSpec& spec) const;
    // 0 when every role finds a player of its own, else the role that found
    // nobody or the uniform number found for two roles.
    int AssignScenarioRoles(const ScenarioWorld& world, const Scenario& s) const;
    void ResetScenario(Scenario& s, bool fillRoles);
    bool AnyInitConditionHolds(const Scenario& s) const;
    // 1 to keep the running scenario, 0 when it was stopped.
    int MustStopScenario();
    void StopScenario();
    void SayStartScenario();
    void SayStopScenario();
    // 0 my action issued, 1 nothing issued, 2 the scenario ended.
    int UpdateScenarioStep();
    // The target of the first leave condition that holds; the step's own name when none does.
    const std::string& NextStepName(const Step& step) const;
    bool ExecuteStep(const Step& step);
    bool ExecuteAction(const Action& action);
    // The best pass to a listed role: its confidence (-1 when nobody is
    // known, 0 for an empty list), and the point, receiver and kick speed.
    struct PassChoice {
        float confidence = -1;
        Vector target{0, 0};
        int receiver = 0;
        float speed = 0;
    };
    PassChoice ChoosePassTarget(const Action& action, bool intoRun) const;
    bool StepTargetForPlayer(const Step& step, int n, Vector& point, float& angleTolerance) const;
    bool ActionTargetForPlayer(const Action& action, Vector& point, float& angleTolerance) const;

    // The running scenario; nullptr when none runs.
    const Scenario* Current() const;
    const RoleMap& Roles() const { return *roles; }
    const std::vector<Scenario>& Scenarios() const { return scenarios; }
    bool Enabled(int index) const;

private:
    // This player's world, team and assignment.
    ScenarioWorld World() const;
    Scenario* Running();
    // The step of that name in the running scenario; nullptr when none.
    const Step* FindStep(const std::string& name) const;
    // My role in the running scenario, 0 for none.
    int MyRole() const;
    bool ExecuteBallMove(const Action& action, int kickType);
    // Toward the point, or a nudge aside near the middle when that fails.
    bool DribbleTo(const Vector& target);

    RoleMap* roles;
    bool loadAttempted = false;
    bool loaded = false;
    bool running = false;
    int current = -1;
    std::vector<Scenario> scenarios;
    std::vector<bool> enabled;
    // One step of work per cycle: a second call answers as the first did.
    Time workedTime{-1, 0};
    bool workedResult = false;
};

// The one engine, from start-up to exit.
extern ScenarioManager TheScenarioManager;

#endif
