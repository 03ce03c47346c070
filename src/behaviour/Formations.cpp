/*
 * Gives teammates' home positions, keeping each slot's result for one Time so that repeated asks
 * in a step reuse it.
 */
#include "behaviour/Formations.h"

#include "runtime/Memory.h"
#include "utility/MyError.h"

std::string Formations::PlayerLabelWord;

Vector Formations::GetHomePosition(int n)
{
    if (n < 1 || n > kTeamSize) {
        MyError("Not right number of player in GetHomePosition");
        return Vector(0, 0);
    }
    const int k = n - 1;
    // Without a memory there is no current Time, so nothing is cached.
    if (Mem == nullptr)
        return HomePositionFor(n);
    // A slot is refilled only when its stored Time is earlier than now.
    if (HomeCacheTime[k] < Mem->CurrentTime) {
        HomeCache[k] = HomePositionFor(n);
        HomeCacheTime[k] = Mem->CurrentTime;
    }
    return HomeCache[k];
}
