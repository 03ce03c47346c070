#ifndef QUORVANE_POSITIONING_FORMATIONFILE_H
#define QUORVANE_POSITIONING_FORMATIONFILE_H

#include <string>

#include "positioning/BeginPositions.h"
#include "positioning/FormationData.h"

class FormationFileReader;

// Everything a formation file gives one player.
struct FormationFileContent {
    FormationData data[kFormationTypes];
    BeginPositions begin;
    std::string label;
};

// Reads the text of a formation file as the player with uniform number `me`
// reads it (only his "[Players]" entry is his). True when it is sound; else
// false with the first fault: an unknown section, a missing one, a value
// that is no number or lies off the pitch, a piece not written
// "(threshold,offset,slope)", player 1 not the goalie, and so on.
bool ReadFormationText(const std::string& text, int me, FormationFileContent& content, FormationFault& fault);

// The same for the file at `path`; answers "" or the fault as one line that
// names the file and the line ("PATH:LINE: what is wrong").
std::string ReadFormationFile(const char* path, int me, FormationFileContent& content);

// Before the player connects: the file read as each of the eleven would
// read it; answers the first fault as one line, or "".
std::string CheckFormationFile(const char* path);

// Reads the formation file named by the option formation_conf into the
// three formation types, the begin positions and my label. The file is the
// team's tactics: one that is missing or malformed ends the process with
// status 1 and its fault on standard error.
void LoadFormationFile();

// The header token of each formation section, by formation type.
struct FormationName {
    const char* token;
    int type;
};
extern const FormationName FormationNameTable[kFormationTypes];

// The formation type of a header token (exact match), -1 for none.
int FormationTypeByName(const std::string& token);

// Role and lane bits of a file letter; 0 for any other letter.
int ParsePlayerRole(char letter);
int ParsePlayerSide(char letter);

// One piece written "(threshold,offset,slope)", white space allowed between
// the parts; false when any part is missing or another mark stands there.
bool ReadFracturePoint(FormationFileReader& line, FracturePoint& point);

#endif
