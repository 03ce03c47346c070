// Handleball: the routines of the central areas 4 to 7, from our penalty area to theirs, and the dribble forward.
#include "onball/Handleball.h"

#include <cmath>

#include "geometry/Line.h"
#include "onball/AreaMoves.h"
#include "runtime/Memory.h"
#include "skills/SeenCycles.h"

namespace {

constexpr int kLevel = 10;

}  // namespace

// Aims 50 m straight along +x from my position. For each opponent with a valid position, it
// estimates the cycles he needs to reach that line at player_speed_max, truncated toward zero. If
// that is no more than the cycles since he was seen and he stands in MyPenaltyArea, the dribble is
// refused. For example, an opponent 2.1 m off the line with player_speed_max 1.05 needs 2 cycles,
// so he blocks the dribble once he was seen 2 or more cycles ago.
bool Handleball::DribbleForward()
{
    Memory& m = *Mem;
    AreaMoves& moves = TheAreaMoves();
    if (moves.Tired())
        return false;
    const Vector me = m.MyPos();
    const Vector ahead = me + Vector(50, 0);
    const Line way = LineFromTwoPoints(me, ahead);
    for (int o = 1; o <= kTeam; ++o) {
        if (m.OpponentPositionValid(o) == 0)
            continue;
        const Vector at = m.OpponentAbsolutePosition(o);
        // He may have stepped onto my way since he was seen.
        const int cycles = static_cast<int>(way.DistanceToPoint(at) / m.player_speed_max);
        if (cycles <= CyclesSincePlayerSeen(-o) && m.MyPenaltyArea.IsInside(at))
            return false;
    }
    // SetTarget and SetRisk hand back the earlier values. They are restored after a failed dribble
    // so the Dribbler is left as it was; after a successful one, the new target and risk stay.
    const Vector oldTarget = Dribbler->SetTarget(ahead);
    const float oldRisk = Dribbler->SetRisk(0.4f);
    if (moves.Dribble(*this, GB_NoAvoid)) {
        m.DebugLog(kLevel, "dribble forward in area 1 with priority 0.4");
        return true;
    }
    Dribbler->SetTarget(oldTarget);
    Dribbler->SetRisk(oldRisk);
    return false;
}

void Handleball::PlayInArea4()
{
    Memory& m = *Mem;
    AreaMoves& moves = TheAreaMoves();

    if (PassPick(Pick(1).BestConf, "pass from area 4 to 1 with max conf") ||
        PassPick(Pick(5).BestConf, "pass from area 4 to 5 with max conf") ||
        PassPick(Pick(8).BestConf, "pass from area 4 to 8 with max conf"))
        return;
    if (moves.Danger() && moves.Tired()) {
        ClearWithTrace("danger situation and tired- clear ball in area 4");
        return;
    }
    if (!moves.Tired()) {
        if (DribbleForward())
            return;
        // Out to our touch line: straight across, then down to the corner.
        const float wing = m.MyY() > 0 ? m.pitch_width / 2 : -m.pitch_width / 2;
        Dribbler->SetTarget(Vector(m.MyX(), wing));
        Dribbler->SetRisk(0.7f);
        if (moves.Dribble(*this, GB_ControllingOnly)) {
            m.DebugLog(kLevel, "dribble with priority 0.7  in area 4 to wing(perp)");
            return;
        }
        // 2 - pitch_length / 2 is 2 m in from our goal line; with pitch_length 105 the target x is
        // -50.5.
        Dribbler->SetTarget(Vector(2 - m.pitch_length / 2, wing));
        Dribbler->SetRisk(0.8f);
        if (moves.Dribble(*this, GB_ControllingOnly)) {
            m.DebugLog(kLevel, "dribble with priority 0.7  in area 4 to wing(corner)");
            return;
        }
        Dribbler->SetTarget(SelectMyDribbleTarget());
    }
    if (moves.Danger()) {
        ClearWithTrace("danger situation - clear ball in area 4");
        return;
    }
    if (DribbleAtRisk(0.5f, true, "dribble with priority 0.5  in area 4"))
        return;
    if (PassPick(Pick(10).BestConf, "pass from area 4 to 10 with max conf"))
        return;
    if (DribbleAtRisk(0.7f, true, "dribble with priority 0.7 in area 4"))
        return;
    ClearWithTrace("can't do anything, clear ball in area 4");
}

