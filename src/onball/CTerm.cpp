/*
 * Builds terms and reads one term from a text form with one field per line. ReadNumberLine takes
 * one whole line of at most kMaxLineLength characters. It accepts the line only if it holds a
 * single number of the target type followed by nothing but whitespace. ReadLines first empties the
 * term, then fills a scratch term line by line, and copies it over itself only when every line
 * passed.
 */
#include "onball/CTerm.h"

#include <sstream>
#include <string>

namespace {

// The next line as exactly one number of type T.
template <typename T>
bool ReadNumberLine(std::istream& in, T& out)
{
    std::string line;
    // getline drops the line end, so a line of 255 characters is taken and one of 256 is refused.
    if (!std::getline(in, line) || line.size() > static_cast<size_t>(CTerm::kMaxLineLength))
        return false;
    std::istringstream text(line);
    if (!(text >> out))
        return false;
    // Whitespace after the number is skipped, so any other text fails: "3 4" fails, and "3.5" read
    // as int leaves ".5" and fails.
    text >> std::ws;
    return text.eof();
}

}  // namespace

CTerm::CTerm(int n) : dims(n), coords(n, 0.0), upper(n, -1), lower(n, -1) {}

CTerm::CTerm(int n, double sampleValue, const double* point)
    : count(1), dims(n), coords(point, point + n), value(sampleValue), upper(n, -1), lower(n, -1)
{
}

bool CTerm::operator==(const CTerm& other) const
{
    // Count, value and links are ignored, so two samples at the same point compare equal whatever
    // their values.
    return dims == other.dims && coords == other.coords;
}

bool CTerm::ReadLines(std::istream& in)
{
    *this = CTerm();
    int n = 0;
    if (!ReadNumberLine(in, n) || n < 1 || n > kMaxDims)
        return false;
    CTerm term(n);
    // Each later read is guarded by ok, so no line is consumed after the first failure.
    bool ok = ReadNumberLine(in, term.count);
    for (double& c : term.coords)
        ok = ok && ReadNumberLine(in, c);
    ok = ok && ReadNumberLine(in, term.value);
    for (int& link : term.upper)
        ok = ok && ReadNumberLine(in, link);
    for (int& link : term.lower)
        ok = ok && ReadNumberLine(in, link);
    // On failure the term stays as the empty default it was set to on entry.
    if (ok)
        *this = term;
    return ok;
}
