// libFuzzer entry: one datagram per input as the server's answer to the
// init or reconnect command, through the handshake's reply parser and, when
// it is taken, the world model's set-up that follows it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "runtime/Agent.h"
#include "runtime/Memory.h"
#include "runtime/ServerLink.h"

namespace {

// A fresh player now and then, as the set-up leaves its tables behind.
constexpr int kInputsPerPlayer = 10000;

Memory& Player()
{
    static std::unique_ptr<Memory> world;
    static int uses = 0;
    if (world == nullptr || ++uses % kInputsPerPlayer == 0) {
        Mem = nullptr;
        world = std::make_unique<Memory>();
        world->save_log = world->save_sound_log = world->save_action_log_level = 0;
        std::snprintf(world->team_name, sizeof(world->team_name), "%s", "Alpha");
        Mem = world.get();
    }
    return *world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Memory& m = Player();
    // Each input waits for its reply as a new player would: before kick-off,
    // sent as an init, a goalie's init or a reconnect as number 5.
    m.MySide = '?';
    m.MyNumber = 0;
    m.Alive = 0;
    m.CurrentPlayMode = PM_BeforeKickOff;
    m.reconnect = size % 3 == 0 ? 5 : 0;
    m.goalie = size % 2;
    static char buffer[kMaxMessageLength + 1];
    const size_t length = size < static_cast<size_t>(kMaxMessageLength) ? size : kMaxMessageLength;
    std::memcpy(buffer, data, length);
    buffer[length] = '\0';
    if (parse_initialize_message(buffer) == 1)
        finish_start_up();
    return 0;
}
