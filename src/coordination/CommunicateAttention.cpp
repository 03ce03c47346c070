// Communicate: who may speak this cycle and whom I listen to.
#include "coordination/Communicate.h"

#include "coordination/ScenarioMessages.h"
#include "coordination/TeamPlayMessages.h"
#include "coordination/ThroughPassMessages.h"
#include "runtime/Memory.h"
#include "skills/TeamPositioning.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

namespace {

// The roles that speak for the ball's zone.
int ZoneRoles(float ballX, bool playOn)
{
    // Strict comparisons pick the zone: a ball at exactly x = 30 still gets midfielders and
    // forwards. A ball at x = -40 gives sweeper and defender during play on, but adds midfielders
    // in any other play mode.
    if (ballX > 30)
        return PR_Forward;
    if (ballX > -10)
        return PR_Midfielder | PR_Forward;
    if (ballX > -35 || !playOn)
        return PR_Sweeper | PR_Defender | PR_Midfielder;
    return PR_Sweeper | PR_Defender;
}

// Our goalie by the formation.
int FormationGoalie(const TeamPositioning& team)
{
    // The cursor starts at 0, so the search runs from the first formation slot; the caller treats
    // a result of 0 as no goalie.
    int cursor = 0;
    return team.NextPlayerWithRole(cursor, PR_Goalie, PS_All);
}

} // namespace

// Numbers outside 1..TeamSize are ignored, so bit 0 and bits above the team size stay clear;
// GetAttentionFromTmSet tests only 1..TeamSize.
void Communicate::AddToCommunicateSet(int n)
{
    if (n >= 1 && n <= TeamSize())
        CommunicateSet.set(static_cast<size_t>(n));
}

// The set is only added to here, never cleared, so any members already present stay alongside the
// fastest teammate and the zone's role holders.
void Communicate::FillCommunicateSet()
{
    const TeamPositioning& team = TheTeamPositioning();
    // The stored ball, known or not: the zone stays put while it is lost.
    const int roles = ZoneRoles(Ball.pos.x, CurrentPlayMode == PM_PlayOn);
    // The fastest teammate joins only when our side is first to the ball, whatever his role.
    if (team.TeammateFirstToBall() && team.FastestTeammate() != 0)
        AddToCommunicateSet(team.FastestTeammate());
    int cursor = 0;
    // Bounded, so that a cursor that does not advance cannot hold the cycle.
    for (int i = 0; i < kMaxTeamSize; ++i) {
        // NextPlayerWithRole moves the cursor on and returns 0 once no more players have one of
        // the roles.
        const int n = team.NextPlayerWithRole(cursor, roles, PS_All);
        if (n == 0)
            break;
        AddToCommunicateSet(n);
    }
}

void Communicate::AddScenarioMembersToSet()
{
    const ScenarioMessages& scenarios = TheScenarioMessages();
    // Scenario members are added only while a scenario runs; each teammate with a nonzero scenario
    // number joins.
    if (!scenarios.IsRunning())
        return;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (scenarios.NumberInScenario(n) != 0)
            AddToCommunicateSet(n);
    }
}

// The point's direction from me is taken relative to my body and normalised before the neck range
// check.
bool Communicate::CanSeePointWithNeck(const Vector& point) const
{
    // From the stored position: the caller asks also when it is stale.
    return CanSeeAngleFromBodyWithNeck(GetNormalizeAngleDeg((point - OwnPos).Direction() - MyBodyAng()));
}

void Communicate::AttendIfNew(int n)
{
    // The request is sent only when the target changes, so an unchanged target costs no command.
    if (n != AttentionTarget)
        Mem->attentionto(n);
}

