#ifndef QUORVANE_BEHAVIOUR_SCENARIOPOINT_H
#define QUORVANE_BEHAVIOUR_SCENARIOPOINT_H

#include <memory>

#include "behaviour/ScenarioValue.h"
#include "geometry/Vector.h"

// A point of a scenario plan: two values, the ball, a player (a teammate by
// scenario role, an opponent by uniform number), or a base point moved by
// two values. A copy copies its base point too.
struct Point {
    static constexpr int kValues = 0;
    static constexpr int kBall = 1;
    static constexpr int kPlayer = 2;
    static constexpr int kRelative = 3;
    static constexpr char kOurTeam = 1;
    static constexpr char kTheirTeam = 0;

    int type = kValues;
    Value x;
    Value y;
    std::unique_ptr<Point> base;  // kRelative only
    int number = 0;
    char team = kOurTeam;

    Point() = default;
    Point(const Point& other);
    Point& operator=(const Point& other);
    Point(Point&&) = default;
    Point& operator=(Point&&) = default;
    ~Point() = default;

    static Point FromValues(const Value& px, const Value& py);
    static Point Ball();
    static Point Player(char playerTeam, int playerNumber);
    static Point Relative(const Value& dx, const Value& dy, Point basePoint);

    // (0, 0) after a report when it cannot be known.
    Vector Evaluate(const ScenarioWorld& world) const;
};

#endif
