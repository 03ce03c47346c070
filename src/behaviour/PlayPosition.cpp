#include "behaviour/PlayPosition.h"

#include <algorithm>

#include "behaviour/SetPlay.h"
#include "onball/ThroughPassState.h"
#include "positioning/FormationData.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "worldmodel/PlayMode.h"

PlayPosition ThePlayPosition;

void PlayPosition::SetScenario(int sign)
{
    // The set plays handle the scenario; the fixed text only names why it changed.
    TheSetPlay.SetScenario(sign, "a heard question");
}

namespace {

// Defensive formations are chosen only with the ball this deep in our half.
constexpr float kDeepBallX = -15;

// An out-of-range number is reported, and the callers then answer the origin.
bool ValidTeammate(int n)
{
    if (n >= 1 && n <= PlayPosition::kPlayers)
        return true;
    MyErrorF("PlayPosition: no teammate %d", n);
    return false;
}

} // namespace

PlayPosition::PlayPosition()
{
    std::fill(std::begin(tm_pos), std::end(tm_pos), Vector(0, 0));
    std::fill(std::begin(tm_vel), std::end(tm_vel), Vector(0, 0));
    std::fill(std::begin(tm_body), std::end(tm_body), 0.0f);
    // Every confidence starts at -1, both at the last refresh and in the last cycle.
    for (float* conf : {tm_pos_conf, tm_pos_conf_last, tm_body_conf, tm_body_conf_last, tm_vel_conf,
                        tm_vel_conf_last})
        std::fill(conf, conf + kPlayers, -1.0f);
    std::fill(std::begin(tm_predict_time), std::end(tm_predict_time), Time(-1, 0));
}

void PlayPosition::ChooseFormation()
{
    // The defensive formation 2 needs a listed opponent, the ball behind x -15, and no player able
    // to kick it.
    if (IsOpponentInFormationList() && Mem->BallX() < kDeepBallX && !Mem->BallKickable(0))
        SetFormation(2);
    else
        SetFormation(1);
}

Vector PlayPosition::GetTeammatePosition(int n)
{
    if (!ValidTeammate(n))
        return Vector(0, 0);
    if (Mem->TeammatePositionValid(n) == 0)
        return GetHomePosition(n);
    // Only an attacking field player other than me and the goalie, in play on, is read from the
    // predicted tm_pos.
    if (n != Mem->MyGoalieNumber && n != Mem->MyNumber && Mem->CurrentPlayMode == PM_PlayOn && PlaysOffense(n) == 1)
        return tm_pos[n - 1];
    return Mem->TeammateAbsolutePosition(n);
}

Vector PlayPosition::GetTmPredictPos(int n)
{
    if (!ValidTeammate(n))
        return Vector(0, 0);
    const int k = n - 1;
    // A decision stamped this cycle gives where he is going, with its reason logged.
    if (tm_predict_time[k] == Mem->CurrentTime) {
        const PositioningDecision& d = tm_decision[k];
        Mem->DebugLog(50, "Teammate %d %s (%.2f,%.2f)", n, d.reason, static_cast<double>(d.point.x),
                      static_cast<double>(d.point.y));
        return d.point;
    }
    if (n == Mem->MyNumber)
        return Mem->MyPos();
    const bool known = Mem->TeammatePositionValid(n) != 0;
    if (known && n != Mem->MyGoalieNumber && Mem->CurrentPlayMode == PM_PlayOn && PlaysOffense(n) == 1 &&
        FastestTeammate() == Mem->MyNumber) {
        MyError("Function UpdateTmPredictPos() was not call first!!!");
        return Vector(0, 0);
    }
    return known ? Mem->TeammateAbsolutePosition(n) : GetHomePosition(n);
}

int PlayPosition::PlaysOffense(int n)
{
    const int role = GetPlayerRole(n);
    const int fastest = FastestTeammate();
    // With nobody of ours fastest, midfielders and forwards defend.
    if (role >= PR_Midfielder && fastest == 0)
        return 0;
    // A back on the ball in our half: the team defends unless he is clearly first.
    if (fastest != 0 && GetPlayerRole(fastest) <= PR_Defender && Mem->BallX() < 0) {
        // Example with the back first in 4 cycles: a player who reaches the ball in 5 defends, and
        // so does the team if their fastest needs 7 or fewer.
        if (Mem->TeammateInterceptionValid(n) && Mem->TeammateInterceptionCycles(n) - FastestTeammateCycles() <= 1)
            return 0;
        if (FastestOpponentCycles() - FastestTeammateCycles() <= 3)
            return 0;
    }
    if (role <= PR_Defender)
        return 0;
    if (TeammateFirstToBall())
        return 1;
    if (role != PR_Forward)
        return 0;
    // A forward attacks while their fastest reaches the ball at most 2 cycles after ours or
    // beyond, or when their goalie is fastest: opponent 3 and ours 5 gives 1.
    if (FastestOpponentCycles() + 2 >= FastestTeammateCycles() || FastestOpponent() == Mem->TheirGoalieNumber)
        return 1;
    return 0;
}

bool PlayPosition::PlayWithoutBall()
{
    Mem->DebugLog(10, "Fastest teammate: %.0f (cycles %.0f), fastest opponent: %.0f (cycles %.0f)",
                  static_cast<double>(FastestTeammate()), static_cast<double>(FastestTeammateCycles()),
                  static_cast<double>(FastestOpponent()), static_cast<double>(FastestOpponentCycles()));
    // A through pass run replaces the positioning for this cycle.
    if (TheThroughPassState.GoInThroughPass())
        return false;
    if (PlaysOffense(Mem->MyNumber) == 1)
        OffenseBehavior(Mem->MyNumber);
    else
        DefenseBehavior();
    return false;
}
