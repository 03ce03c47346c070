/*
 * Replays recorded server conversations for four players into the message parser and checks what
 * they leave in the world model. Replay builds a fresh Memory, points the global Mem at it, and
 * feeds each recorded line to Parse. After each body-sensor message, once the clock has started,
 * it acts as a decision would: it records the decision time, clears the seen info and resets
 * NewSight. For each wanted message head, the intake calls and localisation marker of the first
 * sight with that head are saved. The tests compare report counts, team names, goalie numbers,
 * player types and the calls of chosen sights.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/TraceCapture.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

using Calls = std::vector<std::string>;

// A recording: its trace file, and the side, uniform number and team name the player is set up
// with before replay.
struct Recorded {
    const char* file;
    char side;
    int number;
    const char* team;
};

const Recorded kGoalie = {"v9-left1-goalie.txt", 'l', 1, "Alpha"};
const Recorded kKicker = {"v9-left2-kicker.txt", 'l', 2, "Alpha"};
const Recorded kRight = {"v9-right2-player.txt", 'r', 2, "Beta"};
const Recorded kSynch = {"v9-synch-left3-player.txt", 'l', 3, "Alpha"};

// One saved sight: its intake calls in the order Described lists them, and LocalizationMarker as
// it stood just after that message.
struct Sight {
    Calls calls;
    int localizationMarker = No_Marker;
};

// Plays one recorded conversation into a fresh world model, as the cycle
// would: a decision after each body sensor, which also uses up the sight.
struct Replay {
    // memory must be declared before m, because members are built in declaration order and m binds
    // to *memory.
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    Memory& m = *memory;
    // Tests read this after the replay without clearing it, so it holds the reports from the whole
    // conversation.
    TraceCapture trace;
    // Only the first message starting with each wanted head is stored.
    std::map<std::string, Sight> sights; // by the head of the see message

    Replay(const Recorded& recorded, const std::vector<std::string>& wanted)
    {
        // Parse is called with *Mem below, so Mem must point at this model before any line is fed
        // in. The destructor sets it back to nullptr.
        Mem = &m;
        SetHeardTeamText(&m);
        ResetMessageParser();
        SetUpPlayer(m, recorded.side, recorded.number, recorded.team);
        ::testing::internal::CaptureStdout();
        for (const std::string& message : ServerMessages(recorded.file, false)) {
            Parse(*Mem, message.c_str());
            // rfind(prefix, 0) == 0 is a prefix test. No decision is made before the clock has
            // started, so body sensors received before the first cycle leave the seen info alone.
            if (message.rfind("(sense_body", 0) == 0 && !m.CurrentTime.IsZero()) {
                m.LastDecisionTime = m.CurrentTime;
                m.ClearSeenInfo();
                m.NewSight = 0;
            }
            // The sight is saved after Parse, so its calls are those of this message. The count
            // check keeps a later message with the same head from overwriting it.
            for (const std::string& head : wanted) {
                if (message.rfind(head, 0) == 0 && sights.count(head) == 0)
                    sights[head] = Sight{Described(m), m.LocalizationMarker};
            }
        }
        ::testing::internal::GetCapturedStdout();
    }
    // Later code must not reach this model through Mem once it is destroyed.
    ~Replay() { Mem = nullptr; }

    // Drops the SeeMarker calls and keeps every other call in its order, so the checks can look at
    // players, ball and lines alone.
    Calls WithoutMarkers(const std::string& head) const
    {
        Calls calls;
        for (const std::string& call : sights.at(head).calls) {
            if (call.rfind("SeeMarker", 0) != 0)
                calls.push_back(call);
        }
        return calls;
    }
};

TEST(ServerTraceParse, EveryRecordedDatagramIsKnown)
{
    // The three normal-mode recordings must give the same counts: no unknown message, two illegal
    // command forms and one unterminated-message warning each, ending at cycle 100.
    for (const Recorded& recorded : {kGoalie, kKicker, kRight}) {
        Replay replay(recorded, {});
        EXPECT_EQ(replay.trace.Count("unknown message"), 0) << recorded.file;
        EXPECT_EQ(replay.trace.Count("Got error message: (error illegal_command_form)"), 2) << recorded.file;
        EXPECT_EQ(replay.trace.Count("Got warning message: (warning message_not_null_terminated)"), 1);
        EXPECT_FALSE(replay.trace.Contains("SightInfo")) << recorded.file;
        EXPECT_FALSE(replay.trace.Contains("Should be done with object info here")) << recorded.file;
        EXPECT_FALSE(replay.trace.Contains("Unknown view quality")) << recorded.file;
        // Each of the three recordings leaves the range 7 to 9.
        EXPECT_EQ(replay.m.min_clang_ver, 7);
        EXPECT_EQ(replay.m.max_clang_ver, 9);
        EXPECT_EQ(replay.m.CurrentTime.cycle, 100) << recorded.file;
    }

    // The synch-mode server also sends "(think)", a head this player does not know.
    Replay synch(kSynch, {});
    // The two equal counts of 44 show that "(think)" is the only unknown head in the synch
    // recording.
    EXPECT_EQ(synch.trace.Count("unknown message"), 44);
    EXPECT_EQ(synch.trace.Count("got unknown message-don't know what to do? (think) "), 44);
    EXPECT_EQ(synch.m.CurrentTime.cycle, 20);
}

TEST(ServerTraceParse, TeamsTypesAndGoaliesFromTheGame)
{
    Replay kicker(kKicker, {});
    EXPECT_STREQ(kicker.m.TheirTeamName, "Beta");
    EXPECT_EQ(kicker.m.TheirGoalieNumber, 1);
    // Going by the two trailing comments, the index is the uniform number minus one: player 2 is
    // at index 1 and player 3 at index 2.
    EXPECT_EQ(kicker.m.PlayerTypes[1], 1); // "(change_player_type 2 1)": mine
    EXPECT_EQ(kicker.m.PlayerTypes[2], 2); // "(change_player_type 3 2)"
    EXPECT_EQ(kicker.m.CurrentViewQuality, VQ_High);

    Replay right(kRight, {});
    EXPECT_STREQ(right.m.TheirTeamName, "Alpha");
    EXPECT_EQ(right.m.MyGoalieNumber, 1);
    EXPECT_EQ(right.m.TheirGoalieNumber, 0);
    EXPECT_EQ(right.m.PlayerTypes[1], 1);
}

TEST(ServerTraceParse, ALeftPlayersSight)
{
    // The trailing space in the head keeps "(see 550" and similar messages from matching.
    Replay replay(kKicker, {"(see 55 "});
    // at() throws if no sight with this head was saved, so a missing message fails the test rather
    // than comparing empty calls.
    const Sight& sight = replay.sights.at("(see 55 ");
    // ((F) 0.2 -41) names no flag and is not handed on.
    EXPECT_EQ(sight.calls, (Calls{
                               "SeeMarker(8, 62.8, -2)",
                               "SeeMarker(14, 41.3, -6)",
                               "SeeMarker(38, 49.4, 18)",
                               "SeeMarker(39, 56.3, 9)",
                               "SeeMarker(40, 63.4, 3)",
                               "SeeMarker(53, 60.9, -16)",
                               "SeeMarker(54, 64.7, -7)",
                               "SeePlayerChange(r, 2, 18.2, -8, 0, -0.1, -11, -1)",
                               "SeeLine(3, 59.7, -35)",
                           }));
    EXPECT_EQ(sight.localizationMarker, Flag_PRB);
}

TEST(ServerTraceParse, ARightPlayersSight)
{
    Replay replay(kRight, {"(see 72 "});
    const Sight& sight = replay.sights.at("(see 72 ");
    // Markers 11 and 10 are both at 52.5 m, the nearest in the sight, which sets up the tie
    // described below.
    EXPECT_EQ(sight.calls, (Calls{
                               "SeeMarker(16, 68, -6)",
                               "SeeMarker(0, 68.7, 0)",
                               "SeeMarker(15, 70.1, 6)",
                               "SeeMarker(11, 52.5, -20)",
                               "SeeMarker(10, 52.5, 3)",
                               "SeeMarker(9, 59.7, 22)",
                               "SeeMarker(44, 73.7, -1)",
                               "SeeMarker(43, 75.9, 7)",
                               "SeeMarker(42, 79, 14)",
                               "SeeMarker(41, 83.1, 20)",
                               "SeeMarker(45, 73, -9)",
                               "SeeMarker(46, 73.7, -16)",
                               "SeePlayerChange(l, 2, 18.2, 17, 0, 0, 2, 2)",
                               "SeeTeamlessPlayer(?, 0, 66.7, -3)",
                               "SeeUnknownPlayer(l, 0, 49.4, -5)",
                               "SeeLine(0, 68.7, 81)",
                           }));
    // The first of two markers at the same distance stays chosen.
    EXPECT_EQ(sight.localizationMarker, Flag_PLB);
}

TEST(ServerTraceParse, PointingTacklingAndGoaliesInRecordedSights)
{
    // Both heads are collected in a single replay, so each sight is saved with the model as the
    // game had left it at that point.
    Replay right(kRight, {"(see 22 ", "(see 32 "});
    // The unnumbered player's pointing ("l 0" at -78) belongs to no held player.
    EXPECT_EQ(right.WithoutMarkers("(see 22 "), (Calls{
                                                    "SeePlayerChange(r, 1, 12.2, 43, -0, -0, -25, -15)",
                                                    "SeePlayerPointing(r, 1, -84)",
                                                    "SeePlayerChange(l, 2, 18.2, 1, 0, 0, 2, 2)",
                                                    "SeePlayerPointing(l, 2, -73)",
                                                    "SeeTeamlessPlayer(?, 0, 66.7, -19)",
                                                    "SeeUnknownPlayer(l, 0, 49.4, -22)",
                                                    "SeeLine(0, 74.4, 65)",
                                                }));
    // This report comes from the pointing of the player listed as "l 0", since no held player has
    // that number.
    EXPECT_TRUE(right.trace.Contains("Can't get a player to see l 0"));
    // Twenty-one SeeMarker calls come before the seven other calls shown above.
    EXPECT_EQ(right.sights.at("(see 22 ").calls.size(), 21u + 7u);
    EXPECT_EQ(right.sights.at("(see 22 ").calls[0], "SeeMarker(2, 18.4, 10)");
    EXPECT_EQ(right.sights.at("(see 22 ").localizationMarker, Flag_C);
    EXPECT_EQ(right.WithoutMarkers("(see 32 "), (Calls{
                                                    "SeeBallChange(10, 7, 0, 1)",
                                                    "SeePlayerChange(r, 1, 13.5, -28, 0, 0, -6, 4)",
                                                    "SeePlayerPointing(r, 1, -168)",
                                                    "SeePlayerChange(l, 2, 18.2, -66, -0, 0, 1, 1)",
                                                    "SeePlayerPointing(l, 2, -150)",
                                                    "SeePlayerTackling(l, 2)",
                                                    "SeeTeamlessPlayer(?, 0, 66.7, -87)",
                                                    "SeeLine(2, 43.8, 87)",
                                                }));

    // In the goalie's sight, the tackle is handed on after the player's change call.
    Replay goalie(kGoalie, {"(see 36 "});
    EXPECT_EQ(goalie.WithoutMarkers("(see 36 "), (Calls{
                                                     "SeeBall(66.7, 53)",
                                                     "SeePlayerChange(l, 3, 16.4, 75, 0, 0.2, -71, -71)",
                                                     "SeePlayerTackling(l, 3)",
                                                     "SeeTeamlessPlayer(?, 0, 49.4, 54)",
                                                     "SeeTeamlessPlayer(?, 0, 60.3, 50)",
                                                     "SeeTeamlessPlayer(?, 0, 66.7, 62)",
                                                     "SeeLine(2, 43.8, 55)",
                                                 }));
}

} // namespace
