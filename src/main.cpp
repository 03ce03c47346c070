#include "behaviour/TeamProviders.h"
#include "runtime/Agent.h"

int main(int argc, char** argv)
{
    RegisterTeamProviders();
    return PlayerMain(argc, argv);
}
