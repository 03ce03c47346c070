/*
 * Checks how the objects of a see message become intake calls on the world model. The fixture
 * starts play at cycle 10 and clears the trace. See parses an object list and returns the
 * resulting calls as strings. The tests compare these calls, the report lines counted in the
 * trace, and fields such as LocalizationMarker, SeenLine, TheirTeamName and the goalie numbers.
 * The cases cover every marker and line name, unknown names, how the number of values after an
 * object picks its call, team and side rules, the seen-marker bound and the repeated-report limit
 * on a very long sight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "utility/RepeatedReport.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

using Calls = std::vector<std::string>;

struct SightInfoTest : ParserFixture {
    TraceCapture trace;

    void SetUp() override
    {
        ParserFixture::SetUp();
        StartPlaying(10);
        // Cleared after starting play, so reports from the start do not count in any test.
        trace.Clear();
    }
};

TEST_F(SightInfoTest, EveryMarkerAndLineByName)
{
    const struct {
        const char* name;
        int id;
    } markers[] = {
        {"g l", Goal_L},       {"g r", Goal_R},       {"f c", Flag_C},       {"f c t", Flag_CT},
        {"f c b", Flag_CB},    {"f l t", Flag_LT},    {"f l b", Flag_LB},    {"f r t", Flag_RT},
        {"f r b", Flag_RB},    {"f p l t", Flag_PLT}, {"f p l c", Flag_PLC}, {"f p l b", Flag_PLB},
        {"f p r t", Flag_PRT}, {"f p r c", Flag_PRC}, {"f p r b", Flag_PRB}, {"f g l t", Flag_GLT},
        {"f g l b", Flag_GLB}, {"f g r t", Flag_GRT}, {"f g r b", Flag_GRB}, {"f t l 50", Flag_TL50},
        {"f t l 40", Flag_TL40}, {"f t l 30", Flag_TL30}, {"f t l 20", Flag_TL20}, {"f t l 10", Flag_TL10},
        {"f t 0", Flag_T0},    {"f t r 10", Flag_TR10}, {"f t r 20", Flag_TR20}, {"f t r 30", Flag_TR30},
        {"f t r 40", Flag_TR40}, {"f t r 50", Flag_TR50}, {"f b l 50", Flag_BL50}, {"f b l 40", Flag_BL40},
        {"f b l 30", Flag_BL30}, {"f b l 20", Flag_BL20}, {"f b l 10", Flag_BL10}, {"f b 0", Flag_B0},
        {"f b r 10", Flag_BR10}, {"f b r 20", Flag_BR20}, {"f b r 30", Flag_BR30}, {"f b r 40", Flag_BR40},
        {"f b r 50", Flag_BR50}, {"f l t 30", Flag_LT30}, {"f l t 20", Flag_LT20}, {"f l t 10", Flag_LT10},
        {"f l 0", Flag_L0},    {"f l b 10", Flag_LB10}, {"f l b 20", Flag_LB20}, {"f l b 30", Flag_LB30},
        {"f r t 30", Flag_RT30}, {"f r t 20", Flag_RT20}, {"f r t 10", Flag_RT10}, {"f r 0", Flag_R0},
        {"f r b 10", Flag_RB10}, {"f r b 20", Flag_RB20}, {"f r b 30", Flag_RB30},
    };
    // A table of exactly No_Marker entries, all marked true in seen, can only mean that each id
    // appears once.
    static_assert(sizeof(markers) / sizeof(markers[0]) == No_Marker, "every marker once");
    std::vector<bool> seen(No_Marker, false);
    for (const auto& marker : markers) {
        // ASSERT stops at the first wrong name. A sight with one marker also makes that marker the
        // localisation marker.
        ASSERT_EQ(See(std::string("((") + marker.name + ") 12.5 -30)"),
                  Calls{"SeeMarker(" + std::to_string(marker.id) + ", 12.5, -30)"})
            << marker.name;
        EXPECT_EQ(m.LocalizationMarker, marker.id);
        seen[marker.id] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), No_Marker);

    // The array order is the line ids 0 to 3 that SeeLine reports.
    const char* lines[] = {"l l", "l r", "l t", "l b"};
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(See(std::string("((") + lines[line] + ") 40 -80)"),
                  Calls{"SeeLine(" + std::to_string(line) + ", 40, -80)"});
    EXPECT_EQ(trace.Count("MyError"), 0);
}

TEST_F(SightInfoTest, UnrecognisedNamesAreDroppedWithTheirPrefix)
{
    const struct {
        const char* name;
        const char* report;
    } cases[] = {
        {"g x", "goal ?"},         {"f x", "flag ?"},         {"f c x", "flag c ?"},
        {"f l x", "flag l ?"},     {"f l t 40", "flag l t ?"}, {"f l b 0", "flag l b ?"},
        {"f r x", "flag r ?"},     {"f r t 9", "flag r t ?"}, {"f r b x", "flag r b ?"},
        {"f t x", "flag t ?"},     {"f t l 60", "flag t l ?"}, {"f t r 0", "flag t r ?"},
        {"f b x", "flag b ?"},     {"f b l 7", "flag b l ?"}, {"f b r x", "flag b r ?"},
        {"f p x", "flag p ?"},     {"f p l x", "flag p l ?"}, {"f p r x", "flag p r ?"},
        {"f g x", "flag g ?"},     {"f g l c", "flag g l ?"}, {"f g r x", "flag g r ?"},
    };
    // Each bad name is followed by a ball, so the case shows that only the bad object is skipped.
    // The report names the prefix read so far: "f l t 40" gives "flag l t ?", because that row
    // only has 30, 20 and 10.
    for (const auto& c : cases) {
        trace.Clear();
        EXPECT_EQ(See(std::string("((") + c.name + ") 12 30) ((b) 3 4)"), Calls{"SeeBall(3, 4)"}) << c.name;
        EXPECT_EQ(trace.Count(std::string("MyError: ") + c.report), 1) << c.name;
        EXPECT_EQ(trace.Count("Should know the marker"), 1) << c.name;
    }

    trace.Clear();
    // An unknown line is reported but does not add the marker report, which comes only for
    // markers.
    EXPECT_EQ(See("((b) 1 2) ((l x) 12 30)"), Calls{"SeeBall(1, 2)"});
    EXPECT_TRUE(trace.Contains("MyError: line ?"));
    EXPECT_FALSE(trace.Contains("Should know the marker"));

    trace.Clear();
    EXPECT_EQ(See("((q 1) 12 30) ((b) 1 2)"), Calls{"SeeBall(1, 2)"});
    EXPECT_EQ(trace.Count("SightInfo:unknown object"), 1);
}

// An empty report means the case must produce no "MyError" line at all.
struct ObjectCase {
    const char* objects;
    int quality;
    Calls calls;
    const char* report; // "" for none
};

TEST_F(SightInfoTest, TheCountOfNumbersDecidesTheIntake)
{
    // The count of values picks the call. One value is a direction only, two add the distance, and
    // four add the changes. For players, six values give the change call, a seventh is pointing,
    // and a trailing "t" is a tackle. A value count that does not fit the view quality is reported
    // with that quality, as in the second and third cases.
    const ObjectCase cases[] = {
        {"((b) 12)", VQ_Low, {"SeeBallAngle(12)"}, ""},
        {"((b) 12)", VQ_High, {"SeeBallAngle(12)"}, "View quality 0 correct?"},
        {"((b) 10 20)", VQ_Low, {"SeeBall(10, 20)"}, "View quality 1 correct?"},
        {"((B) 10 20)", VQ_High, {"SeeBall(10, 20)"}, ""},
        {"((b) 10 20 0.5 -1)", VQ_High, {"SeeBallChange(10, 20, 0.5, -1)"}, ""},
        {"((b) 10 20 1 2 3)", VQ_High, {"SeeBall(10, 20)"}, ""},
        {"((b) 10 20 7)", VQ_High, {"SeeBall(10, 20)"}, "Only players can point"},
        {"((b) 10 20 1 2 3 4)", VQ_High, {"SeeBallChange(10, 20, 1, 2)"}, "Only players should have facedir"},
        {"((b) 10 20 t)", VQ_High, {"SeeBall(10, 20)"}, "Only players can tackle"},
        {"((b) 10 20 1 2 3 4 5 6)", VQ_High, {}, "numbers after distance and direction"},
        {"((p \"Alpha\" 7) 10 20 1 2 3 4)", VQ_High, {"SeePlayerChange(l, 7, 10, 20, 1, 2, 3, 4)"}, ""},
        {"((p \"Alpha\" 7) 10 20 1 2 3 4 -5)", VQ_High,
         {"SeePlayerChange(l, 7, 10, 20, 1, 2, 3, 4)", "SeePlayerPointing(l, 7, -5)"}, ""},
        {"((p \"Alpha\" 3) 10 20 1 2 3 4 t)", VQ_High,
         {"SeePlayerChange(l, 3, 10, 20, 1, 2, 3, 4)", "SeePlayerTackling(l, 3)"}, ""},
        {"((p \"Beta\" 7) 10 20)", VQ_High, {"SeePlayer(r, 7, 10, 20)"}, "Should know dirChng when know number"},
        {"((p \"Beta\" 7) 20)", VQ_Low, {"SeePlayerAngle(r, 7, 20)"}, ""},
        {"((p \"Beta\") 10 20)", VQ_High, {"SeeUnknownPlayer(r, 0, 10, 20)"}, ""},
        // Pointing without a number belongs to no held player.
        {"((p \"Beta\") 10 20 -15)", VQ_High, {"SeeUnknownPlayer(r, 0, 10, 20)"}, "Can't get a player to see r 0"},
        {"((p \"Beta\") 10 20 1 2)", VQ_High, {}, "Shouldn't know dirChng when the team member's far"},
        {"((p \"Beta\") 20)", VQ_Low, {}, "just the player angle"},
        {"((p) 10 20)", VQ_High, {"SeeTeamlessPlayer(?, 0, 10, 20)"}, ""},
        {"((P) 10 20)", VQ_High, {"SeeTeamlessPlayer(?, 0, 10, 20)"}, ""},
        {"((p) 10 20 1 2)", VQ_High, {}, "Shouldn't know dirChng when the player's far"},
        {"((p) 20)", VQ_Low, {}, "just the player angle"},
        {"((p) 10 20 t)", VQ_High, {"SeeTeamlessPlayer(?, 0, 10, 20)"}, ""},
        {"((p \"Beta\" 12) 10 20 1 2 3 4)", VQ_High, {}, "uniform number 12 out of range"},
        // A short object never takes the numbers of the next one.
        {"((p) 81 t) ((b) 5 6)", VQ_Low, {"SeeBall(5, 6)"}, "View quality 1"},
        {"((b)) ((g l) 5 6)", VQ_High, {"SeeMarker(0, 5, 6)"}, "object without a direction"},
        {"((b) 5 6 x) ((g l) 5 6)", VQ_High, {"SeeBall(5, 6)", "SeeMarker(0, 5, 6)"}, "Should be done with object"},
    };
    ::testing::internal::CaptureStdout();
    for (const ObjectCase& c : cases) {
        // The quality is set for each case, since cases need both Low and High.
        m.CurrentViewQuality = c.quality;
        trace.Clear();
        EXPECT_EQ(See(c.objects), c.calls) << c.objects;
        // A named report must appear exactly once; otherwise no MyError line may appear.
        if (c.report[0] != '\0')
            EXPECT_EQ(trace.Count(c.report), 1) << c.objects;
        else
            EXPECT_EQ(trace.Count("MyError"), 0) << c.objects;
    }
    // Only the numbered player seen without changes prints to stdout, and it prints once.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // The numbered player without changes shows the end of its object.
    EXPECT_EQ(printed, "Should know dirChng when know number: ((p \"Beta\" 7) 10 20)\n");
}

// A recorded sight filled up to 4,009 bytes with numbered players seen
// without their changes, fifty times over: the report is one line and its counts.
TEST_F(SightInfoTest, ASightFullOfNumberedPlayersWithoutChangesPrintsOneLineAndCounts)
{
    // The recorded kicker trace supplies a real object list to repeat.
    const std::string trace = ReadFile(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt");
    const std::size_t at = trace.find("(see 53 ");
    ASSERT_NE(at, std::string::npos);
    std::string recorded = trace.substr(at, trace.find('\n', at) - at);
    recorded.pop_back(); // its closing parenthesis
    // The object list starts after the second space: in "(see 53 ((...", find(' ', 5) lands on
    // index 7, so the objects begin at index 8.
    const std::string objects = recorded.substr(recorded.find(' ', 5) + 1);
    std::string many = objects;
    int players = 0;
    // n runs 1 to 11 and wraps back, since 11 % 11 + 1 is 1.
    for (int n = 1;; n = n % 11 + 1) {
        const std::string player = " ((p \"Beta\" " + std::to_string(n) + ") 20.1 -" + std::to_string(n) + ")";
        // The 1 is for the closing parenthesis. The loop stops before the message would pass 4009
        // bytes, taking the head size as 8 bytes.
        if (std::string("(see 54 ").size() + many.size() + player.size() + 1 > 4009)
            break;
        many += player;
        ++players;
    }
    // Padded with spaces to exactly 4009 bytes. Cycles 11 to 60 give two-digit heads, so the
    // 8-byte head size holds, as the size check below confirms.
    many.append(4009 - std::string("(see 54 ").size() - many.size() - 1, ' ');
    // More than 150 added players give thousands of reports over fifty sights, far more than the
    // printed output may show.
    ASSERT_GT(players, 150);

    ::testing::internal::CaptureStdout();
    for (int i = 0; i < 50; ++i) {
        const std::string text = "(see " + std::to_string(m.CurrentTime.cycle + 1) + " " + many + ")";
        ASSERT_EQ(text.size(), 4009u);
        // Each sight starts from cleared seen info, as after a decision.
        m.ClearSeenInfo();
        m.NewSight = 0;
        Parse(m, text.c_str());
    }
    // The totals are printed here rather than during the sights.
    RepeatedReport::WriteCounts(); // as at shutdown
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::string first = printed.substr(0, printed.find('\n') + 1);
    // The first report is cut: it starts with "..." and keeps only the end of the object, which is
    // the first added player.
    EXPECT_EQ(first.rfind("Should know dirChng when know number: ...", 0), 0u) << first;
    EXPECT_LT(first.size(), 80u) << first;
    EXPECT_NE(first.find("((p \"Beta\" 1) 20.1 -1)\n"), std::string::npos) << first;
    EXPECT_LT(printed.size(), 400u) << printed;
    // Besides the first line, a running count at 1000 and the final total of 50 times the number
    // of players are printed.
    EXPECT_NE(printed.find("Should know dirChng when know number: 1000 times so far\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Should know dirChng when know number: " + std::to_string(50 * players) + " times in all\n"),
              std::string::npos)
        << printed;
}

TEST_F(SightInfoTest, TeamNamesSidesAndGoalies)
{
    // Our team name is "Alph", with its length of 4 set to match.
    std::snprintf(m.team_name, sizeof(m.team_name), "Alph");
    m.MyTeamNameLength = 4;
    EXPECT_EQ(See("((p \"Alph\" 4) 10 20 1 2 3 4)"), Calls{"SeePlayerChange(l, 4, 10, 20, 1, 2, 3, 4)"});
    // Seeing only our own team leaves the opponent name alone.
    EXPECT_EQ(m.TheirTeamName[0], '\n');

    // From "Beta_2" the name "Beta" is stored.
    EXPECT_EQ(See("((p \"Beta_2\" 5) 10 20 1 2 3 4)"), Calls{"SeePlayerChange(r, 5, 10, 20, 1, 2, 3, 4)"});
    EXPECT_STREQ(m.TheirTeamName, "Beta");
    // Once stored, the opponent name is not replaced by a third team's name, yet that team is
    // still put on side r.
    See("((p \"Gamma\" 6) 10 20 1 2 3 4)");
    EXPECT_STREQ(m.TheirTeamName, "Beta");
    // A name that only begins with ours is theirs, and so is a shorter one.
    for (const char* name : {"Alphabet", "Alp"}) {
        // Only an exact match of our name is side l.
        EXPECT_EQ(See(std::string("((p \"") + name + "\" 4) 10 20 1 2 3 4)"),
                  Calls{"SeePlayerChange(r, 4, 10, 20, 1, 2, 3, 4)"})
            << name;
    }

    // The goalie flag sets the goalie number of the team the player belongs to; the other team's
    // number stays as it was.
    EXPECT_EQ(See("((p \"Beta\" 1 goalie) 10 20 1 2 3 4)"), Calls{"SeePlayerChange(r, 1, 10, 20, 1, 2, 3, 4)"});
    EXPECT_EQ(m.TheirGoalieNumber, 1);
    EXPECT_EQ(m.MyGoalieNumber, 0);
    See("((p \"Alph\" 9 goalie) 10 20 1 2 3 4)");
    EXPECT_EQ(m.MyGoalieNumber, 9);
    EXPECT_EQ(m.TheirGoalieNumber, 1);
}

TEST_F(SightInfoTest, OpponentNameIsCutAtItsField)
{
    // A 40-character name is stored as its first 21 characters.
    const std::string longName(40, 'Z');
    See("((p \"" + longName + "\" 5) 10 20 1 2 3 4)");
    EXPECT_EQ(std::string(m.TheirTeamName), std::string(21, 'Z'));
}

TEST_F(SightInfoTest, OnlyTheFirstOfTwoPlayersPoints)
{
    // The 50 belongs to the first player's object only; the second, with six values, makes no
    // pointing call.
    EXPECT_EQ(See("((p \"Beta\" 3) 10 20 1 2 3 4 50) ((p \"Beta\" 4) 11 21 1 2 3 4)"),
              (Calls{"SeePlayerChange(r, 3, 10, 20, 1, 2, 3, 4)", "SeePlayerPointing(r, 3, 50)",
                     "SeePlayerChange(r, 4, 11, 21, 1, 2, 3, 4)"}));
}

TEST_F(SightInfoTest, OnlyALineThatEndsTheSightCounts)
{
    // A line counts only when it is the last object, so "l l" is dropped and "l t" sets SeenLine
    // to 2.
    EXPECT_EQ(See("((l l) 5 90) ((l t) 6 -80)"), Calls{"SeeLine(2, 6, -80)"});
    EXPECT_EQ(m.SeenLine, 2);
    // A line followed by another object gives no line call.
    EXPECT_EQ(See("((l l) 5 90) ((b) 1 2)"), Calls{"SeeBall(1, 2)"});
    m.CurrentViewQuality = VQ_Low;
    EXPECT_EQ(See("((b) 2) ((l b) -70)"), (Calls{"SeeBallAngle(2)", "SeeLineAngle(3, -70)"}));
}

TEST_F(SightInfoTest, TheNearestMarkerLocalises)
{
    // The two flags tied at 0.5 m are the nearest; the one listed first stays chosen.
    See("((f c t) 3.1 0) ((f l t) 0.5 0) ((f r t) 0.5 0) ((f c b) 2 0)");
    EXPECT_EQ(m.LocalizationMarker, Flag_LT);

    // Direction-only markers and the nameless flag are not handed on.
    m.CurrentViewQuality = VQ_Low;
    // With nothing handed on, the marker resets to No_Marker.
    EXPECT_EQ(See("((f c t) 10) ((F) 20)"), Calls{});
    EXPECT_EQ(m.LocalizationMarker, No_Marker);
    m.CurrentViewQuality = VQ_High;
    EXPECT_EQ(See("((F) 0.2 -41) ((f c t) 7 0)"), Calls{"SeeMarker(3, 7, 0)"});

    // Off the pitch in play on only the centre flag may localise.
    m.CurrentPlayMode = PM_PlayOn;
    m.OwnPos = Vector(-54, 0);
    m.OwnPosConf = 1;
    // The centre flag localises here although "f l 0" is nearer.
    See("((f l 0) 3.5 0) ((f c) 54 0) ((f l t 10) 10 0)");
    EXPECT_EQ(m.LocalizationMarker, Flag_C);
    See("((f l 0) 3.5 0)");
    EXPECT_EQ(m.LocalizationMarker, No_Marker);
    m.OwnPos = Vector(-50, 0);
    // At x = -50, inside the pitch, the nearer flag localises again.
    See("((f l 0) 7.5 0) ((f c) 50 0)");
    EXPECT_EQ(m.LocalizationMarker, Flag_L0);
}

TEST_F(SightInfoTest, AGoalWithoutItsSide)
{
    // My goal only when I know I stand in my own half; without a position
    // the goal is not named at all, so it cannot localise me.
    EXPECT_EQ(See("((G) 2.5 180)"), Calls{});
    // With a confident position in my own half, "G" becomes my goal: id 0 for side l, and id 1
    // once my side is r.
    m.OwnPos = Vector(-50, 0);
    m.OwnPosConf = 1;
    EXPECT_EQ(See("((G) 2.5 180)"), Calls{"SeeMarker(0, 2.5, 180)"});
    m.MySide = 'r';
    m.TheirSide = 'l';
    EXPECT_EQ(See("((G) 2.5 180)"), Calls{"SeeMarker(1, 2.5, 180)"});
}

TEST_F(SightInfoTest, TheSeenMarkerListKeepsItsBound)
{
    std::string objects;
    // 150 copies against a room of kSeenMarkerRoom. The 50 "no room" reports show that the room
    // holds 100 and the extra markers are dropped.
    for (int i = 0; i < 150; ++i)
        objects += "((g l) 5 6) ";
    See(objects);
    EXPECT_EQ(Described(m).size(), static_cast<size_t>(PositionInfo::kSeenMarkerRoom));
    EXPECT_EQ(m.SeenMarkerCount, PositionInfo::kSeenMarkerRoom);
    EXPECT_EQ(trace.Count("SeeMarker: no room"), 50);
}

// The intake operations the parser does not use: a marker by direction only
// is kept with a report, one with its changes keeps them too.
TEST_F(SightInfoTest, AMarkerByDirectionOrWithItsChangesIsTakenIn)
{
    const Time t(100, 0);
    // The change call stores the changes, their time and the distance and direction, and lists the
    // marker as seen.
    m.SeeMarkerChange(5, 12, -20, 0.3f, -0.5f, t);
    const StationaryObject& seen = m.Markers[5];
    EXPECT_EQ(seen.seen_change, 1);
    EXPECT_FLOAT_EQ(seen.dist_change, 0.3f);
    EXPECT_EQ(seen.change_time, t);
    EXPECT_FLOAT_EQ(seen.seen_dist, 12);
    EXPECT_FLOAT_EQ(seen.seen_dir, -20);
    ASSERT_EQ(m.SeenMarkerCount, 1);
    EXPECT_EQ(m.SeenMarkers[0], 5);

    // The direction-only call still lists the marker, but reports that low quality gives no useful
    // information.
    m.SeeMarkerAngle(7, 33, t);
    EXPECT_FLOAT_EQ(m.Markers[7].seen_dir, 33);
    EXPECT_EQ(m.SeenMarkerCount, 2);
    EXPECT_TRUE(trace.Contains("Shouldn't process markers when using low quality -- no info"));

    // -1 and the array size are just outside the valid ids. Each of the two calls reports per bad
    // id, which makes the 4 reports, and nothing is added.
    for (int bad : {-1, static_cast<int>(m.Markers.size())}) {
        m.SeeMarkerChange(bad, 1, 0, 0, 0, t);
        m.SeeMarkerAngle(bad, 0, t);
    }
    EXPECT_EQ(m.SeenMarkerCount, 2);
    EXPECT_EQ(trace.Count("SeeMarker: no marker"), 4);
}

} // namespace
