#ifndef QUORVANE_TESTS_RECORDEDTRACE_H
#define QUORVANE_TESTS_RECORDEDTRACE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ReplayDriver.h"

// The datagrams a real server sent to one player, in the order it sent them;
// the init reply is left out when the test starts after the handshake.
inline std::vector<std::string> ServerMessages(const std::string& file, bool withInitReply = true)
{
    std::vector<TraceLine> lines;
    std::string error;
    EXPECT_TRUE(ReadTrace(std::string(QV_TEST_DATA) + "/server-traces/" + file, lines, error)) << error;
    std::vector<std::string> messages;
    for (const TraceLine& line : lines) {
        if (line.direction != '<' || (!withInitReply && line.text.rfind("(init", 0) == 0))
            continue;
        messages.push_back(line.text);
    }
    return messages;
}

#endif
