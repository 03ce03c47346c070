// Handleball: the shared steps of the area routines and the routines of the touch-line areas 1 to 3.
#include "onball/Handleball.h"

#include <cmath>

#include "onball/AreaMoves.h"
#include "runtime/Memory.h"

namespace {

// Debug level used by every trace these routines write.
constexpr int kLevel = 10;

}  // namespace

// Writes the trace first and then hands the pass to TheAreaMoves(), so a trace appears only when a
// pass is made. A null pick returns false without logging, which lets callers chain several
// PassPick calls with || so that the first non-null pick ends the chain.
bool Handleball::PassPick(const PassOption* pick, const char* trace)
{
    if (pick == nullptr)
        return false;
    Mem->DebugLog(kLevel, "%s", trace);
    TheAreaMoves().Pass(*this, *pick);
    return true;
}

// True only when the pick's congestion is strictly below MyCongestion. A null pick is never less
// congested, so a caller that tests this first, as PlayInArea1 does with f6, may dereference the
// pick afterwards.
bool Handleball::LessCongested(const PassOption* pick) const
{
    return pick != nullptr && pick->Congestion() < MyCongestion;
}

// A pick is ahead only when its receive point has an x strictly greater than mine. A null pick is
// never ahead.
bool Handleball::Ahead(const PassOption* pick) const
{
    return pick != nullptr && pick->ReceivePoint().x > Mem->MyX();
}

// LastHopeOption is an object and not a pointer, so its address is never null; IsValidNow is what
// gates this pass.
bool Handleball::PassLastHope(const char* trace)
{
    return LastHopeOption.IsValidNow() && PassPick(&LastHopeOption, trace);
}

// The risk is set before the tiredness check, so the Dribbler keeps this risk even when the step
// returns early, and any later dribble uses it.
bool Handleball::DribbleAtRisk(float risk, bool onlyWhenFresh, const char* trace)
{
    AreaMoves& moves = TheAreaMoves();
    Dribbler->SetRisk(risk);
    if (onlyWhenFresh && moves.Tired())
        return false;
    if (!moves.Dribble(*this, GB_NoAvoid))
        return false;
    Mem->DebugLog(kLevel, "%s", trace);
    return true;
}

// Returns true once a target is selected, whether the micro cross or the full cross acted. The
// trace is logged only on the full-cross path.
bool Handleball::CrossOrMicroCross(const char* trace)
{
    AreaMoves& moves = TheAreaMoves();
    if (!moves.SelectCrossTarget(*this))
        return false;
    if (!moves.MicroCrossBall(*this)) {
        Mem->DebugLog(kLevel, "%s", trace);
        moves.CrossBall(*this);
    }
    return true;
}

void Handleball::ClearWithTrace(const char* trace)
{
    Mem->DebugLog(kLevel, "%s", trace);
    TheAreaMoves().Clear(*this);
}

// Tries its steps in a fixed order and returns at the first one that acts. Uncongested forward
// passes come first, then a dribble at risk 0.3 for a fresh player, then a clear when in danger,
// then passes without the congestion test. The last-hope pass and a dribble made even when tired
// follow, and a clear ends the routine.
void Handleball::PlayInArea1()
{
    AreaMoves& moves = TheAreaMoves();
    const float myX = Mem->MyX();
    const PassOption* f1 = Pick(1).BestConf;
    const PassOption* f2 = Pick(2).BestConf;
    const PassOption* f6 = Pick(6).BestConf;

    if (LessCongested(f2) && PassPick(f2, "pass from area 1 to 2 with max conf and less congestion"))
        return;
    // Early on, area 6 is taken only when it gains more than 5 m. With myX = -30 the receive point
    // must lie beyond x = -25.
    if (LessCongested(f6) && f6->ReceivePoint().x > myX + 5 &&
        PassPick(f6, "pass from area 1 to 6 with max conf and less congestion"))
        return;
    if (Ahead(f1) && LessCongested(f1) && PassPick(f1, "pass from area 1 to 1 with max conf and less congestion"))
        return;
    if (DribbleAtRisk(0.3f, true, "dribble with priority 0.3  in area 1, i am not tired"))
        return;
    // This is the same f6 as above, now taken without the 5 m gain.
    if (LessCongested(f6) && PassPick(f6, "pass from area 1 to 6 with max conf and less congestion"))
        return;
    if (moves.Danger()) {
        ClearWithTrace("danger situation - clear ball in area 1");
        return;
    }
    if (DribbleAtRisk(0.5f, true, "dribble with priority 0.5 in area 1, i am not tired"))
        return;
    if (PassPick(f2, "pass from area 1 to 2 with max conf") || PassPick(f6, "pass from area 1 to 6 with max conf") ||
        (Ahead(f1) && PassPick(f1, "pass from area 1 to 1 with max conf")) ||
        PassPick(Pick(9).BestConf, "pass from area 1 to 9 with max conf") ||
        PassPick(Pick(5).BestConf, "pass from area 1 to 5 with max conf") ||
        PassPick(Pick(8).BestConf, "pass from area 1 to 8 with max conf"))
        return;
    // The last-hope pass is tried only forward of x = -25; nearer our goal the routine goes on to
    // dribble or clear.
    if (myX > -25 && PassLastHope("do last hope pass in area 1"))
        return;
    if (DribbleAtRisk(0.5f, false, "dribble with priority 0.5 in area 1"))
        return;
    ClearWithTrace("can't do anything, clear ball in area 1");
}

