// libFuzzer entry: one datagram per input, through the whole message parser.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "worldmodel/MessageParser.h"

namespace {

// A world model as after the init reply and the first decision, so that
// sights and sounds are taken. Renewed now and then, as drift from earlier
// inputs (options, player types) would otherwise pile up.
Memory& World()
{
    static std::unique_ptr<Memory> world;
    static int uses = 0;
    if (world == nullptr || ++uses % 10000 == 0) {
        Mem = nullptr;
        world = std::make_unique<Memory>();
        Memory& m = *world;
        m.save_log = m.save_sound_log = m.save_action_log_level = 0;
        m.MySide = 'l';
        m.TheirSide = 'r';
        m.MyNumber = 2;
        std::snprintf(m.team_name, sizeof(m.team_name), "%s", "Alpha");
        m.MyTeamNameLength = static_cast<int>(std::strlen(m.team_name));
        m.PlayerTypes.assign(2 * m.team_size, 0);
        m.PositionInfo::Initialize();
        m.LastDecisionTime = Time(1, 0);
        Mem = world.get();
        SetHeardTeamText(world.get());
        ResetMessageParser();
    }
    return *world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Memory& m = World();
    // The link hands over at most one datagram's room, always terminated.
    static char buffer[kMaxMessageLength + 1];
    const size_t length = size < static_cast<size_t>(kMaxMessageLength) ? size : kMaxMessageLength;
    std::memcpy(buffer, data, length);
    buffer[length] = '\0';
    Parse(*Mem, buffer);
    m.NewSight = 0; // a world update used the sight
    return 0;
}
