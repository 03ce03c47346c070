#include "onball/WeightsWriter.h"

#include <algorithm>

#include "onball/KickTables.h"

std::vector<double> WeightsWriter::AlongSamples(int lengthClass)
{
    // A little past the longest kick of the class (13 and 17 m for the first
    // two, long passes for the last); beyond, a table keeps its edge values.
    static constexpr double kFarthest[KickTables::kLengthClasses] = {16, 22, 32};
    const double length = KickTables::LengthKey(lengthClass);
    // Every metre near the kick point and around the kick's length, where
    // the chance turns fastest; every 2 m elsewhere.
    std::vector<double> along = {0, 1, 2, 3, 4, length - 1, length, length + 1};
    for (double x = 6; x <= kFarthest[lengthClass]; x += 2)
        along.push_back(x);
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end()), along.end());
    return along;
}

std::vector<double> WeightsWriter::OffSamples()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13.5, 15};
}

CProcessor WeightsWriter::BuildTable(const KickPastModel& model, int speedClass, int lengthClass)
{
    const double speed = KickTables::ClassSpeed(speedClass);
    const double length = KickTables::LengthKey(lengthClass);
    CProcessor table(2);
    for (double along : AlongSamples(lengthClass)) {
        for (double off : OffSamples()) {
            const double point[2] = {along, off};
            table.AddTerm(point, model.Probability(speed, length, along, off));
        }
    }
    table.LinkAll();
    return table;
}

void WeightsWriter::Write(std::ostream& out, const KickPastModel& model, const std::vector<std::string>& comments)
{
    for (const std::string& line : comments)
        out << "# " << line << '\n';
    for (int s = 0; s < KickTables::kSpeedClasses; ++s) {
        for (int l = 0; l < KickTables::kLengthClasses; ++l) {
            out << "[Network] " << KickTables::ClassSpeed(s) << ' ' << KickTables::LengthKey(l) << '\n';
            BuildTable(model, s, l).WriteToStream(out);
        }
    }
    out << "[EndFile]\n";
}
