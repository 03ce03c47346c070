#ifndef QUORVANE_UNCALLED_EXPERIMENTS_H
#define QUORVANE_UNCALLED_EXPERIMENTS_H

#include <optional>
#include <string>
#include <vector>

#include "geometry/Vector.h"
#include "positioning/Formations.h"
#include "skills/Dribble.h"

// Top-level behaviours beside the per-cycle decision: a penalty taker and
// experiments, each standing in for the whole decision of a player in one
// experiment. The per-cycle decision never selects them; each issues this
// cycle's commands itself.

// The penalty taker: dribbles toward their goal and shoots when sure.
// False only when my position or the ball is unknown.
bool PenaltyPlay();
// His view and neck: their goalie when the ball is seen well, else the ball.
void PenaltyPlayLook();

// Number 2 of the left side passes to number 3 through the agreed through
// pass, number 3 runs for it, the fastest teammate fetches the ball.
void ThroughPassExperiment();
// Goes to the point and, once there, times an interception of the ball
// moving as given from it.
void TestActiveCanGetThere(const Vector& point, const Vector& ballPosition, const Vector& ballVelocity);
// The left side dribbles toward the middle of their goal and counts the
// dashes and kicks it sent; the right side clears.
void TEST_DRIBBLE();
// Every player but number 1 walks to his home position of a formation of his own.
void HomePositionExperiment();
// Tackles the ball from a spot behind it that moves with every trial.
void TackleExperiment();
// Moves to random points of our half, looks and records how far its own
// position estimate lies from the point moved to; the file "sres.out".
void SresExperiment();
// Everyone but the goalie clears the ball he can kick.
void ClearingExperiment();
// Everyone but the goalie clears the ball and lines up across our half.
void LineUpExperiment();
// The left side plays its scenarios, the right side defends.
void ScenarioExperiment();
// Traces how sure a pass to each teammate is, and how soon he and the
// nearest opponent get to it.
void PassInf();

// What the experiments keep between cycles, one copy for the process.
struct ExperimentState {
    std::optional<Dribble> penaltyDribble;
    std::optional<Dribble> testDribble;
    // The commands sent when TEST_DRIBBLE began.
    int dashesBefore = -1;
    int kicksBefore = -1;
    std::optional<Formations> homeFormation;
    // The tackle trial, 0..19.
    int tackleTrial = 0;

    // The position trials: where each move went and how far off my estimate was.
    struct Trial {
        Vector target;
        Vector difference;
    };
    std::string sresPath = "sres.out";
    std::vector<Trial> sresTrials;
    Vector sresTarget{0, 0};
    bool sresMoved = false;
    bool sresRefused = false;
    bool sresSummaryRegistered = false;
};
extern ExperimentState TheExperimentState;

// Appends the summary of the position trials to the file: the mean and the
// deviation of the differences in x, y and distance, between dashed rules.
// False, with one line on standard error, when the file cannot be written.
bool WriteSresSummary(const ExperimentState& state);

#endif
