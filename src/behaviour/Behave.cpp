#include "behaviour/Behave.h"

#include "behaviour/Offside.h"
#include "behaviour/PlayPosition.h"
#include "runtime/GameStats.h"
#include "runtime/Memory.h"

void behave()
{
    // The coach-language versions are announced once, at the first decision.
    static bool firstRun = true;
    if (firstRun) {
        firstRun = false;
        Mem->send_clang_version(Mem->min_clang_ver, Mem->max_clang_ver);
    }

    // A cycle without my own position or the ball counts in no statistics
    // and leaves the team analysis as it was.
    if (Mem->MyPosValid() == 0 || Mem->BallPositionValid() == 0)
        return;
    TheGameStats.UpdateGameStats();
    // The shared analysis that every behaviour of the cycle reads.
    ThePlayPosition.Fastest();
    Offside();
}
