// CProcessor: evaluation and the building operations.
#include "onball/CProcessor.h"

#include <algorithm>
#include <cmath>

int CProcessor::NeighbourToward(const CTerm& term, const double* point, int d) const
{
    // A point equal to the term's coordinate on this axis uses the lower link.
    return point[d] > term.coords[d] ? term.upper[d] : term.lower[d];
}

bool CProcessor::InCell(const double* point, int i) const
{
    const CTerm& term = terms[i];
    for (int d = 0; d < dims; ++d) {
        const int j = NeighbourToward(term, point, d);
        // A positive product means the point lies past the neighbour on the same side, outside the
        // segment. A side with no neighbour leaves the cell open that way.
        if (j >= 0 && (point[d] - terms[j].coords[d]) * (point[d] - term.coords[d]) > 0)
            return false;
    }
    return true;
}

double CProcessor::Membership(int i, const double* point) const
{
    // The cell test and the fall-off in one pass: any axis with the point
    // beyond its neighbour puts it outside.
    const CTerm& term = terms[i];
    double m = 1.0;
    for (int d = 0; d < dims; ++d) {
        const int j = NeighbourToward(term, point, d);
        if (j < 0)
            continue;
        const double here = term.coords[d];
        const double there = terms[j].coords[d];
        if ((point[d] - there) * (point[d] - here) > 0)
            return 0;
        // A replaced term may leave a neighbour at its own coordinate; the
        // point then stands on the term itself.
        const double factor = there != here ? (there - point[d]) / (there - here) : 1.0;
        m = std::min(m, factor);
    }
    return m;
}

double CProcessor::Evaluate(const double* point) const
{
    double weights = 0;
    double sum = 0;
    for (int i = 0; i < TermCount(); ++i) {
        const double m = Membership(i, point);
        weights += m;
        sum += m * terms[i].value;
    }
    // For example, values 2 and 6 at weights 0.75 and 0.25 give (1.5 + 1.5) / 1 = 3.
    return weights == 0 ? 0.0 : sum / weights;
}

int CProcessor::AddTerm(const double* point, double sampleValue)
{
    CTerm sample(dims, sampleValue, point);
    // Equality is decided by CTerm's operator==.
    const auto equal = std::find(terms.begin(), terms.end(), sample);
    if (equal != terms.end()) {
        const double k = equal->count;
        // The running mean. For example, value 4 after 3 samples plus a sample of 8 gives 3·4/4 +
        // 8/4 = 5.
        equal->value = k * equal->value / (k + 1) + sampleValue / (k + 1);
        equal->count += 1;
        return static_cast<int>(equal - terms.begin());
    }
    terms.push_back(sample);
    // Only a newly appended term is linked; merging leaves links as they are.
    LinkTerm(TermCount() - 1);
    return -1;
}

int CProcessor::ReplaceTerm(int i, const double* point, double sampleValue)
{
    if (i < 0 || i >= TermCount())
        return -2;
    CTerm sample(dims, sampleValue, point);
    for (int j = 0; j < TermCount(); ++j) {
        if (j != i && terms[j] == sample)
            return j;
    }
    // Links in other terms that name index i stay in place and now point at the new coordinates.
    terms[i] = sample;
    return -1;
}

namespace {

// The axis along which `to` lies farthest from `from` (the first on ties), or
// -1 when the two points are equal.
int LinkAxis(const CTerm& from, const CTerm& to, int dims)
{
    int axis = -1;
    double widest = 0;
    for (int d = 0; d < dims; ++d) {
        const double gap = std::fabs(to.coords[d] - from.coords[d]);
        if (gap > widest) {
            widest = gap;
            axis = d;
        }
    }
    return axis;
}

void LinkToward(CTerm& from, const CTerm& to, int toIndex, int dims)
{
    const int a = LinkAxis(from, to, dims);
    if (a < 0)
        return;
    // The link goes on the side toward `to` along the axis where they differ most.
    if (to.coords[a] - from.coords[a] > 0)
        from.upper[a] = toIndex;
    else
        from.lower[a] = toIndex;
}

}  // namespace

void CProcessor::LinkTerm(int k)
{
    if (k < 0 || k >= TermCount())
        return;
    // Links go both ways when each term lies in the other's cell. A later link on the same axis
    // and side overwrites an earlier one, so the result depends on index order.
    for (int i = 0; i < TermCount(); ++i) {
        if (i == k)
            continue;
        if (InCell(terms[k].coords.data(), i))
            LinkToward(terms[i], terms[k], k, dims);
        if (InCell(terms[i].coords.data(), k))
            LinkToward(terms[k], terms[i], i, dims);
    }
}

void CProcessor::LinkAll()
{
    for (int k = 0; k < TermCount(); ++k)
        LinkTerm(k);
}

void CProcessor::ResetLinks()
{
    for (CTerm& term : terms) {
        std::fill(term.upper.begin(), term.upper.end(), -1);
        std::fill(term.lower.begin(), term.lower.end(), -1);
    }
    // All links are cleared first, so the relinking starts from none.
    LinkAll();
}

int CProcessor::GetTerm(int i, double* point, double& sampleValue) const
{
    if (i < 0 || i >= TermCount())
        return 0;
    // The caller's buffer must hold dims doubles.
    std::copy(terms[i].coords.begin(), terms[i].coords.end(), point);
    sampleValue = terms[i].value;
    return 1;
}

void CProcessor::Reset(int n)
{
    // Only the terms and dims change.
    terms.clear();
    dims = n;
}
