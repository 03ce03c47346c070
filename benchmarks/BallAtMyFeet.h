#ifndef QUORVANE_BENCHMARKS_BALLATMYFEET_H
#define QUORVANE_BENCHMARKS_BALLATMYFEET_H

#include "onball/Actions.h"
#include "onball/OnBallWorld.h"

// What the on-ball decision sets up before it chooses: the ball at my feet,
// every direction looked at lately, the offside line out of the way; the
// teammates answer through `Teammates`.
template <class Teammates>
struct BallAtMyFeet {
    Teammates teammates;
    ScopedProvider<TeammatePrediction> prediction{teammates};
    Actions actions;

    explicit BallAtMyFeet(InterceptWorld& w)
    {
        Memory& m = w.m;
        w.Ball(m.MyPos() + VectorFromPolar(0.5f, m.MyBodyAng()));
        m.TheirOffsideLineX = 50;
        m.TheirOffsideLinePlayer = 0;
        OnBallWorld::Watch(1);
        actions.Handleball::Init();
    }
    ~BallAtMyFeet() { OnBallWorld::Watch(0); }
    BallAtMyFeet(const BallAtMyFeet&) = delete;
    BallAtMyFeet& operator=(const BallAtMyFeet&) = delete;
};

#endif
