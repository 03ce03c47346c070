#ifndef QUORVANE_POSITIONING_FORMATIONDATA_H
#define QUORVANE_POSITIONING_FORMATIONDATA_H

#include <string>
#include <vector>

#include "skills/PlayerRoles.h"

class FormationFileReader;

// What is wrong in a formation file, and on which line.
struct FormationFault {
    int line = 0;
    std::string what;

    // Notes the fault at that line, formatted, and answers false, so that a
    // reader's check reads `return fault.Note(...)`.
    bool Note(int at, const char* format, ...) __attribute__((format(printf, 3, 4)));
};

// One linear piece of a home function: from a ball x at or above the
// threshold, the value is offset + slope * (ball coordinate).
struct FracturePoint {
    float threshold = 0;
    float offset = 0;
    float slope = 0;
};

// One formation type as the formation file gives it: per uniform number the
// role, the lane, the home functions and the band of allowed x.
class FormationData {
public:
    static constexpr int kPlayers = 11;
    // Field players 2..11 in the relation table.
    static constexpr int kRelations = 10;
    // 0..10 fractures per function, so at most 11 pieces.
    static constexpr int kMaxFractures = 10;
    // The pitch the file's positions and x limits lie on, metres from its centre.
    static constexpr float kHalfLength = 52.5f;
    static constexpr float kHalfWidth = 34;

    FormationData() = default;
    virtual ~FormationData() = default;

    // The player lines and the relation table of one section, after its
    // header. Anything not as the format has it (a bad uniform number, role
    // or lane, a piece not written "(threshold,offset,slope)", numbers off
    // the pitch, player 1 not the goalie) answers false with the fault.
    bool Load(FormationFileReader& file, int type, int fracture_x, int fracture_y, FormationFault& fault);

    // The pieces of player k (0..10); empty until his line was read.
    std::vector<FracturePoint> x_pieces[kPlayers];
    std::vector<FracturePoint> y_pieces[kPlayers];
    int count_x = 0;
    int count_y = 0;
    float max_x[kPlayers] = {};
    float min_x[kPlayers] = {};
    int role[kPlayers] = {};
    int side[kPlayers] = {};
    int formation_type = -1;
    // Row r, column c: uniform numbers r + 2 and c + 2.
    int relation[kRelations][kRelations] = {};
};

// Formation types, the index into TheFormationData.
constexpr int kFormationTypes = 3;
extern FormationData TheFormationData[kFormationTypes];

// The label word of my entry in the file's "[Players]"; empty until read.
extern std::string PlayerLabel;

#endif
