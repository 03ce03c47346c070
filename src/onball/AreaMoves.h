#ifndef QUORVANE_ONBALL_AREAMOVES_H
#define QUORVANE_ONBALL_AREAMOVES_H

#include "geometry/Vector.h"
#include "onball/PassOption.h"
#include "utility/ProviderSlot.h"

class Handleball;

// What the routines of the ball's areas ask of the world and do in it, so
// that each routine reads as its order of steps. These bodies are the real
// moves of the decision maker h; a test stands in its own to walk a
// routine's order without a game around it. Each test of a move answers
// true when it issued this cycle's command.
class AreaMoves {
public:
    virtual ~AreaMoves() = default;

    virtual bool Tired();
    virtual bool Danger();
    // The Dribbler's try of this GoBaby type, at its current target and risk.
    virtual bool Dribble(Handleball& h, int type);
    virtual void Pass(Handleball& h, const PassOption& option);
    virtual void Clear(Handleball& h);
    // Chooses the cross target into h's cross part.
    virtual bool SelectCrossTarget(Handleball& h);
    // The micro kick that frees the way to the chosen cross target.
    virtual bool MicroCrossBall(Handleball& h);
    virtual void CrossBall(Handleball& h);
    // Scoring chances toward their goal: mine from the ball, and the
    // receiver's from the option's receive point.
    virtual float MyShotChance(Handleball& h);
    virtual float ReceiverShotChance(Handleball& h, const PassOption& option);
    virtual void Shoot(Handleball& h);
    virtual bool ThroughPass();
    virtual bool MicroHardestShoot();
    // The chance of my shot from the ball to the point, and the hardest
    // safe kick there.
    virtual float ShotChanceTo(Handleball& h, const Vector& to);
    virtual void KickHardTo(Handleball& h, const Vector& to);
};

// The real moves unless a test has stood in its own.
inline AreaMoves& TheAreaMoves()
{
    return ProviderSlot<AreaMoves>::Get();
}

#endif
