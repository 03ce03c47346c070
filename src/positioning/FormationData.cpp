/*
 * Reads one formation section after its header. Load takes lines until it holds eleven distinct
 * player lines, each parsed and checked field by field by ReadPlayerLine, with ReadPieces checking
 * the shape, size and order of the pieces; it then reads a 10 by 10 relation table. Every check
 * reports through a LineCheck, which adds the section name and passes the line to
 * FormationFault::Note. The first fault ends the load with false and leaves whatever was already
 * stored in place.
 */
#include "positioning/FormationData.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "positioning/FormationFile.h"
#include "positioning/FormationFileReader.h"

// Replaced slot by slot by the formation file's loader, once the whole file has read without
// fault.
FormationData TheFormationData[kFormationTypes];
std::string PlayerLabel;

namespace {

// Homes are computed from these in float: beyond it a slope times the
// ball's x or an offset could make a home that is no number.
constexpr float kLargestPieceValue = 1000;

// What a player line states, before it is stored.
struct PlayerLine {
    int n = 0;
    int role = 0;
    int side = 0;
    std::vector<FracturePoint> x;
    std::vector<FracturePoint> y;
    float min_x = 0;
    float max_x = 0;
};

class LineCheck {
public:
    LineCheck(const char* section, int line, FormationFault& fault) : section(section), line(line), fault(fault) {}

    // The fault in this section's words; answers false.
    bool Fail(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char what[200];
        va_list args;
        va_start(args, format);
        std::vsnprintf(what, sizeof(what), format, args);
        va_end(args);
        // The section name is the header token, which has no closing bracket, so "[433" prints as
        // "formation [433]"; the detail is cut at 199 characters.
        return fault.Note(line, "Error in loading formation %s]; %s", section, what);
    }
    bool Fault(const std::string& what) { return fault.Note(line, "%s", what.c_str()); }

    const char* section;
    int line;
    FormationFault& fault;
};

bool ReadPieces(FormationFileReader& fields, std::vector<FracturePoint>& pieces, int count, const char* axis, int n,
                LineCheck& check)
{
    // Exactly count pieces, one per fracture plus one, replacing anything held before.
    pieces.assign(static_cast<size_t>(count), FracturePoint());
    for (int i = 0; i < count; ++i) {
        FracturePoint& piece = pieces[static_cast<size_t>(i)];
        if (!ReadFracturePoint(fields, piece))
            return check.Fail("%s piece %d of player %d is not written (threshold,offset,slope)", axis, i + 1, n);
        // Equal neighbouring thresholds pass the order check below; only a threshold lower than
        // the one before it fails.
        for (float value : {piece.threshold, piece.offset, piece.slope}) {
            // A value of 1000.5 in any of the three numbers fails the piece.
            if (std::fabs(value) > kLargestPieceValue)
                return check.Fail("%s piece %d of player %d: %g is beyond +-%g", axis, i + 1, n,
                                  static_cast<double>(value), static_cast<double>(kLargestPieceValue));
        }
        // The lookup takes the last piece whose threshold the ball has reached.
        if (i > 0 && piece.threshold < pieces[static_cast<size_t>(i - 1)].threshold)
            return check.Fail("%s pieces of player %d are not in ascending order of threshold", axis, n);
    }
    return true;
}

// One player line; false with the fault for anything that is not as the file's format has it.
bool ReadPlayerLine(const std::string& text, int count_x, int count_y, PlayerLine& player, LineCheck& check)
{
    FormationFileReader fields(text, check.line);
    if (!fields.ReadInt(player.n))
        return check.Fail("no player number");
    const int n = player.n;
    // Checked before the number indexes any per-player array; this message puts the number first
    // and the section after it.
    if (n < 1 || n > FormationData::kPlayers) {
        char what[120];
        std::snprintf(what, sizeof(what), "Error player number %d; Error in loading formation %s]", n, check.section);
        return check.Fault(what);
    }
    std::string letter;
    if (!fields.NextToken(letter))
        return check.Fail("no role of player %d", n);
    // A role token of more than one letter counts as unknown, so "GK" fails just as "X" does.
    player.role = letter.size() == 1 ? ParsePlayerRole(letter[0]) : 0;
    if (player.role == 0)
        return check.Fault("Not right format of player role: " + letter.substr(0, 20));
    if (!fields.NextToken(letter))
        return check.Fail("no side of player %d", n);
    player.side = letter.size() == 1 ? ParsePlayerSide(letter[0]) : 0;
    if (player.side == 0)
        return check.Fault("Not right format of player side: " + letter.substr(0, 20));
    // Only number 1 can be the server's goalie.
    if ((n == 1) != (player.role == PR_Goalie))
        return check.Fail(n == 1 ? "player %d must be the goalie (G)" : "player %d is G: only player 1 is the goalie",
                          n);

    // The counts come from the header, so each function has exactly fracture count + 1 pieces.
    if (!ReadPieces(fields, player.x, count_x, "x", n, check) ||
        !ReadPieces(fields, player.y, count_y, "y", n, check))
        return false;
    if (!fields.ReadFloat(player.min_x) || !fields.ReadFloat(player.max_x))
        return check.Fail("bad x limits of player %d", n);
    // Each limit must lie within ±52.5, and min may equal max.
    for (float limit : {player.min_x, player.max_x}) {
        if (std::fabs(limit) > FormationData::kHalfLength)
            return check.Fail("x limit %g of player %d is off the pitch", static_cast<double>(limit), n);
    }
    if (player.min_x > player.max_x)
        return check.Fail("min x %g of player %d is above his max x %g", static_cast<double>(player.min_x), n,
                          static_cast<double>(player.max_x));
    std::string rest;
    // Any token left after max x fails the line; only its first 20 characters are shown.
    if (fields.NextToken(rest))
        return check.Fail("\"%.20s\" after the x limits of player %d", rest.c_str(), n);
    return true;
}

} // namespace

