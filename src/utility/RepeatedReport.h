#ifndef QUORVANE_UTILITY_REPEATEDREPORT_H
#define QUORVANE_UTILITY_REPEATEDREPORT_H

#include <cstdio>

// A report that outside input can bring on every cycle, or many times in one
// message. Its first occurrences (one, or `inFull`) are written in full;
// later ones are only counted, and the count is written when it reaches 10,
// 100, 1000, ... and, for what no count line has told yet, once more at
// shutdown (WriteCounts). Nothing is formatted for an occurrence that is
// only counted.
class RepeatedReport {
public:
    enum class Stream { Out, Err };

    // `what` names the report on its count lines; it must outlive the report
    // (a literal). Reports are meant to live for the whole process.
    RepeatedReport(Stream stream, const char* what, int inFull = 1);
    ~RepeatedReport();
    RepeatedReport(const RepeatedReport&) = delete;
    RepeatedReport& operator=(const RepeatedReport&) = delete;

    // One occurrence; one written in full is the formatted line, cut to
    // kLongestLine characters.
    void Note(const char* format, ...) __attribute__((format(printf, 2, 3)));

    long Count() const { return count; }
    // Starts over, as if nothing had been reported (for tests).
    void Reset();

    // Every report with occurrences that no line has told of writes its count.
    static void WriteCounts();
    // Whether a count line is due at this count (10, 100, 1000, ...), for
    // reports kept elsewhere than the standard streams.
    static bool CountLineDue(long count);

    static constexpr int kLongestLine = 200;

private:
    std::FILE* Target() const;
    // Counts one; true when it is to be written in full.
    bool CountOne();
    void WriteCountLine(const char* when);

    Stream stream;
    const char* what;
    long inFull;
    long count = 0;
    long told = 0;  // occurrences already told of by a line
    RepeatedReport* next = nullptr;
};

#endif
