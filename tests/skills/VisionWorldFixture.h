#ifndef QUORVANE_TESTS_VISIONWORLDFIXTURE_H
#define QUORVANE_TESTS_VISIONWORLDFIXTURE_H

#include "skills/VisualControl.h"
#include "worldmodel/PerceivedWorldFixture.h"

// A fresh vision control over a perceived world: I am number 5 of side 'l'
// at the centre spot facing 0 degrees at cycle 100, in a normal view.
struct VisionWorld : PerceivedWorld {
    VisualControl vc;

    VisionWorld()
    {
        Now(100);
        Me(Vector(0, 0), 100, 0);
        m.CurrentViewWidth = VW_Normal;
    }

    PlayerObject& Hold(char side, int n, const Vector& position, float conf = 1)
    {
        PlayerObject* p = m.GetPlayer(side, n);
        if (p == nullptr)
            p = m.GetNewPlayer(side, n);
        Place(*p, position, 100, conf);
        return *p;
    }
    PlayerObject& Mate(int n, const Vector& position, float conf = 1) { return Hold('l', n, position, conf); }
    PlayerObject& Opp(int n, const Vector& position, float conf = 1) { return Hold('r', n, position, conf); }
    void BallAt(const Vector& position, float conf = 1) { Place(m.Ball, position, 100, conf); }
};

#endif
