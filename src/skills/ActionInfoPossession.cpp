// ActionInfo: an opponent's breakaway with the ball.
#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "skills/ActionInfo.h"
#include "utility/MyError.h"

// Multiplies one factor per known opponent whose foot point lies between ball and target and who
// sits inside a cone widening by clear_ball_cone_ratio per metre along the path; each such
// opponent gives off over room. Example: ratio 0.5, an opponent 4 m along and 1 m off gives room 2
// and a factor 0.5; an opponent outside the cone leaves 1.
float ActionInfo::ClearPathFactor(const Vector& target) const
{
    const Vector ball = BallAbsolutePosition();
    const Line path = LineFromTwoPoints(ball, target);
    float factor = 1.0f;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!OpponentPositionValid(n))
            continue;
        const Vector at = OpponentAbsolutePosition(n);
        const Vector foot = path.ClosestPointTo(at);
        if (!path.InBetween(foot, ball, target))
            continue;
        const float off = Vector::Distance(foot, at);
        const float room = Vector::Distance(ball, foot) * clear_ball_cone_ratio;
        // An opponent right on the ball (0 over 0) blocks the path completely.
        if (off <= room)
            factor *= room > 0 ? off / room : 0.0f;
    }
    return factor;
}

int ActionInfo::breakway()
{
    if (!BallPositionValid())
        MyError("breakway: lost ball");
    const int teammate = TeammateWithBall(-our_breakaway_kickable_buffer);
    if (teammate == 0)
        return 0;
    const int opponent = OpponentWithBall(-our_breakaway_kickable_buffer);

    const Vector goal = MarkerAbsolutePosition(Roles.TheirGoal);
    // The divisor never exceeds our_breakaway_min_cone_dist_wid, so far from goal the cone stops
    // narrowing.
    const float width = (goal_area_width / 2) /
                        std::min(TeammateDistanceTo(teammate, goal), our_breakaway_min_cone_dist_wid);
    const int inWay = NumOpponentsInCone(width, goal, TeammateAbsolutePosition(teammate));
    // A breakaway needs no opponent with the ball and at most one opponent in the cone.
    return opponent == 0 && inWay <= 1 ? teammate : 0;
}

int ActionInfo::OpponentBreakaway()
{
    const int opponent = FastestOpponentToBall();
    if (opponent == 0 || !OpponentPositionValid(opponent))
        return 0;
    const Vector goal = MarkerAbsolutePosition(Roles.MyGoal);
    const Vector at = OpponentAbsolutePosition(opponent);

    // Only an opponent not yet near the ball is checked for facing away from our goal.
    if (OpponentDistanceToBall(opponent) > their_breakaway_back_kickable_buffer) {
        // Cut to whole degrees: a ball behind his way to our goal is no breakaway.
        const float turn = GetNormalizeAngleDeg((goal - at).Direction() - (BallAbsolutePosition() - at).Direction());
        if (std::abs(static_cast<int>(turn)) >= 90)
            return 0;
    }

    // Same cone as breakaway, with the distance capped at 12: at 30 m from goal the ratio is
    // goal_area_width / 2 over 12.
    const float width = (goal_area_width / 2) / std::min(OpponentDistanceTo(opponent, goal), 12.0f);
    const int inWay = NumTeammatesInCone(width, goal, at, false);
    const int ours = TeammateWithBall(-their_breakaway_back_kickable_buffer);
    // Two or more of ours in his cone, or one of ours on the ball, cancels his breakaway.
    return inWay > 1 || ours != 0 ? 0 : opponent;
}
