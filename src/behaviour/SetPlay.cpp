#include "behaviour/SetPlay.h"

#include <utility>

#include "runtime/Memory.h"
#include "utility/MyError.h"

SetPlay TheSetPlay;

void SetPlay::StartPenaltyMode(char side)
{
    if (Mem == nullptr) {
        MyError("SetPlay: no world model");
        return;
    }
    PenaltyMode = true;
    PenaltySign = side == Mem->MySide ? -1 : 1;
    // "Their" penalty area is the one in front of the goal in use; a repeated start must not exchange them back.
    const bool exchange = PenaltySign < 0;
    if (exchange != PenaltyAreasExchanged) {
        std::swap(Mem->MyPenaltyArea, Mem->TheirPenaltyArea);
        PenaltyAreasExchanged = exchange;
    }
    OurPenaltyKicks = 0;
    TheirPenaltyKicks = 0;
    Mem->DebugLog(10, "SetPlay: start penalty mode with sign: %d", PenaltySign);
}

void SetPlay::ClearScenario()
{
    ScenarioIsChosen = false;
}
