#include "skills/SeenCycles.h"

#include <cmath>

#include "runtime/Memory.h"
#include "utility/MyError.h"

int NumOfCyclesThenILastSeeOfPlayer(float confidence)
{
    if (!(confidence > 0 && confidence <= 1) || Mem == nullptr) {
        MyErrorF("wrong argument in NumOfCyclesThenILastSeeOfPlayer %.2f", static_cast<double>(confidence));
        return 0;
    }
    // The logarithm is kept, but follows the option should a trainer change it.
    static float decayFor = -1;
    static double logDecay = 0;
    const float decay = Mem->player_conf_decay;
    if (decay != decayFor) {
        decayFor = decay;
        logDecay = decay > 0 && decay < 1 ? std::log(static_cast<double>(decay)) : 0;
    }
    if (logDecay == 0)
        return 0;  // a confidence that never decays tells nothing about age
    return static_cast<int>(std::log(static_cast<double>(confidence)) / logDecay);
}

int CyclesSincePlayerSeen(int n)
{
    if (Mem == nullptr)
        return 0;
    const float confidence = n < 0 ? Mem->OpponentPositionValid(-n) : Mem->TeammatePositionValid(n);
    return NumOfCyclesThenILastSeeOfPlayer(confidence);
}
