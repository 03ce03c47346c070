#include "behaviour/Behave.h"

#include "runtime/Memory.h"

void behave()
{
    // The coach-language versions are announced once, at the first decision.
    static bool firstRun = true;
    if (firstRun) {
        firstRun = false;
        Mem->send_clang_version(Mem->min_clang_ver, Mem->max_clang_ver);
    }
}
