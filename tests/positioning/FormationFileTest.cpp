/*
 * Tests the formation file reader through FormationFileWorld, whose FlatSection, AllSections,
 * BeginSection and RelationTable helpers supply sound text that the tests extend or damage. Load
 * fills the globals TheFormationData, PlayerLabel and BeginPositionTable for the world's uniform
 * number. ReadFormationText reports its first fault as a line number and a one-line message
 * instead. CheckFormationFile reads a file on disk and returns the fault, prefixed with path and
 * line, or an empty string, while LoadFormationFile ends the process on a fault. The tests cover
 * section parsing and replacement, "[EndFile]", fracture counts, begin-position bounds, each
 * fault's line and text, and exact header tokens.
 */
#include <gtest/gtest.h>

#include <string>

#include "positioning/FormationFileWorld.h"
#include "support/TraceCapture.h"

namespace {

// Builds one player line: player 1 is " G C" and every other player " M C", followed by xPieces x
// pieces with thresholds rising from -50 in steps of 5 and offset i, then one flat y piece and the
// limits -52.5 52.5. For n 4 with two pieces this gives "4 M C (-50,0,0) (-45,1,0) (-100,0,0)
// -52.5 52.5".
std::string PlayerWithPieces(int n, int xPieces)
{
    std::string line = std::to_string(n) + (n == 1 ? " G C" : " M C");
    for (int i = 0; i < xPieces; ++i)
        line += " (" + std::to_string(i * 5 - 50) + "," + std::to_string(i) + ",0)";
    return line + " (-100,0,0) -52.5 52.5\n";
}

std::string SectionWithPieces(int fractureX)
{
    // fracture_x = k asks for k + 1 x pieces per player, which is why each line gets fractureX + 1
    // of them; fracture_y 0 asks for the single y piece.
    std::string text = "[433 fracture_x= " + std::to_string(fractureX) + " fracture_y= 0 ]\n";
    for (int n = 1; n <= 11; ++n)
        text += PlayerWithPieces(n, fractureX + 1);
    return text + RelationTable();
}

TEST(FormationFileTest, ReadsEverySectionAsLaidDown)
{
    // The world is player 5, so of the two "[Players]" entries only entry 5 gives the label,
    // "Stopper".
    FormationFileWorld w(5);
    // Comments, words outside a section, a lone "x" and a blank line are all passed over.
    std::string text =
        "# a comment naming [433_offense is skipped with its line\n"
        "words outside a section are passed over 1 2 3 G C\n"
        "[433_offense fracture_x= 1 fracture_y= 0 ]\n"
        "# a comment between player lines\n"
        "x\n"
        "\n"
        "1 G C (-52.5,-50,0) (0,-48,0.1) (-100,0,0.1) -51 -40\n";
    for (int n = 2; n <= 11; ++n)
        text += std::to_string(n) + " D R (-52.5,-30,0.5) (0,-20,0.5) (-100,5,0.3) -46 5\n";
    text += RelationTable();
    text += "[Players]\n1 goalie Keeper\n5 defender Stopper\n";
    text += "[BeginPos]\n2\n";
    for (int set = 0; set < 2; ++set) {
        for (int n = 1; n <= 11; ++n)
            text += std::to_string(-n - 10 * set) + " " + std::to_string(set) + "\n";
    }
    text += FlatSection("[523_defense");
    // A second section of one type replaces the first.
    std::string again = FlatSection("[523_defense");
    again.replace(again.find("2 S C"), 5, "2 F L");
    text += again;
    text += FlatSection("[433");
    std::string later = FlatSection("[433");
    later.replace(later.find("2 S C"), 5, "2 F L");
    text += "[EndFile]\n" + later + "[nonsense after the end";

    testing::internal::CaptureStdout();
    w.Load(text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // only player 1 announces the file

    // Index 1 is "[433_offense", as FormationTypeByName maps it; fracture_x= 1 gives count_x 2 and
    // two x pieces.
    const FormationData& offense = TheFormationData[1];
    EXPECT_EQ(offense.formation_type, 1);
    EXPECT_EQ(offense.count_x, 2);
    EXPECT_EQ(offense.count_y, 1);
    EXPECT_EQ(offense.role[0], PR_Goalie);
    EXPECT_EQ(offense.side[0], PS_Centre);
    ASSERT_EQ(offense.x_pieces[0].size(), 2u);
    EXPECT_FLOAT_EQ(offense.x_pieces[0][1].threshold, 0);
    EXPECT_FLOAT_EQ(offense.x_pieces[0][1].offset, -48);
    EXPECT_FLOAT_EQ(offense.x_pieces[0][1].slope, 0.1f);
    // Player 11's only y piece is "(-100,5,0.3)", so its offset is 5.
    EXPECT_FLOAT_EQ(offense.y_pieces[10][0].offset, 5);
    EXPECT_FLOAT_EQ(offense.min_x[0], -51);
    EXPECT_FLOAT_EQ(offense.max_x[0], -40);
    EXPECT_EQ(offense.role[10], PR_Defender);
    EXPECT_EQ(offense.side[10], PS_Right);
    EXPECT_EQ(offense.relation[3][7], 37);

    // The second "[523_defense" section, with "2 F L", replaced the first, so player 2 (index 1)
    // is a forward on the left.
    EXPECT_EQ(TheFormationData[2].role[1], PR_Forward);
    EXPECT_EQ(TheFormationData[2].side[1], PS_Left);
    // After "[EndFile]" nothing is read.
    EXPECT_EQ(TheFormationData[0].formation_type, 0);
    EXPECT_EQ(TheFormationData[0].role[1], PR_Sweeper);

    EXPECT_EQ(PlayerLabel, "Stopper");
    EXPECT_EQ(BeginPositionTable.count, 2);
    // Set s puts player n at (-n - 10s, s); with two sets, player 5 takes set 1, (-15, 1).
    EXPECT_EQ(GetBeginPosition(), Vector(-15, 1));  // the last set
    MoveToBeginPosition();
    EXPECT_STREQ(w.m.CurrentCommand->text, "(move -15.00000000 1.00000000)");
}

// Player 1 has no entry among 2 to 12, so its label stays empty, but reading goes on to the later
// sections.
TEST(FormationFileTest, GoalieAnnouncesTheFileAndPlayersWithoutMeKeepNoLabel)
{
    FormationFileWorld w(1);
    std::string players = "[Players]\n";
    for (int n = 2; n <= 12; ++n)
        players += std::to_string(n) + " word Label" + std::to_string(n) + "\n";
    testing::internal::CaptureStdout();
    w.Load(players + AllSections() + BeginSection());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Initialize file team.conf\n");
    EXPECT_EQ(PlayerLabel, "");
    // Reading went on after the eleventh entry.
    EXPECT_EQ(TheFormationData[1].role[0], PR_Goalie);
    EXPECT_EQ(GetBeginPosition(), Vector(-1, -1));
}

TEST(FormationFileTest, FractureCountsFromNoneToTen)
{
    // 0 and 10 are the ends of the accepted range; the last x piece of player 11 has offset equal
    // to the count, because PlayerWithPieces gives piece i offset i.
    for (int fractures : {0, 10}) {
        FormationFileWorld w;
        w.Load(SectionWithPieces(fractures) + FlatSection() + FlatSection("[523_defense") + BeginSection());
        EXPECT_EQ(TheFormationData[0].count_x, fractures + 1);
        ASSERT_EQ(TheFormationData[0].x_pieces[10].size(), static_cast<size_t>(fractures + 1));
        EXPECT_FLOAT_EQ(TheFormationData[0].x_pieces[10].back().offset, static_cast<float>(fractures));
    }
    // The '=' may stand 100 characters on.
    FormationFileWorld w;
    std::string text = SectionWithPieces(0);
    // Replacing the 12 characters " fracture_x=" with 99 spaces and "=" is still accepted; the
    // fault table's 100 spaces are not.
    text.replace(text.find(" fracture_x="), 12, std::string(99, ' ') + "=");
    w.Load(text + FlatSection() + FlatSection("[523_defense") + BeginSection());
    EXPECT_EQ(TheFormationData[0].count_x, 1);
}

TEST(FormationFileTest, BeginPositionsOutsideThePitchTableAreNeverRead)
{
    FormationFileWorld w(5);
    TraceCapture trace;
    EXPECT_EQ(GetBeginPosition(), Vector(0, 0));  // nothing loaded yet
    w.Load(AllSections() + BeginSection());
    // 12 lies outside the table, so the lookup falls back to (0, 0), as it did before loading;
    // each of the two lookups traces one message.
    w.m.MyNumber = 12;
    EXPECT_EQ(GetBeginPosition(), Vector(0, 0));
    EXPECT_EQ(trace.Count("No begin position of player"), 2);
}

// On a missing pattern this records a nonfatal failure and returns the section unchanged, so a
// mistyped fault case shows up as its own error.
std::string WithLine(std::string section, const std::string& find, const std::string& replacement)
{
    const size_t at = section.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    return at == std::string::npos ? section : section.replace(at, find.size(), replacement);
}

std::string FirstLines(const std::string& text, int lines)
{
    size_t at = 0;
    for (int i = 0; i < lines && at != std::string::npos; ++i)
        at = text.find('\n', at + 1);
    return text.substr(0, at + 1);
}

// Every fault class of a formation file, each a small change to a sound one:
// the line it is on, and what is said. Player 4's line of the first section
// is line 5 ("4 D R (-100,-4,0) (-100,4,0) -52.5 52.5"); after the three
// sections (66 lines) "[BeginPos]" stands on line 67, player n of its set
// on line 68 + n.
TEST(FormationFileTest, EveryFaultIsItsLineAndWhatIsWrong)
{
    const std::string section = FlatSection();
    const std::string others = FlatSection("[433") + FlatSection("[523_defense");
    const std::string begin = BeginSection();
    const std::string sound = section + others + begin;
    // ordered puts a section with two x pieces per player first, so only the "pieces out of order"
    // case can swap its thresholds.
    const std::string ordered = SectionWithPieces(1) + section + FlatSection("[523_defense") + begin;
    // Each case: a name for the trace, the damaged text, the line the fault must be reported on,
    // and a part of the message that must be in it.
    const struct Fault {
        const char* name;
        std::string text;
        int line;
        const char* what;
    } faults[] = {
        {"fracture_x beyond 10", WithLine(sound, "fracture_x= 0", "fracture_x= 11"), 1,
         "Error in loading formation [433_offense]; wrong fracture_x:11"},
        {"fracture_y below 0", WithLine(sound, "fracture_y= 0", "fracture_y= -1"), 1,
         "Error in loading formation [433_offense]; wrong fracture_y:-1"},
        {"no '='", WithLine(sound, "fracture_x= 0", "fracture_x 0"), 1, "no '=' before fracture_y"},
        {"'=' too far", WithLine(sound, " fracture_x=", std::string(100, ' ') + "="), 1, "no '=' before fracture_x"},
        {"count not a number", WithLine(sound, "fracture_y= 0", "fracture_y= many"), 1,
         "[433_offense]; fracture_y is not a number"},
        {"header cut short", "[433 fracture_x= 0 fracture_y= 0", 1, "[433]; end of file in the header"},
        {"uniform number 12", WithLine(sound, "11 F R", "12 F R"), 12,
         "Error player number 12; Error in loading formation [433_offense]"},
        {"uniform number 0", WithLine(sound, "1 G C", "0 G C"), 2, "Error player number 0;"},
        {"no uniform number", WithLine(sound, "4 D R", "four D R"), 5, "[433_offense]; no player number"},
        {"same number twice", WithLine(sound, "4 D R", "3 D R"), 5, "[433_offense]; player 3 again"},
        {"role letter", WithLine(sound, "4 D R", "4 X R"), 5, "Not right format of player role: X"},
        {"role word", WithLine(sound, "4 D R", "4 DR R"), 5, "Not right format of player role: DR"},
        {"side letter", WithLine(sound, "4 D R", "4 D Q"), 5, "Not right format of player side: Q"},
        {"no role", "[433 fracture_x= 0 fracture_y= 0 ]\n7  \n", 2, "[433]; no role of player 7"},
        {"player 1 no goalie", WithLine(sound, "1 G C", "1 F C"), 2, "[433_offense]; player 1 must be the goalie (G)"},
        {"a second goalie", WithLine(sound, "4 D R", "4 G R"), 5, "player 4 is G: only player 1 is the goalie"},
        {"piece not a number", WithLine(sound, "(-100,-4,0)", "(-100,four,0)"), 5,
         "[433_offense]; x piece 1 of player 4 is not written (threshold,offset,slope)"},
        {"other separators", WithLine(sound, "(-100,-4,0)", "(-100;-4;0)"), 5, "x piece 1 of player 4 is not written"},
        {"a point for a comma", WithLine(sound, "(-100,-4,0)", "(-100.-4,0)"), 5,
         "x piece 1 of player 4 is not written"},
        {"a piece too many", WithLine(sound, "(-100,-4,0)", "(-100,-4,0,1)"), 5,
         "x piece 1 of player 4 is not written"},
        {"piece cut short", WithLine(sound, "(-100,4,0) -52.5 52.5", "(-100,4"), 5,
         "y piece 1 of player 4 is not written"},
        {"piece beyond reason", WithLine(sound, "(-100,-4,0)", "(-100,-4e30,0)"), 5,
         "x piece 1 of player 4: -4e+30 is beyond +-1000"},
        {"pieces out of order", WithLine(ordered, "4 M C (-50,0,0) (-45,1,0)", "4 M C (-45,1,0) (-50,0,0)"), 5,
         "[433]; x pieces of player 4 are not in ascending order of threshold"},
        {"no max x", WithLine(sound, "(-100,4,0) -52.5 52.5", "(-100,4,0) -52.5"), 5, "bad x limits of player 4"},
        {"min x above max x", WithLine(sound, "(-100,4,0) -52.5 52.5", "(-100,4,0) 10 5"), 5,
         "min x 10 of player 4 is above his max x 5"},
        {"x limit off the pitch", WithLine(sound, "(-100,4,0) -52.5 52.5", "(-100,4,0) -52.5 60"), 5,
         "x limit 60 of player 4 is off the pitch"},
        {"more after the limits", WithLine(sound, "(-100,4,0) -52.5 52.5", "(-100,4,0) -52.5 52.5 7"), 5,
         "\"7\" after the x limits of player 4"},
        {"end of file among player lines", FirstLines(section, 6), 7,
         "[433_offense]; end of file after 5 player lines"},
        {"relation table cut short", FirstLines(section, 17), 18, "[433_offense]; end of file at relation 51 of 100"},
        {"relation not a number", WithLine(sound, "\n0 1 2", "\n0 x 2"), 13,
         "[433_offense]; relation 2 of 100 is not a number"},
        {"misspelt header", WithLine(sound, "[433_offense", "[433_ofense"), 1, "unknown section [433_ofense"},
        {"a section missing", section + FlatSection("[433") + begin, 58, "no section [523_defense"},
        {"no begin positions", section + others, 67, "no section [BeginPos]"},
        {"no begin sets", section + others + "[BeginPos]\n0\n", 68, "Error in loading [BeginPos]; wrong count:0"},
        {"begin count not a number", section + others + "[BeginPos]\none\n", 68, "[BeginPos]; no count"},
        {"begin positions cut short", section + others + FirstLines(begin, 8), 75,
         "[BeginPos]; end of file at player 7 of set 1"},
        {"begin position not a number", WithLine(sound, "-3 -3", "-3 x"), 71,
         "[BeginPos]; position of player 3 of set 1 is not a number"},
        {"begin position no number", WithLine(sound, "-3 -3", "nan 0"), 71,
         "position of player 3 of set 1 is not a number"},
        {"begin position off the pitch", WithLine(sound, "\n-1 -1\n", "\n1000 -1e30\n"), 69,
         "[BeginPos]; (1000, -1e+30) of player 1 of set 1 is off the pitch"},
        {"begin position beside the pitch", WithLine(sound, "\n-1 -1\n", "\n-1 34.5\n"), 69,
         "(-1, 34.5) of player 1 of set 1 is off the pitch"},
        {"players cut short", "[Players]\n1 a A\n2 b B\n", 4, "[Players]; end of file after 2 entries"},
        {"players number not a number", "[Players]\n1 a A\nsix b B\n", 3, "[Players]; no uniform number"},
        {"my label missing", "[Players]\n5 defender", 2, "[Players]; no label of player 5"},
    };
    // Every case must fail, name its line, contain its message, and fit on one line, since the
    // message is printed as a single line.
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        FormationFileContent content;
        FormationFault fault;
        EXPECT_FALSE(ReadFormationText(f.text, 5, content, fault));
        EXPECT_EQ(fault.line, f.line);
        EXPECT_NE(fault.what.find(f.what), std::string::npos) << fault.what;
        EXPECT_EQ(fault.what.find('\n'), std::string::npos);
    }
    FormationFileContent content;
    FormationFault none;
    // The undamaged text must read without a fault, which shows that the failures above come from
    // the damage alone.
    EXPECT_TRUE(ReadFormationText(sound, 5, content, none)) << none.what;
}

// Before the player connects the file is read as each of the eleven reads
// it: a "[Players]" section that serves only the first two fails for the fifth.
TEST(FormationFileTest, TheCheckReadsTheFileForEveryNumber)
{
    FormationFileWorld w;
    const std::string path = w.dir.File("formations.conf");
    std::ofstream(path, std::ios::binary) << "[Players]\n1 goalie A\n2 back B\n" + AllSections() + BeginSection();
    EXPECT_EQ(CheckFormationFile(path.c_str()), path + ":4: Error in loading [Players]; no uniform number");
    std::ofstream(path, std::ios::binary) << AllSections() + BeginSection();
    EXPECT_EQ(CheckFormationFile(path.c_str()), "");
    const std::string none = w.dir.File("none.conf");
    // A missing file is reported as a string rather than ending the process.
    EXPECT_EQ(CheckFormationFile(none.c_str()), "Not find file \"" + none + "\" !!!");
}

using FormationFileDeathTest = ::testing::Test;

TEST_F(FormationFileDeathTest, AFaultyOrMissingFileEndsTheProcessWithOneLine)
{
    FormationFileWorld w(5);
    // EXPECT_EXIT runs the load in a child process and matches its stderr, so the regex anchors
    // require exactly one line and exit code 1; the bracket is escaped because it is a regex
    // character.
    EXPECT_EXIT(w.LoadInChild(WithLine(AllSections(), "[433_offense", "[433_ofense") + BeginSection()),
                ::testing::ExitedWithCode(1),
                "^" + w.dir.File("formations.conf") + ":23: unknown section \\[433_ofense\n$");
    w.UsePath(w.dir.File("none.conf"));
    EXPECT_EXIT(LoadFormationFile(), ::testing::ExitedWithCode(1),
                "^Not find file \"" + w.dir.File("none.conf") + "\" !!!\n$");
}

// Header tokens must match in full: a longer token or one without the leading "[" is unknown (-1).
TEST(FormationFileTest, HeaderTokensMatchExactly)
{
    EXPECT_EQ(FormationTypeByName("[433"), 0);
    EXPECT_EQ(FormationTypeByName("[433_offense"), 1);
    EXPECT_EQ(FormationTypeByName("[523_defense"), 2);
    EXPECT_EQ(FormationTypeByName("[433_offensex"), -1);
    EXPECT_EQ(FormationTypeByName("433"), -1);
}

} // namespace