// Follows the pattern of area 1, but raises the gain needed for a pass inside area 5 to 10 m. Its
// danger clear needs me to be tired as well. Passes back to areas 1 and 10 come only after the
// dribble made tired or not.
void Handleball::PlayInArea5()
{
    const float myX = Mem->MyX();
    AreaMoves& moves = TheAreaMoves();
    const PassOption* p2 = Pick(2).BestPrio;
    const PassOption* f5 = Pick(5).BestConf;
    const PassOption* f6 = Pick(6).BestConf;

    if (LessCongested(p2) && PassPick(p2, "pass from area 5 to 2 with max priority and less congestion"))
        return;
    if (LessCongested(f6) && PassPick(f6, "pass from area 5 to 6 with max conf and less congestion"))
        return;
    // First, f5 must land more than 10 m ahead: from myX = -20 that means beyond x = -10. Later it
    // only needs to be ahead at all.
    if (LessCongested(f5) && f5->ReceivePoint().x > myX + 10 &&
        PassPick(f5, "pass from area 5 to 5 with max conf and less congestion"))
        return;
    if (DribbleAtRisk(0.4f, true, "dribble with priority 0.4  in area 5"))
        return;
    if (Ahead(f5) && LessCongested(f5) && PassPick(f5, "pass from area 5 to 5 with max conf and less congestion"))
        return;
    if (moves.Danger() && moves.Tired()) {
        ClearWithTrace("danger situation and tired - clear ball in area 5");
        return;
    }
    if (PassPick(p2, "pass from area 5 to 2 with max priority") ||
        PassPick(f6, "pass from area 5 to 6 with max conf") ||
        (Ahead(f5) && PassPick(f5, "pass from area 5 to 5 with max conf")) ||
        PassPick(Pick(9).BestConf, "pass from area 5 to 9 with max conf") ||
        PassPick(Pick(11).BestConf, "pass from area 5 to 11 with max conf"))
        return;
    if (DribbleAtRisk(0.7f, false, "dribble with priority 0.6 in area 5"))
        return;
    if (PassPick(Pick(1).BestPrio, "pass from area 5 to 1 with max priority") ||
        PassPick(Pick(10).BestConf, "pass from area 5 to 10 with max conf"))
        return;
    if (myX > -25 && PassLastHope("do last hope pass"))
        return;
    ClearWithTrace("can't do anything, clear ball in area 5");
}

// Passes to area 7 by priority only when the ball would land more than 7 m beyond the ball's x.
// Shooting is the last resort before the clear.
void Handleball::PlayInArea6()
{
    Memory& m = *Mem;
    AreaMoves& moves = TheAreaMoves();
    const PassOption* p7 = Pick(7).BestPrio;
    const PassOption* f2 = Pick(2).BestConf;
    const PassOption* f6 = Pick(6).BestConf;

    if (PassPick(BestShooterOption, "pass from area 6 to most possible shooter"))
        return;
    if (p7 != nullptr && p7->ReceivePoint().x > m.BallX() + 7 &&
        PassPick(p7, "pass from area 6 to 7 with max priority"))
        return;
    if (DribbleAtRisk(0.6f, true, "dribble with priority 0.6  in area 6"))
        return;
    // The cross is tried only within 3 m short of their penalty area's line. With pitch_length 105
    // and penalty_area_length 16.5, that means myX above 33.
    if (m.MyX() > m.pitch_length / 2 - m.penalty_area_length - 3 && CrossOrMicroCross("crossing ball in area 6"))
        return;
    if (PassPick(Pick(3).BestPrio, "pass from area 6 to 3 with max priority") ||
        (Ahead(f2) && PassPick(f2, "pass from area 6 to 2 with max conf")) ||
        (Ahead(f6) && PassPick(f6, "pass from area 6 to 6 with max conf")) ||
        PassPick(Pick(9).BestPrio, "pass from area 6 to 9 with max priority") ||
        PassPick(Pick(2).BestPrio, "pass from area 6 to 2 with max priority"))
        return;
    if (DribbleAtRisk(0.7f, false, "dribble with priority 0.7  in area 6"))
        return;
    if (moves.Tired() && moves.Danger()) {
        ClearWithTrace("danger situation and tired - clear ball in area 6");
        return;
    }
    if (PassPick(Pick(11).BestConf, "pass from area 6 to 11 with max conf"))
        return;
    if (DribbleAtRisk(0.7f, false, "dribble with priority 0.7 in area 6"))
        return;
    if (PassLastHope("do last hope pass"))
        return;
    // A shot is taken only when the chance is at least 0.5; otherwise the routine clears.
    if (moves.MyShotChance(*this) >= 0.5f) {
        m.DebugLog(kLevel, "in area 6 shoot with conf>=0.5");
        moves.Shoot(*this);
        return;
    }
    ClearWithTrace("can't do anything, clear ball in area 6");
}

