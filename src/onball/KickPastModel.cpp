/*
 * Computes an opponent's margin in cycles against a kicked ball, following the header's model, and
 * turns it into a logistic chance. The constructor picks the field-player or goalie figures and
 * takes the reach radius from world's server parameters.
 */
#include "onball/KickPastModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "skills/ActionInfo.h"

KickPastModel::KickPastModel(ActionInfo& source, Reach reach) : world(source)
{
    const double kickable = static_cast<double>(world.kickable_margin) + world.player_size + world.ball_size;
    if (reach == Reach::Kick) {
        topSpeed = kFieldSpeed;
        reachRadius = kickable;
        delayCycles = kFieldDelay;
        width = kFieldWidth;
        return;
    }
    // The goalie's reach is the far corner of his catch rectangle, used when it is larger than the
    // kick reach.
    const double catchable = std::hypot(static_cast<double>(world.catchable_area_l), world.catchable_area_w / 2.0);
    topSpeed = kGoalieSpeed;
    reachRadius = std::max(kickable, catchable);
    delayCycles = kGoalieDelay;
    width = kGoalieWidth;
}

double KickPastModel::Margin(double speed, double length, double along, double off) const
{
    // Uses at least one step. With kPathStep 0.02, a 15 m kick is sampled at 751 points, both ends
    // included.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kPathStep)));
    double margin = std::numeric_limits<double>::max();
    for (int i = 0; i <= steps; ++i) {
        const double x = length * i / steps;
        const double ball = world.BallCyclesToDistance(static_cast<float>(x), static_cast<float>(speed));
        const double running = (std::hypot(x - along, off) - reachRadius) / topSpeed;
        margin = std::min(margin, running - std::max(0.0, ball - delayCycles));
    }
    return margin;
}

double KickPastModel::Probability(double speed, double length, double along, double off) const
{
    return 1.0 / (1.0 + std::exp(-Margin(speed, length, along, off) / width));
}
