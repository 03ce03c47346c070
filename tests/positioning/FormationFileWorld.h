#ifndef QUORVANE_TESTS_FORMATIONFILEWORLD_H
#define QUORVANE_TESTS_FORMATIONFILEWORLD_H

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "positioning/BeginPositions.h"
#include "positioning/FormationData.h"
#include "positioning/FormationFile.h"
#include "support/TeamObjects.h"
#include "support/TempDir.h"
#include "worldmodel/PerceivedWorldFixture.h"

// A world model and a temporary folder in which formation files are written and read.
struct FormationFileWorld : PerceivedWorld {
    TempDir dir;

    // The formation data is process-wide: every test that loads a file
    // leaves it, with the other team objects, as it was at start-up.
    explicit FormationFileWorld(int number = 5) : PerceivedWorld('l', number) { ResetTeamObjects(); }
    ~FormationFileWorld() { ResetTeamObjects(); }

    void UsePath(const std::string& path) { std::snprintf(m.formation_conf, sizeof(m.formation_conf), "%s", path.c_str()); }

    void Load(const std::string& text)
    {
        const std::string path = dir.File("formations.conf");
        std::ofstream(path, std::ios::binary) << text;
        UsePath(path);
        LoadFormationFile();
    }

    // For death tests: the loader's standard-output messages join its
    // standard-error ones, where the test sees them.
    void LoadInChild(const std::string& text)
    {
        std::fflush(stdout);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Load(text);
    }
};

// One player line: a single x piece and a single y piece (fracture counts 0).
inline std::string FlatPlayer(int n, const char* roleSide, float x, float y, float minX = -52.5f, float maxX = 52.5f)
{
    char line[160];
    std::snprintf(line, sizeof(line), "%d %s (-100,%g,0) (-100,%g,0) %g %g\n", n, roleSide, static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(minX), static_cast<double>(maxX));
    return line;
}

// 100 relation numbers: row r, column c holds 10 r + c, so rows and columns tell apart.
inline std::string RelationTable()
{
    std::string text;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            text += std::to_string(r * 10 + c) + (c == 9 ? "\n" : " ");
    }
    return text;
}

// A complete flat section: player n at (-n, n) with the given role letters.
inline std::string FlatSection(const char* header = "[433_offense")
{
    static const char* const roles[11] = {"G C", "S C", "D L", "D R", "D C", "M L", "M C", "M R", "F L", "F C", "F R"};
    std::string text = std::string(header) + " fracture_x= 0 fracture_y= 0 ]\n";
    for (int n = 1; n <= 11; ++n)
        text += FlatPlayer(n, roles[n - 1], static_cast<float>(-n), static_cast<float>(n));
    return text + RelationTable();
}

// The three formation sections a file must have, flat.
inline std::string AllSections()
{
    return FlatSection("[433") + FlatSection("[433_offense") + FlatSection("[523_defense");
}

// One set of begin positions: player n at (-n, -n).
inline std::string BeginSection()
{
    std::string text = "[BeginPos]\n1\n";
    for (int n = 1; n <= 11; ++n)
        text += std::to_string(-n) + " " + std::to_string(-n) + "\n";
    return text;
}

#endif
