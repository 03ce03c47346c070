#ifndef QUORVANE_ONBALL_CTERM_H
#define QUORVANE_ONBALL_CTERM_H

#include <istream>
#include <vector>

// One sample point of an interpolation table: n coordinates, a value, and
// per axis the index of the neighbouring term above and below (-1 for none).
class CTerm {
public:
    // Longest line the line reader takes, without its line end.
    static constexpr int kMaxLineLength = 255;
    // Most coordinates a term read from text may have.
    static constexpr int kMaxDims = 16;

    CTerm() = default;
    // Arrays of n, count 0, value 0, links -1.
    explicit CTerm(int n);
    // A new sample: count 1, every link -1.
    CTerm(int n, double sampleValue, const double* point);
    virtual ~CTerm() = default;

    CTerm(const CTerm&) = default;
    CTerm& operator=(const CTerm&) = default;

    // Same number of coordinates, each exactly equal; nothing else counts.
    bool operator==(const CTerm& other) const;
    bool operator!=(const CTerm& other) const { return !(*this == other); }

    // Reads one term written one field per line: dims, count, the dims
    // coordinates, the value, the dims upper links, the dims lower links.
    // False, with the term left empty, at a line that is missing, longer
    // than kMaxLineLength, or not one number; or for dims outside
    // 1..kMaxDims.
    bool ReadLines(std::istream& in);

    int count = 0;
    int dims = 0;
    std::vector<double> coords;
    double value = 0;
    std::vector<int> upper;
    std::vector<int> lower;
};

#endif
