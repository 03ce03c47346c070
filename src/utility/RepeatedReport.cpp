/*
 * Keeps every live RepeatedReport in one intrusive list: the constructor pushes it and the
 * destructor unlinks it, so WriteCounts can reach them all at shutdown. Each Note counts first and
 * formats only occurrences up to inFull. Later ones bring count lines at powers of ten, and told
 * holds the count last written.
 */
#include "utility/RepeatedReport.h"

#include <cstdarg>

namespace {

// Every report, for the counts at shutdown; constant-initialised, so a report
// built during static initialisation finds it ready.
RepeatedReport* gReports = nullptr;

// Count lines at 10, 100, ... up to this, then only at shutdown.
constexpr long kLastTell = 1000000000L;

} // namespace

RepeatedReport::RepeatedReport(Stream stream, const char* what, int inFull)
    : stream(stream), what(what), inFull(inFull < 1 ? 1 : inFull), next(gReports)
{
    gReports = this;
}

RepeatedReport::~RepeatedReport()
{
    // Walks the links by their address, so the head and inner nodes unlink the same way.
    for (RepeatedReport** link = &gReports; *link != nullptr; link = &(*link)->next) {
        if (*link == this) {
            *link = next;
            return;
        }
    }
}

std::FILE* RepeatedReport::Target() const
{
    return stream == Stream::Out ? stdout : stderr;
}

bool RepeatedReport::CountOne()
{
    ++count;
    if (count <= inFull) {
        told = count;
        return true;
    }
    if (CountLineDue(count))
        WriteCountLine("so far");
    return false;
}

void RepeatedReport::Note(const char* format, ...)
{
    if (!CountOne())
        return;
    char line[kLongestLine + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    std::fprintf(Target(), "%s\n", line);
}

void RepeatedReport::Reset()
{
    count = 0;
    told = 0;
}

bool RepeatedReport::CountLineDue(long count)
{
    if (count < 10 || count > kLastTell)
        return false;
    // Strips trailing zeros: 1000 becomes 1 and is due, while 20 becomes 2 and is not.
    while (count % 10 == 0)
        count /= 10;
    return count == 1;
}

void RepeatedReport::WriteCountLine(const char* when)
{
    std::fprintf(Target(), "%s: %ld times %s\n", what, count, when);
    told = count;
}

void RepeatedReport::WriteCounts()
{
    for (RepeatedReport* r = gReports; r != nullptr; r = r->next) {
        // With inFull 1 and 15 notes, for example: one full line, a count line at 10, then "15
        // times in all" here.
        if (r->count > r->told)
            r->WriteCountLine("in all");
    }
}
