#ifndef QUORVANE_COORDINATION_SCENARIOMESSAGES_H
#define QUORVANE_COORDINATION_SCENARIOMESSAGES_H

// What the team messages ask of the scenario engine. The engine registers
// its own at start-up; until then a neutral one has no scenarios.
class ScenarioMessages {
public:
    virtual ~ScenarioMessages() = default;

    virtual bool ScenariosLoaded() const = 0;
    virtual bool IsRunning() const = 0;
    // The text starts after the type symbol and holds the whole layout,
    // already checked against the alphabet.
    virtual void HearStartScenario(char* text) = 0;
    virtual void HearStopScenario() = 0;
    // Writes this cycle's report of the running scenario, type symbol
    // first, into a message of ten symbols; false when I have no part in it.
    virtual bool SayScenarioBallInfo(char* message) = 0;
};

// nullptr restores the neutral one.
void SetScenarioMessages(ScenarioMessages* provider);
ScenarioMessages& GetScenarioMessages();

#endif
