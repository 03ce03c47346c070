#ifndef QUORVANE_ONBALL_CPROCESSOR_H
#define QUORVANE_ONBALL_CPROCESSOR_H

#include <istream>
#include <ostream>
#include <vector>

#include "onball/CTerm.h"

// An interpolating table over dims real inputs. Each term covers the cell
// reaching to its nearest neighbours along every axis, with a weight falling
// linearly from 1 at the term to 0 at the neighbour; the table answers the
// weighted mean of the values of the terms whose cells hold the point.
// The agent only loads and evaluates tables; the building operations are
// for the tools that make them. No two terms share their coordinates.
class CProcessor {
public:
    // A header claiming more terms than this is not a table of ours.
    static constexpr int kMaxTerms = 1 << 20;

    CProcessor() = default;
    explicit CProcessor(int n) : dims(n) {}
    virtual ~CProcessor() = default;

    CProcessor(const CProcessor&) = default;
    CProcessor& operator=(const CProcessor&) = default;

    int Dims() const { return dims; }
    int TermCount() const { return static_cast<int>(terms.size()); }
    const std::vector<CTerm>& Terms() const { return terms; }

    // The weighted mean at a point of dims coordinates; 0 when no cell holds it.
    double Evaluate(const double* point) const;
    // Whether the point lies within term i's cell; points on a term or on a
    // neighbour count as inside.
    bool InCell(const double* point, int i) const;
    // Term i's weight at the point, 0 outside its cell.
    double Membership(int i, const double* point) const;

    // A sample at the given coordinates: merged into an equal term (the
    // running mean of its samples), whose index is answered, or appended and
    // linked, answering -1.
    int AddTerm(const double* point, double sampleValue);
    // Overwrites term i with a new unlinked sample and answers -1; when
    // another term already has these coordinates, changes nothing and
    // answers that term's index. An index with no term answers -2.
    int ReplaceTerm(int i, const double* point, double sampleValue);
    void LinkTerm(int k);
    void LinkAll();
    void ResetLinks();
    // 1 with the term's coordinates and value; 0 for an index with no term.
    int GetTerm(int i, double* point, double& sampleValue) const;
    // Removes every term and sets the number of inputs.
    void Reset(int n);
    // Tables need no finishing step once built; answers 1.
    int Optimize() { return 1; }

    // Replaces the table with the one in the text: the term count and dims,
    // then per term its count, coordinates, value, upper and lower links.
    // Stops at the first read that fails; false, with the table left empty,
    // for a failed read, a count or dims out of range, or a link that names
    // no term or a term not beyond this one on its axis and side.
    bool LoadFromStream(std::istream& in);
    // The same text form; every term line ends with a space.
    void WriteToStream(std::ostream& out) const;
    // 1 when the file was written, 0 when it could not be.
    int Save(const char* path) const;
    // 1 when the file held a well-formed table, 0 when it could not be
    // opened or read.
    int Load(const char* path);

private:
    // The neighbour of term i on the point's side of axis d (-1 for none).
    int NeighbourToward(const CTerm& term, const double* point, int d) const;
    bool ValidLinks() const;

    int dims = 0;
    std::vector<CTerm> terms;
};

#endif
