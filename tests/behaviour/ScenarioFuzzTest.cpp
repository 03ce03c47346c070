/*
 * Feeds the scenario reader thousands of randomly damaged scenario files and runs whatever it
 * accepts. ScenarioMutator starts from one of two real files and applies one to three random
 * edits, and its fixed seed gives every run the same sequence. Each accepted file is loaded into a
 * fresh ScenarioManager and driven for three cycles on one scene, calling WorkScenario,
 * SayScenarioBallInfo and ScenarioTargetForPlayer for every number. The test asserts that player
 * 7's scenario number stays within RoleMap::kRoles and that enough files read and enough plans
 * ran, and it records the elapsed time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "behaviour/ScenarioScene.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

// Mutates whole scenario files: characters, the language's words, extreme
// numbers, runs repeated, pieces of other files spliced in, cut short.
class ScenarioMutator {
public:
    // Only a reference to the seed list is kept, so that list must outlive the mutator.
    ScenarioMutator(unsigned seed, const std::vector<std::string>& seeds) : random(seed), seeds(seeds) {}

    std::string Next()
    {
        std::string text = seeds[Pick(seeds.size())];
        const int edits = 1 + static_cast<int>(Pick(3));
        for (int i = 0; i < edits; ++i)
            Edit(text);
        // Texts are capped at 20000 characters so that repeated runs and splices cannot grow
        // without bound.
        if (text.size() > 20000)
            text.resize(20000);
        return text;
    }

private:
    // Returns a value in [0, n); the guard keeps n == 0 from taking a modulo by zero, and Pick(1)
    // is always 0.
    size_t Pick(size_t n) { return n == 0 ? 0 : random() % n; }

    // Picks one of seven edits: overwrite one character (one time in four with any byte, otherwise
    // printable 32 to 126), insert a keyword or an extreme number padded with spaces, erase 1 to
    // 80 characters, repeat a run, splice in a piece of a seed, or cut the text short.
    void Edit(std::string& text)
    {
        static const char* const words[] = {
            "(", ")", "{", "}", ":", "=", ",", "|", "Steps:", "Ball_owner:", "No_ball:", "Leave_conditions:",
            "Init_scenario:", "Init_teammates:", "Scenario:", "ballto", "passnahod", "none", "pos", "mark", "if",
            "goto", "end", "dribble", "clear", "hold", "score", "bpos", "ppos", "bowner", "and", "or", "not", "our",
            "opp", "FastestTm", "Sweeper", "Defender", "Midfielder", "Forward", "All", "Center", "WingWB", "WingNB",
            "Left", "Right", "rectangle", "circle", "arc", "reg", "Vector", "ball", "ball_x", "ball_y", "offside",
            "tm1_x", "tm8_y", "\"s1\"", "\"s2\"", "\"x\"", "#", "\n", " ", "\r"};
        static const char* const numbers[] = {"0", "1", "8", "9", "11", "12", "99999999999", "-3", "+7", "1.",
                                              ".", "-.", "0.", "-0.", "180.", "-540.", "1e5", "3.4e38",
                                              "99999999999999999999999999999999999999999.", "2147483648"};
        // at ranges over 0 to size inclusive, so inserts can append, and erase, substr and resize
        // at the very end stay valid, doing nothing or yielding empty text.
        const size_t at = Pick(text.size() + 1);
        switch (Pick(7)) {
        case 0:
            if (!text.empty())
                text[Pick(text.size())] = static_cast<char>(Pick(4) == 0 ? Pick(256) : ' ' + Pick(95));
            break;
        case 1:
            text.insert(at, std::string(" ") + words[Pick(sizeof(words) / sizeof(words[0]))] + " ");
            break;
        case 2:
            text.insert(at, std::string(" ") + numbers[Pick(sizeof(numbers) / sizeof(numbers[0]))] + " ");
            break;
        case 3:
            text.erase(at, 1 + Pick(80));
            break;
        case 4: {
            const std::string run = text.substr(at, 1 + Pick(120));
            // One time in four the run is repeated 1 to 100 times, stopping once the text reaches
            // 20000 characters; a run taken at the end is empty.
            const size_t times = Pick(4) == 0 ? 1 + Pick(100) : 1;
            for (size_t i = 0; i < times && text.size() < 20000; ++i)
                text.insert(at, run);
            break;
        }
        case 5: {
            const std::string& other = seeds[Pick(seeds.size())];
            text.insert(at, other.substr(Pick(other.size() + 1), Pick(400)));
            break;
        }
        default:
            text.resize(at);
            break;
        }
    }

    std::mt19937 random;
    const std::vector<std::string>& seeds;
};

// Every mutated file is read; the plans of those that read are checked,
// started and run for a few cycles on a prepared world, whatever they say.
TEST(ScenarioFuzz, MutatedScenarioFilesAreReadCheckedAndRun)
{
    std::vector<std::string> seeds = {ReadFile(std::string(QV_TEST_DATA) + "/scenario/example.data"),
                                      ReadFile(std::string(QV_REPO_DIR) + "/team/scenario.data")};
    // The size checks stop the test early if either seed file came back missing or short.
    ASSERT_GT(seeds[0].size(), 100u);
    ASSERT_GT(seeds[1].size(), 1000u);
    ScenarioMutator mutator(20260601u, seeds);

    // I (7) have the ball on their left wing, forwards and opponents around.
    ScenarioScene s(7);
    s.Me(Vector(40, -20), 100);
    s.Ball(Vector(40.5f, -20));
    s.Mate(9, Vector(45, -25));
    s.Mate(10, Vector(44, -5));
    s.Mate(6, Vector(30, -28));
    s.Opponent(2, Vector(46, -18));
    s.Opponent(4, Vector(35, -12));

    int read = 0;
    int started = 0;
    std::string last;
    const auto begin = std::chrono::steady_clock::now();
    // last keeps the current text so that the assertion inside the loop can print the file that
    // broke it.
    for (int i = 0; i < 12000; ++i) {
        last = mutator.Next();
        std::istringstream in(last);
        TraceCapture quiet;
        ScenarioParseResult r = ParseScenarios(in);
        if (!r.ok)
            continue;
        ++read;
        // A fresh manager per file keeps plans and state from earlier files out of this run.
        TheScenarioManager = ScenarioManager();
        TheScenarioManager.UseScenarios(std::move(r.scenarios));
        for (int cycle = 100; cycle < 103; ++cycle) {
            s.At(cycle);
            ThePlayPosition.Fastest();
            ThePlayPosition.UpdateTmPredictPos();
            // Counted before WorkScenario, so a cycle counts only if a plan was already running
            // when it began.
            started += TheScenarioManager.IsRunning() ? 1 : 0;
            TheScenarioManager.WorkScenario();
            char report[Communicate::kSayMessageRoom] = {};
            TheScenarioManager.SayScenarioBallInfo(report);
            Vector point;
            float tolerance = 0;
            // Asks for a target for every uniform number from 1 to 11, whether or not that player
            // is in the scene.
            for (int n = 1; n <= 11; ++n)
                TheScenarioManager.ScenarioTargetForPlayer(n, point, tolerance);
        }
        ASSERT_LE(TheScenarioManager.Roles().UniformToScenarioNumber(7), RoleMap::kRoles) << last;
    }
    EXPECT_GT(read, 100);
    EXPECT_GT(started, 10);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("read", std::to_string(read));
}

} // namespace
