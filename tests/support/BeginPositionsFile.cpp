/*
 * Reads a formation file as whitespace tokens, skipping '#' comments and stopping at "[EndFile]".
 * Each "[BeginPos]" section is read whole and its last 11 pairs kept, so a later section overrides
 * an earlier one. Positions change only when Read returns true; a failed Read leaves the previous
 * ones in place.
 */
#include "support/BeginPositionsFile.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

bool BeginPositionsFile::Read(const std::string& path)
{
    error.clear();
    std::ifstream in(path);
    if (!in) {
        error = "no formation file " + path;
        return false;
    }
    // Whitespace-separated tokens at top level; '#' starts a comment to the end of the line.
    std::vector<std::pair<double, double>> last;
    bool found = false;
    std::string token;
    while (in >> token) {
        if (token[0] == '#') {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            continue;
        }
        if (token == "[EndFile]")
            break;
        if (token != "[BeginPos]")
            continue;
        found = true;
        long sets = 0;
        // The count must lie in 1..1000. With 3, all 33 pairs are read and pairs 23 to 33 are
        // kept.
        if (!(in >> sets) || sets < 1 || sets > 1000) {
            error = path + ": [BeginPos] needs a count of at least 1";
            return false;
        }
        std::vector<std::pair<double, double>> all(static_cast<size_t>(sets) * 11);
        for (auto& p : all) {
            if (!(in >> p.first >> p.second)) {
                error = path + ": [BeginPos] announces " + std::to_string(sets) +
                        " sets of 11 positions but holds fewer";
                return false;
            }
        }
        last.assign(all.end() - 11, all.end());
    }
    if (!found) {
        error = path + " has no [BeginPos] section";
        return false;
    }
    // Reached only after at least one section was read in full.
    std::copy(last.begin(), last.end(), positions.begin());
    return true;
}
