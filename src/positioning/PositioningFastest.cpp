// Positioning: who reaches the ball first: our own estimate or a teammate's report,
// whichever rests on the surer view of the ball.
#include "positioning/Positioning.h"

#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// A heard ball position is worth nothing after this many cycles, a velocity after the second.
constexpr int kCommPosCycles = 6;
constexpr int kCommVelCycles = 17;

} // namespace

// Age is counted in cycles since the report was heard. Position confidence decays by
// ball_conf_decay per cycle and drops to 0 after 6 cycles. Velocity confidence decays by
// conf_decay and drops to 0 after 17 cycles. With a decay of 0.9, a 0.9 confidence heard 2 cycles
// ago counts as 0.729.
void Positioning::AgedCommConfidences(float& position, float& velocity) const
{
    const int age = Mem->CurrentTime.cycle - commCycle;
    position = age <= kCommPosCycles ? commPosConf * IntPower(Mem->ball_conf_decay, age) : 0;
    velocity = age <= kCommVelCycles ? commVelConf * IntPower(Mem->conf_decay, age) : 0;
}

void Positioning::UpdateCommFastest(int teammate, float distance, float posConf, float velConf)
{
    // Numbers outside the team are logged and dropped, so commFastest only ever holds a valid
    // teammate or 0.
    if (teammate < 1 || teammate > Mem->team_size) {
        MyErrorF("UpdateCommFastest: no teammate %d", teammate);
        return;
    }
    float agedPos = 0;
    float agedVel = 0;
    AgedCommConfidences(agedPos, agedVel);
    const float stored = agedPos + agedVel;
    const float heard = posConf + velConf;
    // Equal sums: the player nearer to the ball wins.
    if (!(heard > stored || (heard == stored && commDistance > distance)))
        return;
    commFastest = teammate;
    commDistance = distance;
    commPosConf = posConf;
    commVelConf = velConf;
    // The hearing cycle is shared by every Positioning in the process, whereas the rest of the
    // report belongs to this object.
    commCycle = Mem->CurrentTime.cycle;
    // Records whether the report was surer than our own ball view at the time it was heard.
    // Fastest uses this to break ties.
    commBetter = Mem->BallPositionValid() + Mem->BallVelocityValid() < heard;
}

void Positioning::Fastest()
{
    float heardPos = 0;
    float heardVel = 0;
    AgedCommConfidences(heardPos, heardVel);

    // With no ball position, the players become 0 and the flags false. The cycle counts and points
    // keep stale values, so readers must check the flags first.
    if (Mem->BallPositionValid() == 0) {
        // Cycles and points keep what they were.
        fastestTeammate = 0;
        fastestOpponent = 0;
        fastestTeammateCanIntercept = false;
        fastestOpponentCanIntercept = false;
        return;
    }

    const float mine = Mem->BallPositionValid() + Mem->BallVelocityValid();
    const float heard = heardPos + heardVel;
    const int own = Mem->FastestTeammateToBall();
    // The heard teammate wins on a surer ball view, or on a tie when the report was surer when
    // heard. This needs a reported player whose position we still know.
    const bool takeHeard = (heard > mine || (heard == mine && commBetter)) && commFastest != 0 &&
                           Mem->TeammatePositionValid(commFastest) != 0;
    fastestTeammate = takeHeard ? commFastest : own;
    Mem->DebugLog(50, "Fastest:%.0f (comm:%.0f, my:%.0f) my sum:%.2f; comm sum: %.2f",
                  static_cast<double>(fastestTeammate), static_cast<double>(commFastest), static_cast<double>(own),
                  static_cast<double>(mine), static_cast<double>(heard));

    fastestOpponent = Mem->FastestOpponentToBall();

    fastestTeammateCanIntercept = fastestTeammate != 0 && Mem->TeammateInterceptionValid(fastestTeammate);
    fastestOpponentCanIntercept = fastestOpponent != 0 && Mem->OpponentInterceptionValid(fastestOpponent);

    // kNoCycles stands for no reach. The intercept points are refreshed only when an interception
    // is possible.
    fastestTeammateCycles = kNoCycles;
    if (fastestTeammateCanIntercept) {
        fastestTeammateCycles = Mem->TeammateInterceptionCycles(fastestTeammate);
        fastestTeammatePoint = Mem->TeammateInterceptionPoint(fastestTeammate);
    }
    fastestOpponentCycles = kNoCycles;
    if (fastestOpponentCanIntercept) {
        fastestOpponentCycles = Mem->OpponentInterceptionCycles(fastestOpponent);
        fastestOpponentPoint = Mem->OpponentInterceptionPoint(fastestOpponent);
    }
}
