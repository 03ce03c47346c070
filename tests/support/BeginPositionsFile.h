#ifndef QUORVANE_TESTS_BEGINPOSITIONSFILE_H
#define QUORVANE_TESTS_BEGINPOSITIONSFILE_H

#include <array>
#include <string>
#include <utility>

// The team's before-kick-off positions as the formation file gives them: the last set of its
// "[BeginPos]" section ("[BeginPos]", a count N, then N x 11 pairs "x y"), in the player's own
// frame (own goal at negative x).
class BeginPositionsFile {
public:
    // False, with a reason in Error(), when the file or the section cannot be read.
    bool Read(const std::string& path);
    const std::string& Error() const { return error; }
    // The position of uniform number unum (1..11).
    std::pair<double, double> Of(int unum) const { return positions.at(static_cast<size_t>(unum - 1)); }

private:
    std::string error;
    std::array<std::pair<double, double>, 11> positions{};
};

#endif
