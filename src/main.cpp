#include "behaviour/TeamProviders.h"
#include "runtime/Agent.h"
#include "runtime/WorldLog.h"

int main(int argc, char** argv)
{
    RegisterTeamProviders();
    StartWorldLogFromEnvironment();
    return PlayerMain(argc, argv);
}
