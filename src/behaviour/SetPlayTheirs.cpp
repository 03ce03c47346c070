// SetPlay: the opponents' set plays: rest, the passive interception, getting onside, marking and the start positions.
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "worldmodel/PlayMode.h"

// Runs one cycle while the opponents take a set play, trying resting, the passive interception,
// getting onside, marking and the start position in that order; every path returns true, so each
// cycle is always taken here.
bool SetPlay::TheirSetPlay()
{
    Memory& m = *Mem;
    // Rest only while the ball lies at x above -30. For example, stamina at 0.8 of the maximum
    // rests with the ball at x = -10 but not at x = -35.
    if (m.MyStamina() < 0.9f * m.stamina_max && m.BallX() > -30) {
        m.DebugLog(10, "Recovery: dif time - %.2f;stamina - %.2f",
                   static_cast<double>(m.CurrentTime - m.PlayModeTime), static_cast<double>(m.MyStamina()));
        face_only_body_to_ball();
        scan_field_with_neck();
        return true;
    }
    if (PassiveInterception("TheirSetPlay"))
        return true;
    // Aims at x = 0. This also returns true when the offside line is too uncertain and the player
    // only turns his neck to it.
    if (GetOnSide(true, 0, ThePlayPosition.PlayerDashPowerWithTactics(m.MyNumber)))
        return true;

    const bool corner = m.CurrentPlayMode == PM_TheirCornerKick;
    // MarkInSetPlay answers 0 when no opponent qualifies, and 0 always means no marking.
    const int o = corner ? ThePlayPosition.CFFOIOPA() : MarkInSetPlay(m.MyNumber);
    const int role = GetMyRole();
    // Outside corner kicks only midfielders and forwards mark; at a corner kick every role but
    // forward does.
    const bool marks = o != 0 && ((!corner && (role == PR_Midfielder || role == PR_Forward)) ||
                                  (corner && role != PR_Forward));
    if (marks) {
        m.DebugLog(10, "TheirSetPlay:Marking opponent %.0f", static_cast<double>(o));
        const Vector at = m.OpponentAbsolutePosition(o);
        // The spot 2 m from the opponent toward the ball, between him and the ball.
        const Vector target = at + VectorFromPolar(2, (m.BallAbsolutePosition() - at).Direction());
        // As the log says, a false answer means the player is already there; he turns only when
        // the ball is more than 30 degrees off his body.
        if (!ThePlayPosition.MoveToPos(target, 30, 3, true) && m.BallAngleFromBody() > 30) {
            m.DebugLog(10, "TheirSetPlay: already at pos but must turn body (ang %.2f)",
                       static_cast<double>(m.BallAngleFromBody()));
            face_only_body_to_ball();
        }
        return true;
    }
    GoToStartPosition();
    DefaultNeckAction();
    return true;
}