// The shot chance s decides both ends: above 0.8 it shoots at once, and at 0.5 or more it shoots
// only after the dribbles and the shooter pass have failed. The risk of 0.7 is set once and used
// by every later dribble. Near the middle (|y| < 4) it dribbles before passing to the shooter;
// wider out, it passes first.
void Handleball::play_at_their_penalty_area()
{
    Memory& m = *Mem;
    AreaMoves& moves = TheAreaMoves();
    const float s = moves.MyShotChance(*this);
    const float myX = m.MyX();
    const float myY = std::fabs(m.MyY());

    if (s > 0.8f) {
        m.DebugLog(kLevel, "play_at_their_penalty_area:shooting with great conf");
        moves.Shoot(*this);
        return;
    }
    Dribbler->SetRisk(0.7f);
    if (myY < 4 && moves.Dribble(*this, GB_NoAvoid)) {
        m.DebugLog(kLevel, "play_at_their_penalty_area:dribble with priority 0.7");
        return;
    }
    // Passes only when AreaMoves rates the receiver's shot at 0.7 or more, on top of the 0.5 that
    // FillPassTables required to pick him.
    if (BestShooterOption != nullptr && moves.ReceiverShotChance(*this, *BestShooterOption) >= 0.7f) {
        m.DebugLog(kLevel, "play_at_their_penalty_area: pass to tm %d with great shoot conf",
                   BestShooterOption->Receiver());
        moves.Pass(*this, *BestShooterOption);
        return;
    }
    if (myY >= 4 && moves.Dribble(*this, GB_NoAvoid)) {
        m.DebugLog(kLevel, "play_at_their_penalty_area:dribble to target with prior 0.7");
        return;
    }
    if (s >= 0.5f) {
        m.DebugLog(kLevel, "play_at_their_penalty_area:shooting with small conf");
        moves.Shoot(*this);
        return;
    }
    if (moves.ThroughPass())
        return;
    if (PassPick(Pick(7).BestPrio, "pass from area 7 to 7 with max priority"))
        return;
    // The micro hardest shoot is tried only near the middle and within 14 m of their goal line;
    // with pitch_length 105, that means x above 38.5.
    if (myY < 5 && myX > m.pitch_length / 2 - 14 && moves.MicroHardestShoot())
        return;
    if (CrossOrMicroCross("cros in area 7"))
        return;
    if (moves.Dribble(*this, GB_NoAvoid)) {
        m.DebugLog(kLevel, "play_at_their_penalty_area:dribble with no control");
        return;
    }

    // Nothing else acted. It compares the shot chances toward the points (52.5, -6.9) and (52.5,
    // 6.9) and kicks hard toward the side with the higher chance, 0.05 m further in. A tie goes to
    // y = -6.85.
    m.DebugLog(20, "Nothing to do: shoot at end to corner");
    const float c1 = moves.ShotChanceTo(*this, Vector(52.5f, -6.9f));
    const float c2 = moves.ShotChanceTo(*this, Vector(52.5f, 6.9f));
    m.DebugLog(kLevel, "play_at_their_penalty_area:: in central zone have such conf of kicks: c1=%.2f; c2= %.2f",
               static_cast<double>(c1), static_cast<double>(c2));
    moves.KickHardTo(*this, c1 < c2 ? Vector(52.5f, 6.85f) : Vector(52.5f, -6.85f));
}
