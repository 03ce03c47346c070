// libFuzzer entry: one heard message per input, the text that follows
// "(hear TIME " (for a teammate: direction, "our", his number and the quoted
// message), heard by a player half-way through a recorded game, with the
// team's own providers behind the decoders, then the world update that
// takes in what was heard.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/TeamProviders.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "worldmodel/MessageParser.h"

namespace {

// The recorded game is played up to this cycle's body sensor.
constexpr const char* kHalfWay = "(sense_body 50 ";
// A fresh player now and then, as a long run of heard cycles drifts far
// from any game.
constexpr int kInputsPerPlayer = 10000;

std::vector<TraceLine> HalfOfTheGame()
{
    std::vector<TraceLine> lines;
    std::string error;
    if (!ReadTrace(QV_FUZZ_TRACE, lines, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.rfind(kHalfWay, 0) == 0) {
            lines.resize(i + 1);
            break;
        }
    }
    return lines;
}

Memory& Player()
{
    static std::unique_ptr<Memory> world;
    static std::unique_ptr<ReplayDriver> driver;
    static int uses = 0;
    if (world != nullptr && ++uses % kInputsPerPlayer != 0)
        return *world;
    if (world == nullptr)
        RegisterTeamProviders();
    static const std::vector<TraceLine> lines = HalfOfTheGame();
    Mem = nullptr;
    driver.reset();
    world = std::make_unique<Memory>();
    world->save_log = world->save_sound_log = world->save_action_log_level = 0;
    // The decision reads the team's formation; without the weights files
    // beside it, it judges its kicks an even chance.
    std::snprintf(world->formation_conf, sizeof(world->formation_conf), "%s", QV_FUZZ_FORMATION);
    driver = std::make_unique<ReplayDriver>(*world);
    driver->TakeInitCommand(lines);
    driver->FollowRecordedCommands(lines);
    std::string error;
    if (!driver->Run(lines, nullptr, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    Mem = world.get();
    return *world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Memory& m = Player();
    // Every message a cycle later than the last, as the server hears them.
    std::string text = "(hear " + std::to_string(m.CurrentTime.cycle + 1) + " ";
    text.append(reinterpret_cast<const char*>(data), size < kMaxMessageLength / 2 ? size : kMaxMessageLength / 2);
    text += ')';
    Parse(*Mem, &text[0]);
    m.UpdateWorldModel();
    return 0;
}