// Keeps only the latest fault, overwriting both line and text, with the text cut at 259
// characters.
bool FormationFault::Note(int at, const char* format, ...)
{
    char text[260];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    line = at;
    what = text;
    return false;
}

bool FormationData::Load(FormationFileReader& file, int type, int fracture_x, int fracture_y, FormationFault& fault)
{
    // An out-of-range type still loads, with "[?" in its messages.
    const char* name = type >= 0 && type < kFormationTypes ? FormationNameTable[type].token : "[?";
    formation_type = type;
    // For example, fracture_x 2 gives three x pieces.
    count_x = fracture_x + 1;
    count_y = fracture_y + 1;

    bool seen[kPlayers] = {};
    int taken = 0;
    std::string text;
    while (taken < kPlayers) {
        LineCheck check(name, file.Line(), fault);
        if (!file.ReadLine(text))
            return check.Fail("end of file after %d player lines", taken);
        // Lines shorter than two characters and comment lines do not count towards the eleven.
        if (text.size() < 2 || text[0] == '#')
            continue;
        PlayerLine player;
        if (!ReadPlayerLine(text, count_x, count_y, player, check))
            return false;
        const int k = player.n - 1;
        // A second line for one number would leave another without pieces.
        if (seen[k])
            return check.Fail("player %d again", player.n);
        // Each of the eleven numbers is allowed once, so leaving the loop means every player has a
        // line.
        seen[k] = true;
        role[k] = player.role;
        side[k] = player.side;
        x_pieces[k] = std::move(player.x);
        y_pieces[k] = std::move(player.y);
        min_x[k] = player.min_x;
        max_x[k] = player.max_x;
        ++taken;
    }

    for (int r = 0; r < kRelations; ++r) {
        for (int c = 0; c < kRelations; ++c) {
            if (file.ReadInt(relation[r][c]))
                continue;
            LineCheck check(name, file.Line(), fault);
            // Numbered from 1 for the message: row 2, column 3 is relation 24.
            const int index = r * kRelations + c + 1;
            if (file.AtEnd())
                return check.Fail("end of file at relation %d of %d", index, kRelations * kRelations);
            return check.Fail("relation %d of %d is not a number", index, kRelations * kRelations);
        }
    }
    return true;
}
