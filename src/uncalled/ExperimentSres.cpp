// Experiments: the position trials, moving to random points of our half and recording how far off the estimate lies, into "sres.out".
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "uncalled/Experiments.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "utility/NumericUtils.h"
#include "worldmodel/ViewMode.h"

namespace {

// A trial's point lies at least this far from where I stand.
constexpr float kLeastMove = 4;

// The file named by the path, opened for appending; one line on standard
// error when it cannot be.
std::FILE* OpenSres(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr)
        std::fprintf(stderr, "SresExperiment: cannot write %s (%s); the trials are not recorded\n", path.c_str(),
                     std::strerror(errno));
    return file;
}

void WriteSummaryAtExit()
{
    WriteSresSummary(TheExperimentState);
}

Vector RandomPointOfOurHalf(const Vector& from)
{
    for (;;) {
        const Vector p(range_random(-52.5f, 0), range_random(-34, 34));
        if (Vector::Distance(p, from) >= kLeastMove)
            return p;
    }
}

} // namespace

void SresExperiment()
{
    Memory& m = *Mem;
    ExperimentState& s = TheExperimentState;
    if (s.sresRefused)
        return;
    if (!s.sresSummaryRegistered) {
        // The first trial says where its file goes, or refuses the path.
        std::FILE* file = OpenSres(s.sresPath);
        if (file == nullptr) {
            s.sresRefused = true;
            return;
        }
        std::fclose(file);
        char where[PATH_MAX];
        std::printf("SresExperiment: writing the trials to %s\n",
                    realpath(s.sresPath.c_str(), where) != nullptr ? where : s.sresPath.c_str());
        std::atexit(WriteSummaryAtExit);
        s.sresSummaryRegistered = true;
    }

    if (!s.sresMoved) {
        s.sresTarget = RandomPointOfOurHalf(m.MyPos());
        m.move(s.sresTarget.x, s.sresTarget.y);
        s.sresMoved = true;
        return;
    }
    // Looked after the move: compare the estimate with the point.
    if (m.LastSightTime != m.CurrentTime) {
        m.change_view_width(VW_Wide);
        const Vector look = m.MyPos() + VectorFromPolar(10, range_random(-180, 180));
        face_only_neck_to_point(look.x, look.y);
        return;
    }
    const ExperimentState::Trial trial{s.sresTarget, m.MyPos() - s.sresTarget};
    s.sresTrials.push_back(trial);
    s.sresMoved = false;
    std::FILE* file = OpenSres(s.sresPath);
    if (file == nullptr) {
        s.sresRefused = true;
        return;
    }
    const int i = static_cast<int>(s.sresTrials.size()) - 1;
    std::fprintf(file, "%d %.2f %.2f %.3f %.3f\n", i, AsDouble(trial.target.x), AsDouble(trial.target.y),
                 AsDouble(trial.difference.x), AsDouble(trial.difference.y));
    std::fclose(file);
    m.DebugLog(10, "Write line at i=%d", i);
}

bool WriteSresSummary(const ExperimentState& state)
{
    if (state.sresTrials.empty() || state.sresRefused)
        return true;
    std::FILE* file = OpenSres(state.sresPath);
    if (file == nullptr)
        return false;
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    for (const ExperimentState::Trial& t : state.sresTrials) {
        const double d[3] = {t.difference.x, t.difference.y, t.difference.Length()};
        for (int k = 0; k < 3; ++k) {
            sum[k] += d[k];
            squares[k] += d[k] * d[k];
        }
    }
    const double n = static_cast<double>(state.sresTrials.size());
    double mean[3];
    double deviation[3];
    for (int k = 0; k < 3; ++k) {
        mean[k] = sum[k] / n;
        deviation[k] = std::sqrt(std::fmax(0.0, squares[k] / n - mean[k] * mean[k]));
    }
    std::fprintf(file, "----------------------------------------\n");
    std::fprintf(file, "Mean: %.3f %.3f %.3f\n", mean[0], mean[1], mean[2]);
    std::fprintf(file, "Div: %.3f %.3f %.3f\n", deviation[0], deviation[1], deviation[2]);
    std::fprintf(file, "----------------------------------------\n");
    std::fclose(file);
    return true;
}
