// VisualControl: the standard looks of the per-cycle vision decision. Each one fills the
// candidate directions and turns the neck to the best of them.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/OnBallQueries.h"
#include "skills/ScanFace.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"

namespace {

constexpr int kLookLevel = 40;
// Weights of a look's own object and of what else happens to be in view.
constexpr float kMainWeight = 0.01f;
constexpr float kSideWeight = 0.0001f;
// A receiver nearer than this needs no look to be passed to.
constexpr float kMinReceiverDistance = 4;
// The offside look is only worth it when my x lies within this many metres of their offside line.
constexpr float kMaxOffsideGap = 15;
// An offside line confidence at or above this needs no look.
constexpr float kOffsideLineSure = 0.99f;
constexpr int kOffsideLookCycles = 5;

// Any confidence above zero counts as known.
bool TeammateKnown(int n)
{
    return Mem->TeammatePositionValid(n) > 0;
}

bool OpponentKnown(int n)
{
    return Mem->OpponentPositionValid(n) > 0;
}

} // namespace

// The neck goes to the extreme opposite its current side, and a neck at exactly 0 goes to
// +maxneckang; the wide width is queued on every call.
void VisualControl::KickOffLook()
{
    QueueViewWidth(VW_Wide);
    // The neck swings between its extremes every cycle.
    turn_neck_to_angle(Mem->MyNeckRelAng() > 0 ? -Mem->maxneckang : Mem->maxneckang);
}

// False when the ball is unknown or the neck alone cannot keep it in view. A narrow view points
// the neck straight at the ball instead of weighing candidates, and an unknown width is reported
// but still weighed.
bool VisualControl::BallLook()
{
    if (Mem->BallPositionValid() == 0 || !CanSeeBallWithoutTurn())
        return false;
    TraceLog(kLookLevel, "Ball Look - can see ball ");
    AddBallCandidates(BallSeePriority(0), kMainWeight);
    if (chosen_width == VW_Unknown) {
        MyError("BallLook:vWidth is VW_Unknown");
        return ApplyBestLook();
    }
    if (chosen_width == VW_Narrow) {
        face_only_neck_to_ball();
        return true;
    }
    // With the ball ahead of me only what is ahead matters.
    const bool ahead = Mem->BallX() > Mem->MyX();
    for (int n = 1; n <= kSlots; ++n) {
        if (!ahead || (TeammateKnown(n) && Mem->TeammateX(n) > Mem->MyX()))
            AddTeammateCandidates(n, PlayerSeePriority(0, Mem->MySide, n), kSideWeight);
        if (!ahead || (OpponentKnown(n) && Mem->OpponentX(n) > Mem->MyX()))
            AddOpponentCandidates(n, PlayerSeePriority(0, Mem->TheirSide, n), kSideWeight);
    }
    return ApplyBestLook();
}

// Receivers get weight 1 when they are known, are neither my goalie nor me, lie outside my penalty
// area and on the pitch, are between 4 metres and the maximum pass distance, are at most 2 metres
// behind me, and can be seen with the neck alone. Opponents ahead of me, beyond feel distance and
// within pass distance weigh 0.01, or 1 when nearer than 10 or when they are their goalie while my
// x exceeds 25; an opponent 8 metres away, for example, weighs 1.
bool VisualControl::PassLook()
{
    AddBallCandidates(BallSeePriority(0), kSideWeight);
    const float maxPass = TheOnBallQueries().MaxPassDistance();
    const float myX = Mem->MyX();
    int receivers = 0;
    for (int n = 1; n <= kSlots; ++n) {
        if (TeammateKnown(n) && n != Mem->MyGoalieNumber && n != Mem->MyNumber) {
            const Vector p = Mem->TeammateAbsolutePosition(n);
            const float d = Mem->TeammateDistance(n);
            if (!Mem->InOwnPenaltyArea(p) && Mem->PitchRect.IsInside(p) && d > kMinReceiverDistance &&
                d < maxPass && myX < p.x + 2 && CanSeeTeammateWithoutTurn(n)) {
                const float priority = PlayerSeePriority(0, Mem->MySide, n);
                TraceLog(kLookLevel, "Pass Look can see teammate %.0f with priority %.6f", static_cast<double>(n),
                         static_cast<double>(priority));
                AddTeammateCandidates(n, priority, 1.0f);
                ++receivers;
            }
        }
        if (OpponentKnown(n)) {
            const float d = Mem->OpponentDistance(n);
            if (d < maxPass && d > Mem->feel_distance && myX < Mem->OpponentX(n)) {
                float weight = kMainWeight;
                if ((n == Mem->TheirGoalieNumber && myX > 25) || d < 10)
                    weight = 1.0f;
                AddOpponentCandidates(n, PlayerSeePriority(0, Mem->TheirSide, n), weight);
            }
        }
    }
    // Without a receiver the candidates stay until the end of the decision.
    return receivers > 0 && ApplyBestLook();
}

