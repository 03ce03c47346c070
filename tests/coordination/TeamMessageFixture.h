#ifndef QUORVANE_TESTS_TEAMMESSAGEFIXTURE_H
#define QUORVANE_TESTS_TEAMMESSAGEFIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "coordination/SayCursor.h"
#include "coordination/ScenarioMessages.h"
#include "coordination/TeamPlayMessages.h"
#include "coordination/ThroughPassMessages.h"
#include "coordination/TransferCoders.h"
#include "support/TraceCapture.h"
#include "worldmodel/ParserTestSupport.h"

// Stand-ins for the higher layers that record what the messages hand them.
struct RecordingTeamPlay : TeamPlayMessages {
    struct Fastest {
        int teammate;
        float distance, posConf, velConf;
    };
    std::vector<Fastest> fastest;
    std::vector<int> scenarioSigns;
    // Rest messages read: x, cycles; the sender's position goes to `world`.
    std::vector<std::pair<float, int>> rests;
    Communicate* world = nullptr;
    int defenseAttention = 0;

    void UpdateCommFastest(int teammate, float distance, float posConf, float velConf) override
    {
        fastest.push_back({teammate, distance, posConf, velConf});
    }
    bool HearRestMessage(int type, SayCursor& cursor, int sender, const Time& time) override
    {
        if (type != 13)
            return false;
        float x = 0;
        int cycles = 0;
        cursor >> TransferXCoor(&x) >> cycles;
        rests.push_back({x, cycles});
        if (world != nullptr)
            world->DecodeSenderPosition(cursor, sender, time);
        return true;
    }
    void SetScenario(int sign) override { scenarioSigns.push_back(sign); }
    int GetDefenseAttention() override { return defenseAttention; }
};

struct RecordingThroughPass : ThroughPassMessages {
    std::vector<std::string> begins, answers;
    int cancels = 0;
    int attention = 0;

    void RecievedBeginThroughPass(char* text, int sender, const Time&) override
    {
        begins.push_back(std::to_string(sender) + ":" + text);
    }
    void RecievedAnswerThroughPass(char* text, int sender, const Time&) override
    {
        answers.push_back(std::to_string(sender) + ":" + text);
    }
    void CancelThroughPass() override { ++cancels; }
    int GetThroughPassAttention() override { return attention; }
};

struct FakeScenarios : ScenarioMessages {
    bool loaded = false;
    bool running = false;
    // Written as this cycle's report when not empty.
    std::string report;
    std::vector<std::string> starts;
    int stops = 0;
    // The teammates with a role in the running scenario.
    std::vector<int> members;

    bool ScenariosLoaded() const override { return loaded; }
    bool IsRunning() const override { return running; }
    int NumberInScenario(int n) const override
    {
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i] == n)
                return static_cast<int>(i) + 1;
        return 0;
    }
    void HearStartScenario(char* text) override { starts.push_back(text); }
    void HearStopScenario() override { ++stops; }
    bool SayScenarioBallInfo(char* message) override
    {
        if (report.empty())
            return false;
        std::snprintf(message, 11, "%s", report.c_str());
        return true;
    }
};

// Two players of one team, each with his own world model: number 7 says,
// number 2 hears through the real message parser, as the server delivers.
// One pair at a time: it registers its recording stand-ins while it lives.
struct TeamPair {
    std::unique_ptr<Memory> senderWorld = std::make_unique<Memory>();
    std::unique_ptr<Memory> hearerWorld = std::make_unique<Memory>();
    Memory& sender = *senderWorld;
    Memory& hearer = *hearerWorld;
    RecordingTeamPlay teamPlay;
    RecordingThroughPass throughPass;
    FakeScenarios scenarios;
    int cycle = 20;

    TeamPair()
    {
        SetTeamPlayMessages(&teamPlay);
        SetThroughPassMessages(&throughPass);
        SetScenarioMessages(&scenarios);
        teamPlay.world = &hearer;
        SetUpPlayer(sender, 'l', 7, "Alpha");
        SetUpPlayer(hearer, 'l', 2, "Alpha");
        sender.InitSayBuffers();
        hearer.InitSayBuffers();
        Mem = &hearer;
        SetHeardTeamText(&hearer);
        ResetMessageParser();
        hearer.CurrentTime = Time(cycle, 0);
        hearer.LastDecisionTime = Time(cycle, 0);
        Parse(hearer, "(score 1 0 0)"); // the first-message step
        hearer.CurrentTime = Time(cycle, 0);
        sender.CurrentTime = Time(cycle, 0);
    }
    TeamPair(const TeamPair&) = delete;
    TeamPair& operator=(const TeamPair&) = delete;
    ~TeamPair()
    {
        SetTeamPlayMessages(nullptr);
        SetThroughPassMessages(nullptr);
        SetScenarioMessages(nullptr);
        SetHeardTeamText(nullptr);
        Mem = nullptr;
    }

