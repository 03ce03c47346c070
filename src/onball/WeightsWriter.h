#ifndef QUORVANE_ONBALL_WEIGHTSWRITER_H
#define QUORVANE_ONBALL_WEIGHTSWRITER_H

#include <ostream>
#include <string>
#include <vector>

#include "onball/CProcessor.h"
#include "onball/KickPastModel.h"

// Builds a family of kick tables from the model and writes them as a
// weights file. The samples form a grid over (along, off), along the line
// up to a little past the longest kick of the length class and across it up
// to 15 m, where the chance has mostly settled; beyond the grid a table
// keeps its edge values. On the grid's span a table stays within 0.07 of the
// model (0.01 on average); a few hundred terms keep a lookup cheap.
class WeightsWriter {
public:
    static std::vector<double> AlongSamples(int lengthClass);
    static std::vector<double> OffSamples();

    // One table, sampled with AddTerm and linked with LinkAll.
    static CProcessor BuildTable(const KickPastModel& model, int speedClass, int lengthClass);
    // A whole weights file: the comment lines, then every class's table
    // after "[Network] speed-key length-key", then "[EndFile]".
    static void Write(std::ostream& out, const KickPastModel& model, const std::vector<std::string>& comments);
};

#endif
