// libFuzzer entry: one formation file per input, read as one of the eleven
// players reads it (the number follows from the input's size); a file that
// is taken then places every player for balls across the pitch, as the
// decision's home positions do.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "positioning/BeginPositions.h"
#include "positioning/FormationFile.h"
#include "positioning/Formations.h"
#include "runtime/Memory.h"

namespace {

Memory& Player()
{
    static std::unique_ptr<Memory> world;
    if (world == nullptr) {
        world = std::make_unique<Memory>();
        world->save_log = world->save_sound_log = world->save_action_log_level = 0;
        Memory& m = *world;
        m.MySide = 'l';
        m.TheirSide = 'r';
        m.MyNumber = 2;
        m.PlayerTypes.assign(2 * m.team_size, 0);
        m.PositionInfo::Initialize();
        Mem = world.get();
    }
    return *world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Memory& m = Player();
    const int me = 1 + static_cast<int>(size % 11);
    m.MyNumber = me;
    FormationFileContent content;
    FormationFault fault;
    if (!ReadFormationText(std::string(reinterpret_cast<const char*>(data), size), me, content, fault))
        return 0;
    for (int type = 0; type < kFormationTypes; ++type)
        TheFormationData[type] = content.data[type];
    BeginPositionTable = content.begin;
    static Formations formations;
    for (int type = 0; type < kFormationTypes; ++type) {
        formations.SetFormation(type);
        for (float x = -60; x <= 60; x += 7.5f) {
            for (float y = -40; y <= 40; y += 20) {
                for (int n = 1; n <= FormationData::kPlayers; ++n)
                    formations.GetHomePositionForBall(Vector(x, y), n);
            }
        }
    }
    GetBeginPosition();
    return 0;
}