bool VisualControl::OffsideLook()
{
    const int o = Mem->TheirOffsideLinePlayer;
    if (o == 0 || !OpponentKnown(o))
        return false;
    if (std::fabs(Mem->MyX() - Mem->TheirOffsideLineX) > kMaxOffsideGap)
        return false;
    const int f = TheTeamPositioning().FastestTeammate();
    if (f == Mem->MyNumber && TheTeamPositioning().FastestTeammateCycles() <= kOffsideLookCycles)
        return false;
    // The negated comparison also refuses a line confidence of 0.99 or more, or one that is not a
    // number.
    if (!(Mem->TheirOffsideLineConf < kOffsideLineSure) || !CanSeeOpponentWithoutTurn(o))
        return false;
    TraceLog(kLookLevel, "Offside Look - can see opponent %.0f", static_cast<double>(o));
    AddOpponentCandidates(o, PlayerSeePriority(0, Mem->TheirSide, o), kMainWeight);
    if (chosen_width == VW_Unknown)
        MyError("OffsideLook:vWidth is VW_Unknown");
    return ApplyBestLook();
}

bool VisualControl::TheirGoalieLook()
{
    const int g = Mem->TheirGoalieNumber;
    // Runs only from x 30 upward, within 25 of the centre line in y, and with a known goalie
    // number.
    if (Mem->MyX() < 30 || std::fabs(Mem->MyY()) > 25 || g == 0)
        return false;
    // Seen this cycle: nothing to gain.
    if (Mem->OpponentPositionValid(g) == 1 || !CanSeeOpponentWithoutTurn(g))
        return false;
    TraceLog(kLookLevel, "Their goalie Look - can see opponent %.0f", static_cast<double>(g));
    AddOpponentCandidates(g, PlayerSeePriority(0, Mem->TheirSide, g), kMainWeight);
    if (chosen_width == VW_Unknown)
        MyError("TheirGoalieLook:vWidth is VW_Unknown");
    // A narrow view adds nothing else; otherwise players inside their penalty area grown by 4
    // metres are added at side weight.
    if (chosen_width != VW_Narrow) {
        const Rectangle area = Mem->TheirPenaltyArea.Expand(4);
        for (int n = 1; n <= kSlots; ++n) {
            if (TeammateKnown(n) && area.IsInside(Mem->TeammateAbsolutePosition(n)))
                AddTeammateCandidates(n, PlayerSeePriority(0, Mem->MySide, n), kSideWeight);
            if (OpponentKnown(n) && area.IsInside(Mem->OpponentAbsolutePosition(n)))
                AddOpponentCandidates(n, PlayerSeePriority(0, Mem->TheirSide, n), kSideWeight);
        }
    }
    return ApplyBestLook();
}

void VisualControl::SimpleLook()
{
    AddBallCandidates(BallSeePriority(0), kMainWeight);
    for (int n = 1; n <= kSlots; ++n) {
        AddTeammateCandidates(n, PlayerSeePriority(0, Mem->MySide, n), kSideWeight);
        AddOpponentCandidates(n, PlayerSeePriority(0, Mem->TheirSide, n), kSideWeight);
    }
    // When there are no candidates, or ApplyBestLook turns nothing, the neck scans the field
    // instead.
    if (!candidates.empty() && ApplyBestLook())
        return;
    TraceLog(kLookLevel, "Simple Look - call scan_field_with_neck");
    scan_field_with_neck();
}