// Rules are tried in order, and the first that applies sends the command: goalie when the ball is
// lost near our goal, then defense attention, then the through-pass passer, then a nearby teammate
// on the ball, and finally the communicate set.
void Communicate::CorrectAttentionTo()
{
    if (Mem == nullptr) {
        MyError("CorrectAttentionTo: no world model to send attentionto");
        return;
    }
    const TeamPositioning& team = TheTeamPositioning();
    const float ballConf = BallPositionValid();

    // The ball counts as lost if it is outside my neck range. It also counts as lost if its
    // confidence falls below what the view width needs: 1 for narrow, 0.9 for normal. Other widths
    // use only the neck test.
    const bool ballLost = !CanSeePointWithNeck(Ball.pos) || (CurrentViewWidth == VW_Narrow && ballConf < 1) ||
                          (CurrentViewWidth == VW_Normal && ballConf < 0.9f);
    // Only a non-goalie within hearing distance of our goal centre (-45, 0) listens to the keeper
    // here.
    if (ballLost && Vector::Distance(OwnPos, Vector(-45, 0)) <= audio_cut_dist && !goalie) {
        const int keeper = FormationGoalie(team);
        // Without a goalie, or when I am the one, the next rule decides.
        if (keeper != 0 && keeper != MyNumber) {
            DebugLog(50, "CorrectAttentionTo: i not see ball, so try listen goalie");
            Mem->attentionto(keeper);
            return;
        }
    }

    const int role = team.GetMyRole();
    // Defenders and sweepers in play on return even when the defense target is already set, so the
    // later rules cannot override it.
    if ((role == PR_Defender || role == PR_Sweeper) && CurrentPlayMode == PM_PlayOn) {
        const int d = TheTeamPlayMessages().GetDefenseAttention();
        if (d != 0) {
            if (d != AttentionTarget) {
                DebugLog(50, "CorrectAttentionTo: set defense attention to %d", d);
                Mem->attentionto(d);
            }
            return;
        }
    }

    // A through-pass passer is always re-sent, unlike the defense target, which is sent only on
    // change.
    const int passer = TheThroughPassMessages().GetThroughPassAttention();
    if (passer != 0) {
        DebugLog(50, "AttentionTo: change attention to tm %d in through pass", passer);
        Mem->attentionto(passer);
        return;
    }

    const int fastest = team.FastestTeammate();
    const bool fastestIntercepts = fastest != 0 && team.FastestTeammateCanIntercept();
    // The search needs my position and the ball to be known, and needs me not to be the
    // intercepting fastest. It also needs the opponent not to be first to the ball, unless the
    // ball is at x ≥ 0.
    if (MyPosValid() > 0 && ballConf > 0 && !(fastestIntercepts && fastest == MyNumber) &&
        (!team.OpponentFirstToBall() || Ball.pos.x >= 0)) {
        for (int n = 1; n <= TeamSize(); ++n) {
            if (n == MyNumber || TeammatePositionValid(n) <= 0)
                continue;
            // A teammate is on the ball if he is the fastest and can intercept, or if the ball is
            // kickable for him.
            const bool onBall = (fastestIntercepts && n == fastest) || BallKickableForTeammate(n, 0) != 0;
            if (onBall && TeammateDistanceTo(n, OwnPos) < audio_cut_dist) {
                AttendIfNew(n);
                return;
            }
        }
    }
    // GetAttentionFromTmSet returns 0 when no member qualifies, and that 0 is passed on unchanged.
    Mem->attentionto(GetAttentionFromTmSet());
}

// Members with an unknown position score distance 0 and the lowest confidence, so they win.
// Out-of-range known members are skipped. For example, A (conf 0.8, 20 m) and B (conf 0.5, 30 m)
// both in range give B.
int Communicate::GetAttentionFromTmSet()
{
    int best = 0;
    // Starting at 100 lets the first eligible member be taken.
    float bestConf = 100;
    float bestDistance = 100;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!CommunicateSet.test(static_cast<size_t>(n)) || n == MyNumber)
            continue;
        const float conf = TeammatePositionValid(n);
        const float distance = conf > 0 ? Vector::Distance(TeammateAbsolutePosition(n), OwnPos) : 0;
        // Whom I do not know may be near; whom I know out of range I cannot hear.
        if (conf > 0 && distance > audio_cut_dist)
            continue;
        // The distance tie-break needs conf > 0, so among unknown members of equal confidence the
        // lowest number stays.
        if (conf < bestConf || (conf == bestConf && conf > 0 && distance < bestDistance)) {
            best = n;
            bestConf = conf;
            bestDistance = distance;
        }
    }
    if (best != 0)
        DebugLog(50, "GetAttentionFromTmSet: setlect attention to %.0f (conf=%.2f; dist=%.2f)",
                 static_cast<double>(best), static_cast<double>(bestConf), static_cast<double>(bestDistance));
    return best;
}
