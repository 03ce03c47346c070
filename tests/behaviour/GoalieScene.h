#ifndef QUORVANE_TESTS_GOALIESCENE_H
#define QUORVANE_TESTS_GOALIESCENE_H

#include "behaviour/GoalieKickOff.h"
#include "behaviour/GoalieState.h"
#include "behaviour/TeamScene.h"

// Our goalie, number 1 with the goalie option on, standing still.
struct GoalieScene : TeamScene {
    explicit GoalieScene(const Vector& at = Vector(-50, 0), float body = 0) : TeamScene(1)
    {
        m.goalie = 1;
        Me(at, 100, body);
    }

    GoalieState state;
};

#endif
