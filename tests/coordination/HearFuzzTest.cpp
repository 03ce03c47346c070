/*
 * Fuzzes the team hear parser and checks that nothing it stores leaves its range. SeedMessages
 * collects valid messages, both from the sender's own composer and from fixed rows of protocol
 * symbols. HeardMutator wraps a random seed in one of three hear frames and applies up to three
 * random edits. The test feeds each result to the hearer of a fresh TeamPair per round, varying
 * the hearer's state between rounds. After every input, BrokenBound checks the stored confidences,
 * positions, player lists, open question, through-pass begins and fastest-player reports. The
 * fixed generator seed makes each run repeat the same inputs, and the run stops at the first
 * broken bound, naming the input.
 */
#include <chrono>
#include <cmath>
#include <random>

#include "coordination/SayAlphabet.h"
#include "coordination/TeamMessageFixture.h"

namespace {

// Every message a teammate of this team can send, as the sender composes it.
std::vector<std::string> SeedMessages()
{
    std::vector<std::string> seeds;
    TeamPair p;
    p.SenderKnowsTheField();
    // Three report subjects: none, teammate 9 and opponent 4, since a negative ReportPlayer names
    // an opponent.
    for (int report : {0, 9, -4}) {
        p.sender.ReportPlayer = report;
        // The type symbol goes first, and the composer fills in the rest after it. Only the types
        // the composer accepts become seeds.
        for (int type = 0; type < kSayAlphabetSize; ++type) {
            char message[Communicate::kSayMessageRoom] = {};
            SayCursor(message) << type;
            TraceCapture quiet; // the protocol types are refused here
            if (p.sender.ComposeSayMessage(message + 1, type))
                seeds.push_back(message);
        }
    }
    // Ten symbol values per row, zero-padded, for types the composer refuses. CodeToChar turns
    // each value into its alphabet character.
    const int protocol[][10] = {
        {SMT_Question, 1, 20, 0, 0, 0, 0, 0, 0, 0},     {SMT_Question, 6, 7, 0, 0, 0, 0, 0, 0, 0},
        {SMT_Question, 7, 11, 0, 0, 0, 0, 0, 0, 0},     {SMT_ScenarioStart, 2, 7, 9, 0, 0, 0, 0, 0, 0},
        {SMT_ThroughPassBegin, 9, 8, 30, 24, 7, 40, 26, 3, 0}, {SMT_ThroughPassAnswer, 4, 8, 30, 39, 50, 0, 0, 0, 0},
        {SMT_Rest, 6, 50, 35, 7, 9, 39, 50, 0, 0},      {SMT_Pass, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    for (const auto& symbols : protocol) {
        char message[Communicate::kSayMessageRoom] = {};
        for (int i = 0; i < 10; ++i)
            message[i] = CodeToChar(symbols[i]);
        seeds.push_back(message);
    }
    return seeds;
}

class HeardMutator {
public:
    // The mutator keeps only a reference to the seed list, so that list must outlive it. Here the
    // test's local vector does.
    HeardMutator(unsigned seed, const std::vector<std::string>& messages) : random(seed), messages(messages) {}

    // The text between "(hear <time> " and the closing parenthesis.
    std::string Next()
    {
        const std::string& message = messages[Pick(messages.size())];
        std::string text;
        // One input in ten is my own echo, one in ten is an opponent's message with a direction
        // from 0 to 359, and eight in ten come from a teammate numbered 1 to 11. That makes the
        // teammate decoders the main target.
        switch (Pick(10)) {
        case 0: text = "self \"" + message + "\""; break;
        case 1: text = std::to_string(Pick(360)) + " opp \"" + message + "\""; break;
        default: text = "-30 our " + std::to_string(1 + Pick(11)) + " \"" + message + "\""; break;
        }
        // Between 0 and 3 edits, so about a quarter of the inputs reach the parser unedited.
        const int edits = static_cast<int>(Pick(4));
        for (int i = 0; i < edits; ++i)
            Edit(text);
        return text;
    }

private:
    // Guards against a modulo by zero. For example, Pick(4) yields 0 to 3 and Pick(0) yields 0.
    size_t Pick(size_t n) { return n == 0 ? 0 : random() % n; }

    // Half the time it returns a member of the say alphabet, a quarter of the time a quote, and a
    // quarter of the time any byte from 1 to 255. It never returns the zero byte.
    char Interesting()
    {
        switch (Pick(4)) {
        case 0: return static_cast<char>(1 + Pick(255));
        case 1: return '"';
        default: return CodeToChar(static_cast<int>(Pick(kSayAlphabetSize)));
        }
    }

    void Edit(std::string& text)
    {
        // at ranges over 0 to size, so an insert may land at the end. An erase or substr at size
        // is valid and changes nothing.
        const size_t at = Pick(text.size() + 1);
        switch (Pick(7)) {
        case 0: // replace a character, most often one of the message
            if (!text.empty())
                text[Pick(3) == 0 ? Pick(text.size()) : text.size() - 1 - Pick(std::min<size_t>(text.size(), 13))] =
                    Interesting();
            break;
        case 1:
            text.insert(at, 1 + Pick(3), Interesting());
            break;
        case 2:
            // erase clamps the count to the characters left after at.
            text.erase(at, 1 + Pick(6));
            break;
        case 3: // cut the datagram short
            text.resize(at);
            break;
        case 4: { // another sender number
            static const char* numbers[] = {"0", "12", "-1", "99", "007", "1234", "2147483648", "", " "};
            // Replaces the text between "our " and the next space, or up to the end when no space
            // follows. The candidates include empty text, a blank, leading zeros and a number past
            // the int range. If an earlier edit removed "our ", nothing changes.
            const size_t our = text.find("our ");
            if (our != std::string::npos) {
                const size_t end = text.find(' ', our + 4);
                text.replace(our + 4, end == std::string::npos ? std::string::npos : end - our - 4,
                             numbers[Pick(sizeof(numbers) / sizeof(numbers[0]))]);
            }
            break;
        }
        case 5: { // the quoted text of another message
            const size_t open = text.find('"');
            if (open != std::string::npos)
                text.insert(open + 1, messages[Pick(messages.size())].substr(0, Pick(12)));
            break;
        }
        default: { // repeat a run
            // When at equals the size, run is empty and the insert adds nothing.
            const std::string run = text.substr(at, 1 + Pick(12));
            text.insert(at, run);
            break;
        }
        }
    }

    std::mt19937 random;
    const std::vector<std::string>& messages;
};

// An inclusive range check that also rejects NaN and infinite values.
bool Within(float v, float low, float high)
{
    return std::isfinite(v) && v >= low && v <= high;
}

// What must hold whatever was heard; answers the first bound broken.
std::string BrokenBound(const TeamPair& p)
{
    // Returns the empty string when every bound holds. The checks run in a fixed order, so the
    // answer names the first bound broken.
    const Memory& m = p.hearer;
    const int team = m.TeamSize();
    const BallObject& ball = m.Ball;
    if (!Within(ball.heard_pos_conf, 0, 1) || !Within(ball.heard_vel_conf, 0, 1))
        return "heard ball confidence";
    if (ball.heard_pos_flag && (!Within(ball.heard_pos.x, -52, 488.2f) || !Within(ball.heard_pos.y, -34, 39)))
        return "heard ball position";
    if (!Within(m.HeardBallConf, 0, 1) || !Within(m.HeardBallVelConf, 0, 1))
        return "remembered heard ball confidence";
    // The teammate list excludes the hearer himself, so it holds at most team - 1 players. The
    // opponent list holds at most team players.
    if (m.TeammateCount > team - 1 || m.OpponentCount > team || m.TeamlessCount > PositionInfo::kPlayerListRoom)
        return "player lists";
    // Each pair is a list's pointer array and its count, so one loop checks all three lists.
    for (const auto& list : {std::make_pair(m.Teammates, m.TeammateCount), std::make_pair(m.Opponents, m.OpponentCount),
                             std::make_pair(m.TeamlessPlayers, m.TeamlessCount)}) {
        for (int i = 0; i < list.second; ++i) {
            const PlayerObject& o = *list.first[i];
            if (o.unum < 0 || o.unum > team)
                return "phantom player " + std::to_string(o.unum);
            if (o.heard_pos_flag && !Within(o.heard_pos_conf, 0, 1))
                return "heard player confidence";
        }
    }
    // Slot 0 and every slot above the team size must stay at kNotReported. Any other slot holding
    // a value needs a confidence from 0 to 1.
    for (int n = 0; n <= PositionInfo::kMaxTeamSize; ++n) {
        const float held = m.ReportedOpponentConf[n];
        if (held != Communicate::kNotReported && (!Within(held, 0, 1) || n == 0 || n > team))
            return "reported opponent " + std::to_string(n);
    }
    if (m.QuestionOpen && (m.ReportPlayer < -team || m.ReportPlayer > team))
        return "question about " + std::to_string(m.ReportPlayer);
    for (const std::string& begin : p.throughPass.begins) {
        // The receiver is the symbol right after the first ':' of each recorded through-pass
        // begin.
        const int receiver = CharToCode(begin[begin.find(':') + 1]);
        if (receiver < 1 || receiver > 11)
            return "through pass to " + std::to_string(receiver);
    }
    for (const auto& f : p.teamPlay.fastest) {
        if (f.teammate < 1 || f.teammate > team || !Within(f.posConf, 0, 1) || !Within(f.velConf, 0, 1))
            return "fastest-player report";
    }
    return "";
}

TEST(HearFuzz, MutatedTeamMessagesThroughTheHearParser)
{
    const std::vector<std::string> seeds = SeedMessages();
    // Fewer seeds would mean the composer refused most types, and the fuzzing would then cover
    // little.
    ASSERT_GT(seeds.size(), 50u);
    // A fixed seed makes a failure repeat with the same input.
    HeardMutator mutator(20240719u, seeds);
    const auto start = std::chrono::steady_clock::now();
    std::string broken;
    std::string lastInput;
    int heard = 0;
    // Up to 200 rounds of 5000 inputs each, one million in all. Both loops stop at the first
    // broken bound.
    for (int round = 0; round < 200 && broken.empty(); ++round) {
        TeamPair p;
        p.HearerKnowsHimself();
        // The per-round state varies: scenarios run in every other round, the ball is placed in
        // every third round, and the hearer is the goalie in every fifth round. This lets the
        // state-dependent branches of the decoders be reached.
        p.scenarios.loaded = true;
        p.scenarios.running = round % 2 == 0;
        if (round % 3 == 0)
            p.Place(p.hearer.Ball, Vector(5, 5), 0.97f, p.cycle);
        p.hearer.goalie = round % 5 == 0;
        for (int i = 0; i < 5000 && broken.empty(); ++i) {
            lastInput = mutator.Next();
            const Time before = p.hearer.LastHeardTime;
            // A mutated time now and then; mostly a new cycle each time.
            if (i % 50 == 0)
                --p.cycle;
            p.HearText(lastInput);
            // Counts the inputs the hearer took as heard, that is, those that moved LastHeardTime.
            heard += p.hearer.LastHeardTime != before ? 1 : 0;
            broken = BrokenBound(p);
        }
    }
    EXPECT_EQ(broken, "") << "after: " << lastInput;
    // Enough of them were whole to reach the decoders.
    EXPECT_GT(heard, 100000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The elapsed time is only recorded as a test property. No limit is checked on it.
    RecordProperty("seconds", std::to_string(seconds));
}

} // namespace
