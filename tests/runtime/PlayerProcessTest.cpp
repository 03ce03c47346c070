#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeServer.h"
#include "support/PlayerProcess.h"
#include "support/TempDir.h"

namespace {

// A player of the team in a folder with its logs folder, against the stand-in
// server; with a body sensor every two cycles it asks for one on each acting tick.
std::unique_ptr<PlayerProcess> StartPlayer(const FakeServer& server, const TempDir& dir, const std::string& team)
{
    std::filesystem::create_directory(dir.File("logs"));
    return std::make_unique<PlayerProcess>(
        dir.Path(), std::vector<std::string>{"-team_name", team, "-host", "127.0.0.1", "-port",
                                             std::to_string(server.InitPort()), "-sense_body_step", "200"});
}

// The real executable against the stand-in server: handshake, reply port, logs and shutdown.
TEST(PlayerProcess, ConnectsPlaysOnTheReplyPortAndShutsDownAfterSilence)
{
    FakeServer server;
    TempDir dir;
    const std::unique_ptr<PlayerProcess> started = StartPlayer(server, dir, "Alpha");
    PlayerProcess& player = *started;

    FakeServer::Datagram init;
    ASSERT_TRUE(server.Receive(init, 10000)) << player.Stderr();
    EXPECT_EQ(init.bytes, std::string("(init Alpha (version 9.00))") + '\0');
    EXPECT_EQ(init.toPort, server.InitPort());

    server.Send("(init r 7 play_on)");
    server.Send("(sense_body 0 (view_mode high normal))");

    // With a body sensor every two cycles the player asks for one on each acting tick.
    FakeServer::Datagram request;
    ASSERT_TRUE(server.Receive(request, 10000));
    EXPECT_EQ(request.bytes, std::string("(sense_body)") + '\0');
    EXPECT_EQ(request.toPort, server.PlayerPort());

    // Then the server falls silent: about 50 cycles later the player ends by itself.
    ASSERT_TRUE(player.WaitForExit(60000)) << "player did not shut down";
    EXPECT_EQ(player.ExitStatus(), 0) << player.Stderr();
    EXPECT_NE(player.Stdout().find("Shutting down player 7\n"), std::string::npos);
    EXPECT_NE(player.Stderr().find("The server went silent before the end of the game"), std::string::npos);

    const std::string log = dir.Read("logs/Log_Alpha_7_r.log");
    EXPECT_EQ(log.find("(init"), std::string::npos) << "the handshake is not logged";
    EXPECT_NE(log.find("(sense_body 0 (view_mode high normal))\n"), std::string::npos);
    EXPECT_NE(log.find(">> (sense_body)\n\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.File("logs/Log_Alpha_7_r_sounds.log")));
}

// Another process on the server's machine cannot take over the command link.
TEST(PlayerProcess, KeepsTalkingToTheServerWhenAnotherPortSpeaks)
{
    FakeServer server;
    TempDir dir;
    const std::unique_ptr<PlayerProcess> started = StartPlayer(server, dir, "Gamma");
    PlayerProcess& player = *started;
    FakeServer::Datagram d;
    ASSERT_TRUE(server.Receive(d, 10000)) << player.Stderr();
    server.Send("(init l 6 play_on)");
    server.Send("(sense_body 0 (view_mode high normal))");
    ASSERT_TRUE(server.Receive(d, 10000));
    ASSERT_EQ(d.toPort, server.PlayerPort());

    // The stranger learns the player's port as the server does: from its datagrams.
    FakeServer stranger;
    const int playerPort = server.PlayerAddressPort();
    stranger.SendTo(playerPort, "(init r 9 play_on)");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(server.Receive(d, 2000)) << "the player goes on sending to the server";
    EXPECT_EQ(d.toPort, server.PlayerPort());
    EXPECT_FALSE(stranger.Receive(d, 500)) << "nothing goes to the stranger";

    ASSERT_TRUE(player.WaitForExit(60000)) << "player did not shut down";
    EXPECT_EQ(player.ExitStatus(), 0);
    EXPECT_NE(player.Stderr().find("Dropped 1 datagram that did not come from the server"), std::string::npos)
        << player.Stderr();
    EXPECT_NE(dir.Read("logs/Log_Gamma_6_l.log").find("-- dropped a datagram from 127.0.0.1:"), std::string::npos);
}

// Started by hand in a fresh folder, the player logs as one the team script started.
TEST(PlayerProcess, MakesTheLogFolderWhenItIsMissing)
{
    FakeServer server;
    TempDir dir;
    PlayerProcess player(dir.Path(), {"-team_name", "Beta", "-host", "127.0.0.1", "-port",
                                      std::to_string(server.InitPort())});
    FakeServer::Datagram init;
    ASSERT_TRUE(server.Receive(init, 10000)) << player.Stderr();
    server.Send("(init l 3 before_kick_off)");
    server.Send("(sense_body 0 (view_mode high normal))");
    ASSERT_TRUE(player.WaitForExit(60000)) << "player did not shut down";
    EXPECT_EQ(player.ExitStatus(), 0) << player.Stderr();
    EXPECT_NE(dir.Read("logs/Log_Beta_3_l.log").find("(sense_body 0 (view_mode high normal))\n"), std::string::npos);
}

TEST(PlayerProcess, GivesUpWithoutAnInitReply)
{
    FakeServer server;
    TempDir dir;
    PlayerProcess player(dir.Path(), {"-port", std::to_string(server.InitPort()), "-host", "127.0.0.1"});
    FakeServer::Datagram init;
    ASSERT_TRUE(server.Receive(init, 10000));
    ASSERT_TRUE(player.WaitForExit(60000));
    EXPECT_EQ(player.ExitStatus(), 255);
    EXPECT_NE(player.Stderr().find("Havn't got init message:don't know my side and my number"), std::string::npos);
}

// A third team, a twelfth player: the server's own answer is the cause.
TEST(PlayerProcess, SaysWhatTheServerAnsweredWhenItRefusesTheInit)
{
    FakeServer server;
    TempDir dir;
    PlayerProcess player(dir.Path(), {"-port", std::to_string(server.InitPort()), "-host", "127.0.0.1"});
    FakeServer::Datagram init;
    ASSERT_TRUE(server.Receive(init, 10000));
    server.Send("(error no_more_team_or_player_or_goalie)", true);
    ASSERT_TRUE(player.WaitForExit(30000));
    EXPECT_EQ(player.ExitStatus(), 1);
    EXPECT_EQ(player.Stderr(), "The server refused the init: (error no_more_team_or_player_or_goalie)\n");
}

TEST(PlayerProcess, RefusesBadNumbersWithOneLine)
{
    const std::vector<std::string> cases[] = {
        {"-interrupts_per_cycle", "0"}, {"-port", "abc"}, {"-port", "-1"}, {"-say_msg_size", "4001"}};
    for (const std::vector<std::string>& args : cases) {
        TempDir dir;
        PlayerProcess player(dir.Path(), args);
        ASSERT_TRUE(player.WaitForExit(30000));
        EXPECT_EQ(player.ExitStatus(), 1) << args[0];
        EXPECT_NE(player.Stderr().find("Bad value for option " + args[0]), std::string::npos) << player.Stderr();
    }
}

TEST(PlayerProcess, SaysWhenTheServerCannotBeReached)
{
    TempDir dir;
    PlayerProcess player(dir.Path(), {"-host", "no-such-host.invalid"});
    ASSERT_TRUE(player.WaitForExit(30000));
    EXPECT_EQ(player.ExitStatus(), 255);
    EXPECT_NE(player.Stderr().find("Can't open connection for player"), std::string::npos);
}

// What the user must mend is one line and status 1, before anything goes to the server.
TEST(PlayerProcess, RefusesBadFilesAndNamesBeforeItConnects)
{
    const struct Case {
        const char* options;     // an option file's text, or nullptr for none
        const char* formations;  // a formation file's text, or nullptr for the team's
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {"port 7581abc\n", nullptr, {}, "opts.conf:1: Bad value for option -port: \"7581abc\" is not a whole number"},
        {"kickable_margin nan\n", nullptr, {}, "opts.conf:1: Bad value for option -kickable_margin"},
        {nullptr, nullptr, {"-file", "missing.conf"}, "can't open config file missing.conf"},
        {nullptr, nullptr, {"-team_name", "../../tmp/x"},
         "Bad value for option -team_name: \"../../tmp/x\" is no team name"},
        {nullptr, nullptr, {"-team_name", "SixteenLettersAb"},
         "Bad value for option -team_name: \"SixteenLettersAb\" is no team name"},
        {nullptr, "[433_ofense fracture_x= 0 fracture_y= 0 ]\n", {}, "bad.conf:1: unknown section [433_ofense"},
    };
    for (const Case& c : cases) {
        FakeServer server;
        TempDir dir;
        std::vector<std::string> args = {"-host", "127.0.0.1", "-port", std::to_string(server.InitPort())};
        if (c.options != nullptr) {
            std::ofstream(dir.File("opts.conf")) << c.options;
            args.insert(args.end(), {"-file", "opts.conf"});
        }
        if (c.formations != nullptr) {
            std::ofstream(dir.File("bad.conf")) << c.formations;
            args.insert(args.end(), {"-formation_conf", "bad.conf"});
        }
        args.insert(args.end(), c.args.begin(), c.args.end());
        PlayerProcess player(dir.Path(), args);
        ASSERT_TRUE(player.WaitForExit(30000)) << c.line;
        EXPECT_EQ(player.ExitStatus(), 1) << c.line;
        const std::string err = player.Stderr();
        EXPECT_EQ(err.find(c.line), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        FakeServer::Datagram init;
        EXPECT_FALSE(server.Receive(init, 100)) << c.line;
        EXPECT_FALSE(std::filesystem::exists(dir.File("logs"))) << c.line;
    }
}

// A log the user asked for that cannot be opened is said on standard error.
TEST(PlayerProcess, SaysWhenALogCannotBeOpened)
{
    FakeServer server;
    TempDir dir;
    // A file where the log folder should be.
    std::ofstream(dir.File("logs")) << "";
    // The decision log is made only when a level asks for it.
    PlayerProcess player(dir.Path(), {"-team_name", "Alpha", "-host", "127.0.0.1", "-port",
                                      std::to_string(server.InitPort()), "-save_action_log_level", "10"});
    FakeServer::Datagram init;
    ASSERT_TRUE(server.Receive(init, 10000)) << player.Stderr();
    server.Send("(init l 4 before_kick_off)");
    ASSERT_TRUE(player.WaitForExit(60000));
    for (const char* log : {"Can't open file ./logs/Log_Alpha_4_l.log, logging disabled!!!\n",
                            "Can't open file ./logs/Log_Alpha_4_l_sounds.log, sound logging disabled!!!\n",
                            "Can't open file ./logs/Log_Alpha_4_l-actions.log, action logging disabled!!!\n"})
        EXPECT_NE(player.Stderr().find(log), std::string::npos) << player.Stderr();
}

} // namespace
