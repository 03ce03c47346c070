#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "behaviour/Behave.h"
#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "skills/VisualControl.h"
#include "support/Providers.h"

namespace {

// The player's decision, which ends with the vision decision, every cycle.
void DecideAndLook()
{
    behave();
}

struct DecisionOverride {
    explicit DecisionOverride(CycleDecision d) { SetCycleDecision(d); }
    ~DecisionOverride() { SetCycleDecision(nullptr); }
};

bool StartsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

// The number after the command's name; false when there is none.
bool Argument(const std::string& text, float& value)
{
    const std::size_t space = text.find(' ');
    if (space == std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtof(text.c_str() + space + 1, &end);
    return end != text.c_str() + space + 1 && *end == ')';
}

TEST(VisualDecisionReplay, EveryCycleLeavesOneViewAndOneNeckTurnWithTheNeckInRange)
{
    const char* files[] = {"v9-left1-goalie.txt", "v9-left2-kicker.txt", "v9-right2-player.txt"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        TheVisualControl = VisualControl();
        WholeTeam team;
        DecisionOverride decision(DecideAndLook);

        int cycles = 0;
        int necks = 0;
        int views = 0;
        int sights = 0;
        Time lastSight;  // a fresh world model's: no sight yet
        std::string error;
        // The recorded client's own commands keep the own motion on the
        // recorded sights; the first decision reads the team's formation file.
        ASSERT_TRUE(ReplayTraceFile(
            std::string(QV_TEST_DATA) + "/server-traces/" + file,
            {"-formation_conf", std::string(QV_TEST_DATA) + "/../../team/formations.conf"},
            [&](const Memory& w, const std::vector<std::string>&, const ReplayDriver& driver) {
                const std::vector<std::string>& decided = driver.Decided();
                ++cycles;
                const int cycle = w.CurrentTime.cycle;
                int viewsNow = 0;
                int necksNow = 0;
                int mainsNow = 0;
                // The decision's own, which the recorded commands replaced.
                for (const std::string& s : decided) {
                    viewsNow += StartsWith(s, "(change_view ") ? 1 : 0;
                    mainsNow += StartsWith(s, "(turn ") || StartsWith(s, "(dash ") || StartsWith(s, "(kick ") ? 1 : 0;
                    if (!StartsWith(s, "(turn_neck "))
                        continue;
                    ++necksNow;
                    float turn = 0;
                    ASSERT_TRUE(Argument(s, turn)) << s;
                    const float after = w.MyNeckRelAng() + turn;
                    EXPECT_GE(after, w.minneckang - 0.01f) << cycle << " " << s;
                    EXPECT_LE(after, w.maxneckang + 0.01f) << cycle << " " << s;
                }
                EXPECT_LE(viewsNow, 1) << cycle;
                EXPECT_LE(necksNow, 1) << cycle;
                EXPECT_LE(mainsNow, 1) << cycle;
                EXPECT_GE(w.MyNeckRelAng(), w.minneckang) << cycle;
                EXPECT_LE(w.MyNeckRelAng(), w.maxneckang) << cycle;
                necks += necksNow;
                views += viewsNow;

                // The update before the decision marked where this sight looked.
                const bool used = w.LastSightTime != lastSight && !(w.LastSightTime < w.CurrentTime - 1);
                lastSight = w.LastSightTime;
                if (used) {
                    ++sights;
                    EXPECT_EQ(TheVisualControl.AttentionAt(w.MyNeckGlobalAng()), 1) << cycle;
                    EXPECT_EQ(TheVisualControl.last_map_update, w.CurrentTime) << cycle;
                }
                // The decision leaves no request behind.
                EXPECT_FALSE(TheVisualControl.must_see_requested || TheVisualControl.other_requested) << cycle;
                EXPECT_EQ(TheVisualControl.chosen_width, VW_Unknown) << cycle;
            },
            error))
            << error;
        EXPECT_GT(cycles, 90);
        EXPECT_GT(sights, 50);
        // The body's own turns toward the ball do part of the looking, and
        // before kick-off a move leaves neck and view alone.
        EXPECT_GT(necks, cycles / 4) << "the decision turns the neck";
        EXPECT_GT(views, cycles / 10) << "and changes the view";
    }
}

} // namespace
