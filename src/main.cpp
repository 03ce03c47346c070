#include "runtime/Agent.h"

int main(int argc, char** argv)
{
    return PlayerMain(argc, argv);
}
