#include "positioning/FormationData.h"

#include <cstdio>

#include "positioning/FormationFile.h"
#include "positioning/FormationFileReader.h"

FormationData TheFormationData[kFormationTypes];
std::string PlayerLabel;

bool FormationData::Load(FormationFileReader& file, int type, int fracture_x, int fracture_y)
{
    const char* name = type >= 0 && type < kFormationTypes ? FormationNameTable[type].token : "[?";
    formation_type = type;
    count_x = fracture_x + 1;
    count_y = fracture_y + 1;

    bool seen[kPlayers] = {};
    int taken = 0;
    std::string text;
    while (taken < kPlayers) {
        const int lineNumber = file.Line();
        if (!file.ReadLine(text))
            FormationFileFault("Error in loading formation %s]; end of file after %d player lines in line %d", name,
                               taken, lineNumber);
        if (text.size() < 2 || text[0] == '#')
            continue;
        FormationFileReader fields(text, lineNumber);
        int n = 0;
        if (!fields.ReadInt(n))
            FormationFileFault("Error in loading formation %s]; no player number in line %d", name, lineNumber);
        if (n < 1 || n > kPlayers) {
            printf("Error player number %d\n", n);
            return false;
        }
        const int k = n - 1;
        // A second line for one number would leave another without pieces.
        if (seen[k])
            FormationFileFault("Error in loading formation %s]; player %d again in line %d", name, n, lineNumber);
        seen[k] = true;

        char letter = 0;
        if (!fields.ReadChar(letter))
            FormationFileFault("Error in loading formation %s]; no role of player %d in line %d", name, n,
                               lineNumber);
        role[k] = ParsePlayerRole(letter);
        if (!fields.ReadChar(letter))
            FormationFileFault("Error in loading formation %s]; no side of player %d in line %d", name, n,
                               lineNumber);
        side[k] = ParsePlayerSide(letter);

        x_pieces[k].assign(static_cast<size_t>(count_x), FracturePoint());
        y_pieces[k].assign(static_cast<size_t>(count_y), FracturePoint());
        for (int i = 0; i < count_x; ++i) {
            if (!ReadFracturePoint(fields, x_pieces[k][static_cast<size_t>(i)]))
                FormationFileFault("Error in loading formation %s]; bad x piece %d of player %d in line %d", name,
                                   i + 1, n, lineNumber);
        }
        for (int i = 0; i < count_y; ++i) {
            if (!ReadFracturePoint(fields, y_pieces[k][static_cast<size_t>(i)]))
                FormationFileFault("Error in loading formation %s]; bad y piece %d of player %d in line %d", name,
                                   i + 1, n, lineNumber);
        }
        if (!fields.ReadFloat(min_x[k]) || !fields.ReadFloat(max_x[k]))
            FormationFileFault("Error in loading formation %s]; bad x limits of player %d in line %d", name, n,
                               lineNumber);
        ++taken;
    }

    for (int r = 0; r < kRelations; ++r) {
        for (int c = 0; c < kRelations; ++c) {
            if (file.ReadInt(relation[r][c]))
                continue;
            const int index = r * kRelations + c + 1;
            if (file.AtEnd())
                FormationFileFault("Error in loading formation %s]; end of file at relation %d of %d in line %d",
                                   name, index, kRelations * kRelations, file.Line());
            FormationFileFault("Error in loading formation %s]; relation %d of %d is not a number in line %d", name,
                               index, kRelations * kRelations, file.Line());
        }
    }
    return true;
}
