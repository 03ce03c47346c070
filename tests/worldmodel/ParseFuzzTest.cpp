/*
 * Feeds a million randomly mutated server messages into the message parser and checks, after each
 * one, that the world model's counters, names and lists stay in their bounds. SeedMessages builds
 * the corpus from recorded traces plus hand-written heads. Mutator applies one to four random
 * edits from a fixed seed, so every run sees the same inputs. FreshWorld rebuilds the world model
 * every 20000 messages and points the global Mem at it, since Parse writes through Mem.
 * BrokenBound names the first bound that fails, and the loop stops there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/ServerLink.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

// Points the standard streams at /dev/null while it lives: mutated messages
// make the parser and the option reader print. The descriptors stay, so the
// sanitizers still report on the real standard error.
class QuietOutput {
public:
    // If /dev/null cannot be opened, null stays nullptr and both streams are left untouched, so
    // the test still runs, only louder.
    QuietOutput() : null(std::fopen("/dev/null", "w")), savedOut(stdout), savedErr(stderr)
    {
        // Flushing before the swap sends text already buffered to the real streams instead of
        // letting it follow into /dev/null.
        std::fflush(stdout);
        std::fflush(stderr);
        if (null != nullptr)
            stdout = stderr = null;
    }
    // The streams are restored before /dev/null is closed, so nothing can write through a closed
    // FILE.
    ~QuietOutput()
    {
        stdout = savedOut;
        stderr = savedErr;
        if (null != nullptr)
            std::fclose(null);
    }
    // A copy would close the same /dev/null handle twice and restore the streams early.
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    std::FILE* null;
    std::FILE* savedOut;
    std::FILE* savedErr;
};

std::vector<std::string> SeedMessages()
{
    std::vector<std::string> seeds;
    for (const char* file : {"v9-left1-goalie.txt", "v9-left2-kicker.txt", "v9-right2-player.txt",
                             "v9-synch-left3-player.txt"}) {
        for (const std::string& message : ServerMessages(file, false))
            seeds.push_back(message);
    }
    // Heads the recorded games never sent.
    const char* extra[] = {
        "(hear 30 referee training -ball_conf_decay 0.5 -tree_stem shoot)",
        "(hear 30 referee training -team_size 3)",
        "(hear 30 online_coach_left (freeform \"0 (1 3) (2 5) (11 6)\"))",
        "(hear 30 online_coach_right (freeform \"0 (1 3)\"))",
        "(hear 30 referee goal_l_1)",
        "(see 30 ((G) 2.5 180) ((B) 3 4) ((P) 5 6) ((p \"Alpha\" 1 goalie) 1 2 3 4 5 6 7 t) ((l b) 7 8))",
        "(change_player_type 4 3)",
        "(ok clang (ver 7 9))",
    };
    seeds.insert(seeds.end(), std::begin(extra), std::end(extra));
    return seeds;
}

class Mutator {
public:
    Mutator(unsigned seed, const std::vector<std::string>& seeds) : random(seed), seeds(seeds) {}

    std::string Next()
    {
        std::string text = seeds[Pick(seeds.size())];
        // One to four edits per message, each from a fresh copy of a seed.
        const int edits = 1 + static_cast<int>(Pick(4));
        for (int i = 0; i < edits; ++i)
            Edit(text);
        // The link never hands over more than one datagram's room.
        if (text.size() > static_cast<size_t>(kMaxMessageLength))
            text.resize(kMaxMessageLength);
        return text;
    }

private:
    // n == 0 answers 0 instead of taking a remainder by zero.
    size_t Pick(size_t n) { return n == 0 ? 0 : random() % n; }

    char Interesting()
    {
        static const char chars[] = "() \"-.0123456789tgpfblrcoPFGBe\n_";
        // One pick in four is any byte from 1 to 255, never 0, so no edit cuts the C string short.
        // Otherwise a protocol-looking character is used; sizeof - 1 leaves out the array's
        // terminator.
        return Pick(4) == 0 ? static_cast<char>(1 + Pick(255)) : chars[Pick(sizeof(chars) - 1)];
    }

    void Edit(std::string& text)
    {
        // at runs from 0 to size, so edits can also land at the very end; erase, substr and resize
        // all accept that position.
        const size_t at = Pick(text.size() + 1);
        switch (Pick(8)) {
        case 0: // replace a character
            if (!text.empty())
                text[Pick(text.size())] = Interesting();
            break;
        case 1: // insert characters
            text.insert(at, 1 + Pick(3), Interesting());
            break;
        case 2: // delete a run
            text.erase(at, 1 + Pick(40));
            break;
        case 3: // cut the datagram short
            text.resize(at);
            break;
        case 4: { // repeat a run, often many times
            const std::string run = text.substr(at, 1 + Pick(60));
            // Usually one copy; one time in three up to 300. The 8000 limit on the next line stops
            // a long run from growing without bound before the final cut.
            const size_t times = Pick(3) == 0 ? 1 + Pick(300) : 1;
            for (size_t i = 0; i < times && text.size() < 8000; ++i)
                text.insert(at, run);
            break;
        }
        case 5: { // splice in a piece of another message
            const std::string& other = seeds[Pick(seeds.size())];
            const size_t from = Pick(other.size() + 1);
            // from may equal other.size(), which yields an empty piece rather than throwing.
            text.insert(at, other.substr(from, Pick(200)));
            break;
        }
        case 6: { // an extreme number
            static const char* numbers[] = {"99999999999", "-2147483648", "2147483647", "1e30", "-0", ".", "--5",
                                            "1000000001", "-500", "4294967296"};
            text.insert(at, numbers[Pick(sizeof(numbers) / sizeof(numbers[0]))]);
            break;
        }
        default: { // a word of the protocol
            static const char* words[] = {"((p \"", "goalie", " t)", "((f ", "((l ", "((b) ", "referee ",
                                          "training ", "online_coach_left ", "(freeform \"0 ", "-file ",
                                          "-team_size ", "(focus (target ", "(view_mode ", ")))))", "(((((("};
            text.insert(at, words[Pick(sizeof(words) / sizeof(words[0]))]);
            break;
        }
        }
    }

    std::mt19937 random;
    const std::vector<std::string>& seeds;
};

// A world model that has seen its first decision, so that sights and
// sounds are taken.
std::unique_ptr<Memory> FreshWorld()
{
    auto world = std::make_unique<Memory>();
    SetUpPlayer(*world, 'l', 2, "Alpha");
    world->LastDecisionTime = Time(1, 0);
    Mem = world.get();
    SetHeardTeamText(world.get());
    ResetMessageParser();
    return world;
}

// The parser's bounds still hold whatever it was fed; answers the first
// that does not.
std::string BrokenBound(const Memory& m)
{
    if (m.SeenMarkerCount < 0 || m.SeenMarkerCount > PositionInfo::kSeenMarkerRoom)
        return "seen markers " + std::to_string(m.SeenMarkerCount);
    // strnlen stops at the array's size, so a name with no terminator is still measured without
    // reading past it.
    if (strnlen(m.TheirTeamName, sizeof(m.TheirTeamName)) > 21)
        return "their team name";
    if (m.PlayerTypes.size() != 22u)
        return "the player type list changed its size";
    for (int type : m.PlayerTypes) {
        if (type < 0)
            return "player type " + std::to_string(type);
    }
    if (m.MyGoalieNumber < 0 || m.MyGoalieNumber > 11 || m.TheirGoalieNumber < 0 || m.TheirGoalieNumber > 11)
        return "goalie number";
    return "";
}

TEST(ParseFuzz, AMillionMutatedRecordedMessages)
{
    const std::vector<std::string> seeds = SeedMessages();
    // More than 500 seeds shows that the recorded traces were actually found and read.
    ASSERT_GT(seeds.size(), 500u);
    Mutator mutator(20240601u, seeds);
    std::unique_ptr<Memory> world = FreshWorld();
    std::vector<char> buffer(kMaxMessageLength + 1);
    std::string broken;
    std::string lastInput;
    const auto start = std::chrono::steady_clock::now();
    {
        QuietOutput quiet;
        for (int i = 0; i < 1000000 && broken.empty(); ++i) {
            // Starting over regularly means later mutations also meet a world model in its
            // starting state, not only one shaped by earlier garbage.
            if (i % 20000 == 0)
                world = FreshWorld();
            lastInput = mutator.Next();
            // Parse takes a writable char buffer; copying size + 1 bytes brings the terminator
            // along.
            std::memcpy(buffer.data(), lastInput.c_str(), lastInput.size() + 1);
            Parse(*Mem, buffer.data());
            // Clearing NewSight on every third message exercises both a sight that is still
            // pending and one already used.
            if (i % 3 == 0)
                world->NewSight = 0; // a world update used the sight
            broken = BrokenBound(*world);
        }
    }
    EXPECT_EQ(broken, "") << "after: " << lastInput;
    // Mem is cleared so nothing outside this test reaches the world model once it is destroyed.
    Mem = nullptr;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds", std::to_string(seconds));
}

} // namespace