    static void Place(MobileObject& o, const Vector& position, float conf, int at)
    {
        o.pos = position;
        o.pos_time = Time(at, 0);
        o.pos_conf = conf;
    }
    static void Move(MobileObject& o, const Vector& velocity, float conf, int at)
    {
        o.vel = velocity;
        o.vel_time = Time(at, 0);
        o.vel_conf = conf;
    }
    static void Hold(Memory& world, char side, int unum, const Vector& position, float conf, int at)
    {
        PlayerObject* p = world.GetNewPlayer(side, unum);
        if (p != nullptr)
            Place(*p, position, conf, at);
        EXPECT_NE(p, nullptr);
    }

    // The sender at (10, 5), the ball at (20, -8) rolling at (1, 0), his
    // teammate 9 at (-5, 12) and opponent 4 at (30, -20).
    void SenderKnowsTheField()
    {
        sender.SetMyPosition(Vector(10, 5), Time(cycle, 0));
        sender.SetMyVelocity(Vector(0, 0), Time(cycle, 0));
        Place(sender.Ball, Vector(20, -8), 0.95f, cycle);
        Move(sender.Ball, Vector(1, 0), 0.9f, cycle);
        Hold(sender, 'l', 9, Vector(-5, 12), 0.9f, cycle);
        Hold(sender, 'r', 4, Vector(30, -20), 0.85f, cycle);
    }
    // The hearer at the centre, knowing nothing else.
    void HearerKnowsHimself()
    {
        hearer.SetMyPosition(Vector(0, 0), Time(cycle, 0));
        hearer.SetMyVelocity(Vector(0, 0), Time(cycle, 0));
    }

    // The type symbol and the type's layout as the sender composes it.
    std::string Composed(int type)
    {
        char message[Communicate::kSayMessageRoom] = {};
        SayCursor(message) << type;
        EXPECT_TRUE(sender.ComposeSayMessage(message + 1, type)) << type;
        return message;
    }

    // What the sender's say decision of the cycle sends, "" for nothing.
    std::string SenderSays()
    {
        Mem = &sender;
        const bool says = sender.SayNow();
        Mem = &hearer;
        return says ? sender.SayCommandText() : "";
    }
    // The quoted text of a say command.
    static std::string Quoted(const std::string& command)
    {
        const size_t open = command.find('"');
        const size_t close = command.rfind('"');
        return open != std::string::npos && close > open ? command.substr(open + 1, close - open - 1) : "";
    }

    // The message as the server passes it on, in the hearer's next cycle;
    // an exact-size copy, so a read past its end is caught.
    void HearText(const std::string& rest)
    {
        ++cycle;
        const std::string text = "(hear " + std::to_string(cycle) + " " + rest + ")";
        std::unique_ptr<char[]> copy(new char[text.size() + 1]);
        std::memcpy(copy.get(), text.c_str(), text.size() + 1);
        Mem = &hearer;
        Parse(hearer, copy.get());
    }
    void Hear(const std::string& message, int from = 7) { HearText("-30 our " + std::to_string(from) + " \"" + message + "\""); }

    // What the hearer's world model took from what it heard, one line per
    // object: "ball (21.0, -8.0) 0.855 d0.0", "ball vel (0.93, 0.00) 0.810",
    // "l7 (10.0, 5.0) 0.990 d0.0".
    static std::vector<std::string> Heard(const Memory& m)
    {
        std::vector<std::string> lines;
        char line[120];
        const BallObject& ball = m.Ball;
        if (ball.heard_pos_flag) {
            std::snprintf(line, sizeof(line), "ball (%.1f, %.1f) %.3f d%.1f", ball.heard_pos.x, ball.heard_pos.y,
                          ball.heard_pos_conf, ball.heard_pos_dist);
            lines.push_back(line);
        }
        if (ball.heard_vel_flag) {
            std::snprintf(line, sizeof(line), "ball vel (%.2f, %.2f) %.3f", ball.heard_vel.x, ball.heard_vel.y,
                          ball.heard_vel_conf);
            lines.push_back(line);
        }
        auto players = [&](PlayerObject* const* list, int count) {
            for (int i = 0; i < count; ++i) {
                const PlayerObject& p = *list[i];
                if (!p.heard_pos_flag)
                    continue;
                std::snprintf(line, sizeof(line), "%c%d (%.1f, %.1f) %.3f d%.1f", p.side, p.unum, p.heard_pos.x,
                              p.heard_pos.y, p.heard_pos_conf, p.heard_pos_dist);
                lines.push_back(line);
            }
        };
        players(m.Teammates, m.TeammateCount);
        players(m.Opponents, m.OpponentCount);
        players(m.TeamlessPlayers, m.TeamlessCount);
        return lines;
    }
};

struct TeamMessageTest : ::testing::Test, TeamPair {};

#endif
