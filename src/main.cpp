#include "behaviour/TeamProviders.h"
#include "positioning/FormationFile.h"
#include "runtime/Agent.h"
#include "runtime/Memory.h"
#include "runtime/WorldLog.h"

int main(int argc, char** argv)
{
    RegisterTeamProviders();
    StartWorldLogFromEnvironment();
    // The formation file is read at the first decision; its faults show before the player connects.
    SetStartUpCheck([] { return CheckFormationFile(Mem->formation_conf); });
    return PlayerMain(argc, argv);
}
