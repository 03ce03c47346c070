#include <gtest/gtest.h>

#include <string>

#include "positioning/FormationFileWorld.h"
#include "support/TraceCapture.h"

namespace {

std::string PlayerWithPieces(int n, int xPieces)
{
    std::string line = std::to_string(n) + " M C";
    for (int i = 0; i < xPieces; ++i)
        line += " (" + std::to_string(i * 5 - 50) + "," + std::to_string(i) + ",0)";
    return line + " (-100,0,0) -52.5 52.5\n";
}

std::string SectionWithPieces(int fractureX)
{
    std::string text = "[433 fracture_x= " + std::to_string(fractureX) + " fracture_y= 0 ]\n";
    for (int n = 1; n <= 11; ++n)
        text += PlayerWithPieces(n, fractureX + 1);
    return text + RelationTable();
}

TEST(FormationFileTest, ReadsEverySectionAsLaidDown)
{
    FormationFileWorld w(5);
    std::string text =
        "# a comment naming [433_offense is skipped with its line\n"
        "[433x is no header 1 2 3 G C\n"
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
    text += "[EndFile]\n" + FlatSection("[433");

    testing::internal::CaptureStdout();
    w.Load(text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // only player 1 announces the file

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
    EXPECT_FLOAT_EQ(offense.y_pieces[10][0].offset, 5);
    EXPECT_FLOAT_EQ(offense.min_x[0], -51);
    EXPECT_FLOAT_EQ(offense.max_x[0], -40);
    EXPECT_EQ(offense.role[10], PR_Defender);
    EXPECT_EQ(offense.side[10], PS_Right);
    EXPECT_EQ(offense.relation[3][7], 37);

    EXPECT_EQ(TheFormationData[2].role[1], PR_Forward);
    EXPECT_EQ(TheFormationData[2].side[1], PS_Left);
    // After "[EndFile]" nothing is read.
    EXPECT_EQ(TheFormationData[0].formation_type, -1);
    EXPECT_EQ(TheFormationData[0].role[0], 0);
    EXPECT_TRUE(TheFormationData[0].x_pieces[0].empty());

    EXPECT_EQ(PlayerLabel, "Stopper");
    EXPECT_EQ(BeginPositionTable.count, 2);
    EXPECT_EQ(GetBeginPosition(), Vector(-15, 1));  // the last set
    MoveToBeginPosition();
    EXPECT_STREQ(w.m.CurrentCommand->text, "(move -15.00000000 1.00000000)");
}

TEST(FormationFileTest, GoalieAnnouncesTheFileAndPlayersWithoutMeKeepNoLabel)
{
    FormationFileWorld w(1);
    std::string players = "[Players]\n";
    for (int n = 2; n <= 12; ++n)
        players += std::to_string(n) + " word Label" + std::to_string(n) + "\n";
    testing::internal::CaptureStdout();
    w.Load(players + FlatSection() + BeginSection());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Initialize file team.conf\n");
    EXPECT_EQ(PlayerLabel, "");
    // Reading went on after the eleventh entry.
    EXPECT_EQ(TheFormationData[1].role[0], PR_Goalie);
    EXPECT_EQ(GetBeginPosition(), Vector(-1, -1));
}

TEST(FormationFileTest, FractureCountsFromNoneToTen)
{
    for (int fractures : {0, 10}) {
        FormationFileWorld w;
        w.Load(SectionWithPieces(fractures) + BeginSection());
        EXPECT_EQ(TheFormationData[0].count_x, fractures + 1);
        ASSERT_EQ(TheFormationData[0].x_pieces[10].size(), static_cast<size_t>(fractures + 1));
        EXPECT_FLOAT_EQ(TheFormationData[0].x_pieces[10].back().offset, static_cast<float>(fractures));
    }
    // The '=' may stand 100 characters on.
    FormationFileWorld w;
    std::string text = SectionWithPieces(0);
    text.replace(text.find(" fracture_x="), 12, std::string(99, ' ') + "=");
    w.Load(text + BeginSection());
    EXPECT_EQ(TheFormationData[0].count_x, 1);
}

TEST(FormationFileTest, BeginPositionsOutsideThePitchTableAreNeverRead)
{
    FormationFileWorld w(5);
    TraceCapture trace;
    EXPECT_EQ(GetBeginPosition(), Vector(0, 0));  // nothing loaded yet
    w.Load(FlatSection() + BeginSection());
    w.m.MyNumber = 12;
    EXPECT_EQ(GetBeginPosition(), Vector(0, 0));
    EXPECT_EQ(trace.Count("No begin position of player"), 2);
}

struct Fault {
    const char* name;
    std::string text;
    const char* report;
};

std::string WithLine(std::string section, const std::string& find, const std::string& replacement)
{
    const size_t at = section.find(find);
    return at == std::string::npos ? section : section.replace(at, find.size(), replacement);
}

std::string FirstLines(const std::string& text, int lines)
{
    size_t at = 0;
    for (int i = 0; i < lines && at != std::string::npos; ++i)
        at = text.find('\n', at + 1);
    return text.substr(0, at + 1);
}

using FormationFileDeathTest = ::testing::Test;

TEST_F(FormationFileDeathTest, EveryFaultEndsTheProcessWithWhatAndWhere)
{
    const std::string section = FlatSection();
    const std::string begin = BeginSection();
    const Fault faults[] = {
        {"fracture_x beyond 10", WithLine(section, "fracture_x= 0", "fracture_x= 11") + begin,
         "^Error in loading formation \\[433_offense\\]; wrong fracture_x:11\n$"},
        {"fracture_y below 0", WithLine(section, "fracture_y= 0", "fracture_y= -1") + begin,
         "^Error in loading formation \\[433_offense\\]; wrong fracture_y:-1\n$"},
        {"no '='", WithLine(section, "fracture_x= 0", "fracture_x 0") + begin,
         "no '=' before fracture_y in line 1\n"},
        {"'=' too far", WithLine(section, " fracture_x=", std::string(100, ' ') + "=") + begin,
         "no '=' before fracture_x in line 1\n"},
        {"count not a number", WithLine(section, "fracture_y= 0", "fracture_y= many") + begin,
         "\\[433_offense\\]; fracture_y is not a number in line 1\n"},
        {"header cut short", "[433 fracture_x= 0 fracture_y= 0", "\\[433\\]; end of file in the header in line 1\n"},
        {"uniform number 12", WithLine(section, "11 F R", "12 F R") + begin,
         "^Error player number 12\nError in loading formation \\[433_offense\\]\n$"},
        {"uniform number 0", WithLine(section, "1 G C", "0 G C") + begin, "^Error player number 0\n"},
        {"no uniform number", WithLine(section, "4 D R", "four D R") + begin,
         "\\[433_offense\\]; no player number in line 5\n"},
        {"same number twice", WithLine(section, "4 D R", "3 D R") + begin,
         "\\[433_offense\\]; player 3 again in line 5\n"},
        {"role letter", WithLine(section, "4 D R", "4 X R") + begin, "^Not right format of player role: X\n$"},
        {"side letter", WithLine(section, "4 D R", "4 D Q") + begin, "^Not right format of player side: Q\n$"},
        {"no role", "[433 fracture_x= 0 fracture_y= 0 ]\n7  \n", "\\[433\\]; no role of player 7 in line 2\n"},
        {"piece not a number", WithLine(section, "(-100,-4,0)", "(-100,four,0)") + begin,
         "\\[433_offense\\]; bad x piece 1 of player 4 in line 5\n"},
        {"piece cut short", WithLine(section, "(-100,4,0) -52.5 52.5", "(-100,4") + begin,
         "\\[433_offense\\]; bad y piece 1 of player 4 in line 5\n"},
        {"no max x", WithLine(section, "(-100,4,0) -52.5 52.5", "(-100,4,0) -52.5") + begin,
         "\\[433_offense\\]; bad x limits of player 4 in line 5\n"},
        {"end of file among player lines", FirstLines(section, 6),
         "\\[433_offense\\]; end of file after 5 player lines in line 7\n"},
        {"relation table cut short", FirstLines(section, 17),
         "\\[433_offense\\]; end of file at relation 51 of 100 in line 18\n"},
        {"relation not a number", WithLine(section, "\n0 1 2", "\n0 x 2") + begin,
         "\\[433_offense\\]; relation 2 of 100 is not a number in line 13\n"},
        {"no begin positions", section, "no \\[BeginPos\\]\n"},
        {"no begin sets", section + "[BeginPos]\n0\n", "^Error in loading \\[BeginPos\\]; wrong count:0 in line 24\n$"},
        {"begin count not a number", section + "[BeginPos]\none\n", "\\[BeginPos\\]; no count in line 24\n"},
        {"begin positions cut short", section + FirstLines(begin, 8),
         "\\[BeginPos\\]; end of file at player 7 of set 1 in line 31\n"},
        {"begin position not a number", section + WithLine(begin, "-3 -3", "-3 x"),
         "\\[BeginPos\\]; position of player 3 of set 1 is not a number in line 27\n"},
        {"players cut short", "[Players]\n1 a A\n2 b B\n", "\\[Players\\]; end of file after 2 entries in line 4\n"},
        {"players number not a number", "[Players]\n1 a A\nsix b B\n", "\\[Players\\]; no uniform number in line 3\n"},
        {"my label missing", "[Players]\n5 defender", "\\[Players\\]; no label of player 5 in line 2\n"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        FormationFileWorld w(5);
        EXPECT_EXIT(w.LoadInChild(fault.text), ::testing::ExitedWithCode(1), fault.report);
    }
}

TEST_F(FormationFileDeathTest, MissingFileIsNamed)
{
    FormationFileWorld w;
    w.UsePath(w.dir.File("none.conf"));
    EXPECT_EXIT(LoadFormationFile(), ::testing::ExitedWithCode(1),
                "^Not find file \"" + w.dir.File("none.conf") + "\" !!!\n$");
}

TEST(FormationFileTest, HeaderTokensMatchExactly)
{
    EXPECT_EQ(FormationTypeByName("[433"), 0);
    EXPECT_EQ(FormationTypeByName("[433_offense"), 1);
    EXPECT_EQ(FormationTypeByName("[523_defense"), 2);
    EXPECT_EQ(FormationTypeByName("[433_offensex"), -1);
    EXPECT_EQ(FormationTypeByName("433"), -1);
}

} // namespace
