#ifndef QUORVANE_BEHAVIOUR_OFFENSE_H
#define QUORVANE_BEHAVIOUR_OFFENSE_H

#include "geometry/Vector.h"
#include "positioning/Positioning.h"
#include "positioning/PositioningDecision.h"

// The attack support behaviour; it shares its positioning part with the
// defence. Every routine is written for a player n: for me it acts; for a
// teammate it only writes the decision he would take into `decision`, so
// that he can be predicted. A routine answering true (non-zero) decided.
class Offense : public virtual Positioning {
public:
    Offense() = default;
    ~Offense() override = default;

    // To the ball when fastest or nobody else goes, rest when tired, else
    // the first support routine that decides, else home.
    void OffenseBehavior(int n);

    // ---- Support routines, in the order they are asked ----
    bool PlayAtTheirPenaltyArea(int n);
    // The forwards' places at their penalty area.
    bool PITPA(int n);
    // A forward behind the ball runs to their offside line: 0 nothing, 1 or 2 decided.
    int fast_attack(int n);
    // A forward finds a gap in their defence line.
    bool PositioningOnOpponentDefenseLine(int n);
    bool WingMidfielderBehavior(int n);
    // Makes room in front of a teammate who breaks away with the ball.
    bool CorrectPositionToHelpTmBreakaway(int n);

    // For me a step toward the point (true when it sent a command); for a
    // teammate the decision, at full power, and true.
    bool MoveOrPredict(int n, const Vector& target, float angleTolerance, float backDistance, bool stop,
                       const char* reason, float dashPower = kNoPower);
    // A target y two metres inside the touch line, on its own side.
    static float WithinTouchLines(float y);

    PositioningDecision decision;
};

#endif
