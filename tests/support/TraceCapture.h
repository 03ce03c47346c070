/*
 * Installs itself as the trace observer when made and clears the observer when destroyed; in
 * between, each traced text is copied with its level into a list that tests search by substring.
 */
#ifndef QUORVANE_TESTS_TRACECAPTURE_H
#define QUORVANE_TESTS_TRACECAPTURE_H

#include <string>
#include <vector>

#include "utility/MyError.h"

// Records every text that reaches the trace sink while it lives.
class TraceCapture {
public:
    struct Line {
        int level;
        std::string text;
    };

    TraceCapture() { SetTraceObserver(&TraceCapture::Record, this); }
    ~TraceCapture() { SetTraceObserver(nullptr, nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

    int Count(const std::string& fragment) const
    {
        int n = 0;
        for (const Line& line : lines)
            n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    bool Contains(const std::string& fragment) const { return Count(fragment) > 0; }

private:
    static void Record(int level, const char* text, void* self)
    {
        // self is the this pointer passed at registration, turned back into the capture.
        static_cast<TraceCapture*>(self)->lines.push_back({level, text});
    }

    std::vector<Line> lines;
};

#endif
