/*
 * Sets up the shared world model's layers and registers it as the team-text listener, undone on
 * destruction.
 */
#include "runtime/Memory.h"

Memory* Mem = nullptr;

void Memory::Initialize()
{
    PlayerInfo::Initialize();
    PositionInfo::Initialize();
    ActionInfo::Initialize();
    InitSayBuffers();
    SetHeardTeamText(this);
}

Memory::~Memory()
{
    // The registration is cleared only if it still points here, so another registered object
    // stays.
    if (&TheHeardTeamText() == this)
        SetHeardTeamText(nullptr);
}