// Looks first for the likeliest shooter and then for area 7 by priority. Back passes to areas 2
// and 6 are tried only beyond x = 25, and before the last-hope pass.
void Handleball::PlayInArea2()
{
    AreaMoves& moves = TheAreaMoves();
    const float myX = Mem->MyX();
    const PassOption* p2 = Pick(2).BestPrio;
    const PassOption* p3 = Pick(3).BestPrio;

    if (PassPick(BestShooterOption, "pass from area 2 to most possible shooter"))
        return;
    if (PassPick(Pick(7).BestPrio, "pass from area 2 to 7 with max priority"))
        return;
    if (LessCongested(p3) && PassPick(p3, "pass from area 2 to 3 with max priority and less congestion"))
        return;
    if (Ahead(p2) && LessCongested(p2) && PassPick(p2, "pass from area 2 to 2 with max priority and less congestion"))
        return;
    if (DribbleAtRisk(0.4f, true, "dribble with priority 0.4  in area 2,i am not tired"))
        return;
    if (moves.Danger()) {
        ClearWithTrace("danger situation - clear ball in area 2");
        return;
    }
    if (PassPick(p3, "pass from area 2 to 3 with max priority") ||
        (Ahead(p2) && PassPick(p2, "pass from area 2 to 2 with max priority")) ||
        PassPick(Pick(6).BestConf, "pass from area 2 to 6 with max conf") ||
        PassPick(Pick(9).BestConf, "pass from area 2 to 9 with max conf"))
        return;
    if (DribbleAtRisk(0.7f, true, "dribble with priority 0.7  in area 2, i am not tired"))
        return;
    if (myX > 25 && (PassPick(Pick(2).BestBackConf, "back direct pass from 2 to 2 before clear ball") ||
                     PassPick(Pick(6).BestBackConf, "back direct pass from 2 to 6 before clear ball")))
        return;
    if (PassLastHope("do last hope pass in area 2"))
        return;
    if (DribbleAtRisk(0.7f, false, "dribble with priority 0.6  in area 2"))
        return;
    ClearWithTrace("can't do anything, clear ball in area 2");
}

// Dribbles at risk 0.4 come before the cross, and the cross comes before the remaining passes.
// Back passes are tried only beyond x = 25.
void Handleball::PlayInArea3()
{
    const Memory& m = *Mem;
    const PassOption* p3 = Pick(3).BestPrio;

    if (PassPick(BestShooterOption, "pass from area 3 to most possible shooter"))
        return;
    if (PassPick(Pick(7).BestConf, "pass from area 3 to 7 with max confidence"))
        return;
    if (p3 != nullptr && std::fabs(p3->ReceivePoint().y) < std::fabs(m.MyY()) &&
        PassPick(p3, "pass from area 3 to 3 with max priority"))
        return;
    if (DribbleAtRisk(0.4f, true, "dribble with priority 0.4  in area 3, i am not tired"))
        return;
    // When the fresh-only step above is skipped for tiredness, this call dribbles at the same risk
    // anyway.
    if (DribbleAtRisk(0.4f, false, "dribble with priority 0.4  in area 3"))
        return;
    if (CrossOrMicroCross("crossing ball in area 3"))
        return;
    if (PassPick(Pick(9).BestConf, "pass from area 3 to 9 with max conf") ||
        PassPick(Pick(6).BestPrio, "pass from area 3 to 6 with max priority"))
        return;
    if (m.MyX() > 25 && (PassPick(Pick(3).BestBackConf, "back direct pass from 3 to 3 before clear ball") ||
                         PassPick(Pick(2).BestBackConf, "back direct pass from 3 to 2 before clear ball") ||
                         PassPick(Pick(6).BestBackConf, "back direct pass from 3 to 6 before clear ball")))
        return;
    if (PassLastHope("do last hope pass in area 3"))
        return;
    ClearWithTrace("can't do anything, clear ball in area 3");
}
