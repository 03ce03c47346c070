#ifndef QUORVANE_ONBALL_KICKPASTMODEL_H
#define QUORVANE_ONBALL_KICKPASTMODEL_H

class ActionInfo;

// The chance that a kicked ball gets past one opponent, from which the
// weights files are built (the player only reads the files).
//
// The ball is kicked along a line at speed v and slows by the server's
// ball_decay; it needs t_b(x) cycles to cover x metres (the world model's
// ball-motion predictor). The opponent stands `along` metres down the line
// from the kick point and `off` metres beside it, at distance d(x) from the
// path's point x. He plays the ball at x when it comes within his reach r
// there: the kickable area of the server's default type, or for their
// goalie the far corner of his catch rectangle when that is larger. He runs
// at the top speed S that the server allows any type (player_speed_max),
// but only after a delay of one cycle to see the kick plus the lag of
// accelerating from rest (player_decay / (1 - player_decay) cycles at top
// speed). At x he is short of the ball by
//     g(x) = (d(x) - r) / S - max(0, t_b(x) - delay)   cycles,
// his running time to come within reach less the running time the ball
// leaves him; negative when he gets there in time (and when the ball comes
// within his reach without his moving at all). The ball gets past when no
// point of its path before the kick's length L (the file's length key) lets
// him play it: the margin is m = min over 0 <= x <= L of g(x), and the chance
// is 1 / (1 + exp(-m / w)). The margin never falls for a faster ball (it is
// no later anywhere) nor for an opponent farther off the line (he is farther
// from every point). The width w = 1 cycle stands for what the margin does
// not know: the opponent's seen position (the server's distance quantisation
// is about a metre at 20 m), his body direction (a turn costs a cycle) and
// the kick's noise, together a cycle or two (the logistic's spread is
// 1.8 w). An opponent on the line 8 m ahead of a 2.5 ball then lets it past
// 6 times in 100; one 6 m beside the middle of a 15 m pass, 91 times.
class KickPastModel {
public:
    enum class Reach { Kick, Catch };
    // Sample step along the ball's path, metres.
    static constexpr double kPathStep = 0.02;
    // Width of the logistic over the margin, cycles.
    static constexpr double kWidth = 1;

    // Takes the server's parameters and the ball motion from `world`.
    KickPastModel(ActionInfo& world, Reach reach);

    double TopSpeed() const { return topSpeed; }
    double ReachRadius() const { return reachRadius; }
    double DelayCycles() const { return delayCycles; }

    // The margin in cycles and the chance (0..1) that the ball kicked at
    // `speed` gets past an opponent at (along, off) over `length` metres.
    double Margin(double speed, double length, double along, double off) const;
    double Probability(double speed, double length, double along, double off) const;

private:
    ActionInfo& world;
    double topSpeed;
    double reachRadius;
    double delayCycles;
};

#endif
