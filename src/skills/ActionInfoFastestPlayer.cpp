// ActionInfo: who of either team reaches the ball first, and whose side it is on.
#include "skills/ActionInfo.h"
#include "utility/MyError.h"

// Returns the teammate with the fewest interception cycles, or 0; an answer for a moving ball is
// cached for the cycle in fastestTeammate.
int ActionInfo::FastestTeammateToBall()
{
    if (!BallPositionValid())
        MyError("Need to know ball position to know fastest to it\n");

    // A ball at rest goes to whoever is nearest, unless he is too tired to run.
    const int nearest = ClosestTeammateToBall(true);
    // This shortcut comes before the cache check, so its answer is not cached.
    if (!BallMoving() && (nearest == 0 || !TeammateTired(nearest)))
        return nearest;

    if (fastestTeammateTime == CurrentTime)
        return fastestTeammate;

    // From here on each search of the cycle stops at the best cycles found so far.
    ForgetCycleMinCycles();
    InterceptLookahead(-1);

    // Starts past the lookahead so that any valid count wins; ties keep the lower number.
    int best = max_int_lookahead + 1;
    int winner = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!TeammatePositionValid(n) || !TeammateInterceptionValid(n))
            continue;
        const int cycles = TeammateInterceptionCycles(n);
        // Our goalie stays in his goal unless I am he.
        if (cycles < best && (n != goalie_number || goalie)) {
            best = cycles;
            winner = n;
        }
    }
    fastestTeammate = winner;
    fastestTeammateTime = CurrentTime;
    return winner;
}

int ActionInfo::FastestOpponentToBall()
{
    if (!BallPositionValid())
        MyError("Need to know ball position to know fastest to it\n");
    // A still ball goes to the closest opponent, and that answer is not cached.
    if (!BallMoving())
        return ClosestOpponentToBall();

    if (fastestOpponentTime == CurrentTime)
        return fastestOpponent;

    ForgetCycleMinCycles();
    InterceptLookahead(-1);

    int best = max_int_lookahead + 1;
    int winner = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!OpponentPositionValid(n) || !OpponentInterceptionValid(n))
            continue;
        const int cycles = OpponentInterceptionCycles(n);
        if (cycles < best) {
            best = cycles;
            winner = n;
        }
    }
    fastestOpponent = winner;
    fastestOpponentTime = CurrentTime;
    return winner;
}

// Returns a teammate's number, minus an opponent's number, or 0 when nobody is known or neither
// side is clearly ahead.
int ActionInfo::FastestPlayerToBall()
{
    if (!BallPositionValid())
        return 0;
    const int holder = PlayerWithBall(0);
    if (holder != 0)
        return holder;

    if (BallMoving()) {
        const int opponent = FastestOpponentToBall();
        const int teammate = FastestTeammateToBall();
        if (teammate != 0 && opponent != 0) {
            // Only a clear margin counts as getting there first.
            const int ours = TeammateInterceptionCycles(teammate);
            const int theirs = OpponentInterceptionCycles(opponent);
            // With possessor_intercept_space 2, ours 5 and theirs 8 gives the teammate, while 5
            // and 7 gives 0.
            if (ours + possessor_intercept_space < theirs)
                return teammate;
            if (theirs + possessor_intercept_space < ours)
                return -opponent;
            return 0;
        }
        // With one side unknown the other side wins; with both unknown, -0 is 0.
        return teammate != 0 ? teammate : -opponent;
    }

    const int teammate = ClosestTeammateToBall(true);
    const int opponent = ClosestOpponentToBall();
    if (teammate != 0 && opponent != 0)
        return OpponentDistanceToBall(opponent) > TeammateDistanceToBall(teammate) ? teammate : -opponent;
    return teammate != 0 ? teammate : -opponent;
}

// Set plays decide by mode, with my offside giving them the ball; otherwise the sign of the
// fastest player decides, and '?' is returned when it is 0.
char ActionInfo::BallSide()
{
    switch (CurrentPlayMode) {
    case PM_TheirKickOff:
    case PM_TheirKickIn:
    case PM_TheirCornerKick:
    case PM_TheirGoalKick:
    case PM_TheirFreeKick:
    case PM_TheirGoalieCatch:
    case PM_MyOffside:
        return TheirSide;
    case PM_MyKickOff:
    case PM_MyKickIn:
    case PM_MyCornerKick:
    case PM_MyGoalKick:
    case PM_MyFreeKick:
    case PM_MyGoalieCatch:
    case PM_TheirOffside:
        return MySide;
    default:
        break;
    }
    const int fastest = FastestPlayerToBall();
    if (fastest > 0)
        return MySide;
    if (fastest < 0)
        return TheirSide;
    return '?';
}
