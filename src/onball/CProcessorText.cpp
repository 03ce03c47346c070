// CProcessor: the text form, read and written.
#include <fstream>

#include "onball/CProcessor.h"

bool CProcessor::LoadFromStream(std::istream& in)
{
    int count = 0;
    int n = 0;
    // The header holds the term count and then the number of axes. A negative count or one over
    // kMaxTerms is rejected, and so is an axis count outside 1..CTerm::kMaxDims. For example, "3
    // 2" announces three terms of two coordinates. Every failure path clears terms, so a failed
    // load leaves an empty table.
    if (!(in >> count >> n) || count < 0 || count > kMaxTerms || n < 1 || n > CTerm::kMaxDims) {
        terms.clear();
        return false;
    }
    // Reset runs only after the header is accepted; a rejected header clears the terms without
    // calling it.
    Reset(n);
    // Terms are appended as they are read: a count that the text does not
    // back with terms never reserves memory.
    for (int i = 0; i < count; ++i) {
        // CTerm(n) sizes coords, upper and lower to n, so each loop below reads exactly n numbers.
        // Fields are separated by whitespace, so line breaks inside a term do not matter.
        CTerm term(n);
        in >> term.count;
        for (double& c : term.coords)
            in >> c;
        in >> term.value;
        for (int& link : term.upper)
            in >> link;
        for (int& link : term.lower)
            in >> link;
        // The stream is checked once, after all fields of a term. A term cut short is never
        // appended, and the whole table is dropped.
        if (!in) {
            terms.clear();
            return false;
        }
        terms.push_back(term);
    }
    // Links are checked only after every term is in, because a link may name a later term.
    if (!ValidLinks()) {
        terms.clear();
        return false;
    }
    return true;
}

bool CProcessor::ValidLinks() const
{
    const int count = TermCount();
    for (const CTerm& term : terms) {
        for (int d = 0; d < dims; ++d) {
            const int up = term.upper[d];
            const int down = term.lower[d];
            // A link is -1 for none or an index in 0..count-1. With three terms, 3 and -2 both
            // fail.
            if (up < -1 || up >= count || down < -1 || down >= count)
                return false;
            // A neighbour lies strictly beyond the term on its own side.
            if (up >= 0 && !(terms[up].coords[d] > term.coords[d]))
                return false;
            // The negated comparison also fails when a coordinate is NaN. Example: a term at x 1
            // whose upper link is at x 1 fails, but one at x 3 passes.
            if (down >= 0 && !(terms[down].coords[d] < term.coords[d]))
                return false;
        }
    }
    return true;
}

void CProcessor::WriteToStream(std::ostream& out) const
{
    // Writes the same layout LoadFromStream reads: the header, then one term per line with a
    // trailing space.
    out << TermCount() << ' ' << dims << '\n';
    for (const CTerm& term : terms) {
        out << term.count << ' ';
        for (double c : term.coords)
            out << c << ' ';
        out << term.value << ' ';
        for (int link : term.upper)
            out << link << ' ';
        for (int link : term.lower)
            out << link << ' ';
        out << '\n';
    }
}

int CProcessor::Save(const char* path) const
{
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out)
        return 0;
    WriteToStream(out);
    out.close();
    // The stream is tested after close, so a failure while flushing still returns 0.
    return out ? 1 : 0;
}

int CProcessor::Load(const char* path)
{
    std::ifstream in(path);
    if (!in)
        return 0;
    // Returns 0 both for a file that cannot be opened and for content LoadFromStream rejects.
    return LoadFromStream(in) ? 1 : 0;
}
