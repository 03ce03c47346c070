#ifndef QUORVANE_POSITIONING_FORMATIONFILE_H
#define QUORVANE_POSITIONING_FORMATIONFILE_H

#include <string>

#include "positioning/FormationData.h"

class FormationFileReader;

// Reads the formation file named by the option formation_conf into the
// three formation types, the begin positions and my label. The file is the
// team's tactics: one that is missing or malformed ends the process with
// status 1 and a line saying what is wrong and where.
void LoadFormationFile();

// The header token of each formation section, by formation type.
struct FormationName {
    const char* token;
    int type;
};
extern const FormationName FormationNameTable[kFormationTypes];

// The formation type of a header token (exact match), -1 for none.
int FormationTypeByName(const std::string& token);

// Role and lane bits of a file letter; any other letter ends the process.
int ParsePlayerRole(char letter);
int ParsePlayerSide(char letter);

// One piece written as an opening character, threshold, separator, offset,
// separator, slope and closing character; false when any part is missing.
bool ReadFracturePoint(FormationFileReader& line, FracturePoint& point);

// Writes one line to standard error and ends the process with status 1.
[[noreturn]] void FormationFileFault(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
