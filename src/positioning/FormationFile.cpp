// The formation file's top level: its sections, the begin positions and the player labels.
#include "positioning/FormationFile.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "positioning/BeginPositions.h"
#include "positioning/FormationFileReader.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

const FormationName FormationNameTable[kFormationTypes] = {
    {"[433", 0},
    {"[433_offense", 1},
    {"[523_defense", 2},
};

namespace {

// How far the reader looks for the '=' before each fracture count.
constexpr int kMaxSkipToCount = 100;
constexpr int kMaxPlayerEntries = 11;

// "[Players]": my entry's second word is my label; the section ends there.
void ReadPlayerLabels(FormationFileReader& file)
{
    const int me = Mem->MyNumber;
    for (int entry = 0; entry < kMaxPlayerEntries; ++entry) {
        int n = 0;
        if (!file.ReadInt(n)) {
            if (file.AtEnd())
                FormationFileFault("Error in loading [Players]; end of file after %d entries in line %d", entry,
                                   file.Line());
            FormationFileFault("Error in loading [Players]; no uniform number in line %d", file.Line());
        }
        if (n != me) {
            file.SkipLine();
            continue;
        }
        std::string word;
        std::string label;
        if (!file.NextToken(word) || !file.NextToken(label))
            FormationFileFault("Error in loading [Players]; no label of player %d in line %d", n, file.Line());
        PlayerLabel = label;
        return;
    }
}

// "[BeginPos]": the count of sets, then x y pairs set by set; a later
// section replaces an earlier one.
void ReadBeginPositions(FormationFileReader& file)
{
    int count = 0;
    if (!file.ReadInt(count))
        FormationFileFault("Error in loading [BeginPos]; no count in line %d", file.Line());
    if (count < 1)
        FormationFileFault("Error in loading [BeginPos]; wrong count:%d in line %d", count, file.Line());
    BeginPositions table;
    table.count = count;
    // Read before storing, so that a count bigger than the section allocates nothing.
    for (int set = 0; set < count; ++set) {
        for (int n = 1; n <= BeginPositions::kPlayers; ++n) {
            Vector position;
            if (!file.ReadFloat(position.x) || !file.ReadFloat(position.y)) {
                if (file.AtEnd())
                    FormationFileFault("Error in loading [BeginPos]; end of file at player %d of set %d in line %d",
                                       n, set + 1, file.Line());
                FormationFileFault("Error in loading [BeginPos]; position of player %d of set %d is not a number "
                                   "in line %d",
                                   n, set + 1, file.Line());
            }
            table.positions.push_back(position);
        }
    }
    BeginPositionTable = std::move(table);
}

// A formation header: two fracture counts, each after an '=', and a closing token.
void ReadFormationSection(FormationFileReader& file, const std::string& header, int type)
{
    const char* name = header.c_str();
    int fracture_x = 0;
    if (!file.SkipPast('=', kMaxSkipToCount))
        FormationFileFault("Error in loading formation %s]; no '=' before fracture_x in line %d", name, file.Line());
    if (!file.ReadInt(fracture_x))
        FormationFileFault("Error in loading formation %s]; fracture_x is not a number in line %d", name,
                           file.Line());
    if (fracture_x < 0 || fracture_x > FormationData::kMaxFractures) {
        printf("Error in loading formation %s]; wrong fracture_x:%d\n", name, fracture_x);
        exit(1);
    }
    int fracture_y = 0;
    std::string closing;
    if (!file.SkipPast('=', kMaxSkipToCount))
        FormationFileFault("Error in loading formation %s]; no '=' before fracture_y in line %d", name, file.Line());
    if (!file.ReadInt(fracture_y))
        FormationFileFault("Error in loading formation %s]; fracture_y is not a number in line %d", name,
                           file.Line());
    if (!file.NextToken(closing))
        FormationFileFault("Error in loading formation %s]; end of file in the header in line %d", name, file.Line());
    if (fracture_y < 0 || fracture_y > FormationData::kMaxFractures) {
        printf("Error in loading formation %s]; wrong fracture_y:%d\n", name, fracture_y);
        exit(1);
    }
    if (!TheFormationData[type].Load(file, type, fracture_x, fracture_y)) {
        printf("Error in loading formation %s]\n", name);
        exit(1);
    }
}

} // namespace

void FormationFileFault(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
    fputc('\n', stderr);
    exit(1);
}

int FormationTypeByName(const std::string& token)
{
    for (const FormationName& entry : FormationNameTable) {
        if (token == entry.token)
            return entry.type;
    }
    return -1;
}

int ParsePlayerRole(char letter)
{
    switch (letter) {
    case 'G':
        return PR_Goalie;
    case 'S':
        return PR_Sweeper;
    case 'D':
        return PR_Defender;
    case 'M':
        return PR_Midfielder;
    case 'F':
        return PR_Forward;
    default:
        fprintf(stderr, "Not right format of player role: %c\n", letter);
        exit(1);
    }
}

int ParsePlayerSide(char letter)
{
    switch (letter) {
    case 'L':
        return PS_Left;
    case 'C':
        return PS_Centre;
    case 'R':
        return PS_Right;
    default:
        fprintf(stderr, "Not right format of player side: %c\n", letter);
        exit(1);
    }
}

bool ReadFracturePoint(FormationFileReader& line, FracturePoint& point)
{
    char mark = 0;
    return line.ReadChar(mark) && line.ReadFloat(point.threshold) && line.ReadChar(mark) &&
           line.ReadFloat(point.offset) && line.ReadChar(mark) && line.ReadFloat(point.slope) && line.ReadChar(mark);
}

void LoadFormationFile()
{
    if (Mem == nullptr) {
        MyError("LoadFormationFile: no world model");
        return;
    }
    const char* path = Mem->formation_conf;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fprintf(stderr, "Not find file \"%s\" !!!\n", path);
        exit(1);
    }
    std::ostringstream content;
    content << in.rdbuf();
    FormationFileReader file(content.str());

    bool beginPositionsRead = false;
    std::string token;
    while (file.NextToken(token)) {
        if (token[0] == '#') {
            file.SkipLine();
        } else if (token == "[Players]") {
            ReadPlayerLabels(file);
        } else if (token == "[BeginPos]") {
            ReadBeginPositions(file);
            beginPositionsRead = true;
        } else if (token == "[EndFile]") {
            break;
        } else {
            const int type = FormationTypeByName(token);
            if (type >= 0)
                ReadFormationSection(file, token, type);
        }
    }
    // Without them the players have nowhere to stand before kick-off.
    if (!beginPositionsRead)
        FormationFileFault("Error in loading formation file \"%s\"; no [BeginPos]", path);
    if (Mem->MyNumber == 1)
        printf("Initialize file team.conf\n");
}
