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
// at speed S after a delay of D cycles. At x he is short of the ball by
//     g(x) = (d(x) - r) / S - max(0, t_b(x) - D)   cycles,
// his running time to come within reach less the running time the ball
// leaves him; negative when he gets there in time (and when the ball comes
// within his reach without his moving at all). The ball gets past when no
// point of its path before the kick's length L (the file's length key) lets
// him play it: the margin is m = min over 0 <= x <= L of g(x), and the chance
// is 1 / (1 + exp(-m / w)). The margin never falls for a faster ball (it is
// no later anywhere) nor for an opponent farther off the line (he is farther
// from every point).
//
// A field player's S, D and w were measured in six whole halves against a
// strong team (the sparring team, 2 x 3000 cycles three times and two traced
// halves; 63 of our kicks of 1.0 or more that an opponent intercepted after
// 6 cycles or more, and 659 opponent-kick pairs of our kicks of 1.2 or more
// with the opponent's foot point on the kick's path):
// - The interceptor first turns and starts: in the first three cycles after
//   the kick he gains a median 0.46 m on the point where he plays the ball,
//   then 0.64 to 0.79 m a cycle; his speed at full run (cycles 7 to 10) has a
//   median of 0.77 to 0.82 m a cycle, and 99 in 100 of the opponents' 3-cycle
//   runs stay under 0.85 (the server's player_speed_max of 1.05 is reached
//   only by a few sprints). So S = 0.8 m a cycle; the progress he made, 2.3 m
//   after 6 cycles and 4.5 m after 9, is 0.8 (t - D) with D = 3.2 cycles.
// - His reach: 99 in 100 of their kicks came with the ball within 1.08 m, the
//   default kickable area (their won tackles reach 1.4 to 1.9 m, but a tackle
//   often fails), so r stays the server's.
// - The width w: with S and D as measured the likelihood of the 659 pairs is
//   best at w = 1.5 cycles (log-likelihood -117; -297 for the model before,
//   which ran the opponent at 1.05 after 1.67 cycles and judged 65 balls
//   that got past 69 times in 100 as below 0.2). The width stands for what
//   the margin does not know: the opponent's seen position, his body
//   direction and whether he chases this ball at all.
// An opponent on the line 8 m ahead of a 2.5 ball then lets it past 26 times
// in 100 (6 before); one 6 m beside the middle of a 15 m pass, 98 times (91).
//
// Their goalie's figures were measured on 43 shots on target (46 shots, 60
// kicks with his foot point on their path) against the sparring team's
// goalie: in six whole games of two sparring teams and in four of ours
// against it (scripts/goalie_shots.py; a shot is a kick whose straight
// course would cross the goal line within 10 m of its centre):
// - He stops few of them: from 10-20 m at angles up to 60 degrees from the
//   goal's axis 0 of 20, at tighter angles 8 of 14, from beyond 35 m 3 of 3;
//   11 of 43 in all.
// - He seldom moves for a shot: of 25 with him 2 m or more from where the
//   ball passed or where he played it, he gained 0.3 m in a cycle before the
//   ball was by in 5 (after 2 to 12 cycles, median 4). When he runs, his
//   first step from rest is 0.54 m and the later ones 0.97 (the server's top
//   speed, the default type's 1.0).
// - His reach: the ball was at most 1.25 m from him at his 30 catches (90 in
//   100 within 1.18), so r stays the far corner of the catch rectangle.
// - With r fixed, speed, delay and width by the likelihood of the 43 shots'
//   outcomes on a grid: best at S = 0.6 m a cycle after D = 2.5 cycles with
//   w = 0.75 (log-likelihood -12.9; -25.6 for the server's figures the
//   tables had before, 1.05 after 1.67 cycles with w = 1, which expected him
//   to stop 24 of the 43). So narrow a width turns the chance from 0.1 to 0.9
//   within 1.3 m, finer than the tables' grid of 1 to 2 m holds (0.18 off
//   between the samples), and 43 shots hardly tell it from a wider one. Of
//   the figures the grid holds within 0.08, the likeliest: S = 0.65 after
//   D = 3 cycles, w = 1.5 (-15.3, expecting him to stop 16). The slow run
//   stands for the many shots he does not run for at all.
// A ball at 2.5 over 12 m that passes 3 m beside him 8 m out now gets past
// him 78 times in 100 (36 before); over 15 m, 4 m beside him 13 m out, 61
// times (7 before).
class KickPastModel {
public:
    enum class Reach { Kick, Catch };
    // Sample step along the ball's path, metres.
    static constexpr double kPathStep = 0.02;
    // A field player's running speed (m/cycle), reaction (cycles) and the
    // logistic's width (cycles), as measured (above).
    static constexpr double kFieldSpeed = 0.8;
    static constexpr double kFieldDelay = 3.2;
    static constexpr double kFieldWidth = 1.5;
    // Their goalie's speed, reaction and width, as measured (above).
    static constexpr double kGoalieSpeed = 0.65;
    static constexpr double kGoalieDelay = 3;
    static constexpr double kGoalieWidth = 1.5;

    // Takes the server's parameters and the ball motion from `world`.
    KickPastModel(ActionInfo& world, Reach reach);

    double TopSpeed() const { return topSpeed; }
    double ReachRadius() const { return reachRadius; }
    double DelayCycles() const { return delayCycles; }
    double Width() const { return width; }

    // The margin in cycles and the chance (0..1) that the ball kicked at
    // `speed` gets past an opponent at (along, off) over `length` metres.
    double Margin(double speed, double length, double along, double off) const;
    double Probability(double speed, double length, double along, double off) const;

private:
    ActionInfo& world;
    double topSpeed;
    double reachRadius;
    double delayCycles;
    double width;
};

#endif
