/*
 * Drives the three server-parameter parsers with random messages built from real parameter names,
 * junk names and values of many shapes, some cut short and some thousands of pairs long. Each
 * message is copied into a heap buffer of exactly its length plus terminator, so a read past the
 * end leaves the allocation where a memory checker can catch it. After 1500 rounds, string fields
 * in the server table must still end within their capacity. The player-type count must also lie
 * within 0..1000.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/OptionInfo.h"

namespace {

class ParamFuzz {
public:
    ParamFuzz(unsigned seed, OptionInfo& options) : random(seed)
    {
        // Names come from both tables and a few player-type fields, so many pairs hit a real
        // parameter.
        for (const OptionRecord& record : options.ServerParamTable())
            names.push_back(record.name);
        for (const OptionRecord& record : options.PlayerParamTable())
            names.push_back(record.name);
        const char* typeFields[] = {"id", "player_speed_max", "inertia_moment", "kick_rand", "effort_min"};
        names.insert(names.end(), std::begin(typeFields), std::end(typeFields));
    }

    std::string Value()
    {
        switch (Pick(6)) {
        case 0:
            // The cast can go negative and so can the remainder, giving small integers from -44 to
            // 34.
            return std::to_string(static_cast<int>(random()) % 40 - 5);
        case 1:
            // Gives values from about -1e6 up to about 3.29e6, printed with six decimals.
            return std::to_string(static_cast<double>(random()) / 1000.0 - 1e6);
        case 2:
            return std::string(Pick(600), static_cast<char>('a' + Pick(26)));
        case 3:
            return "";
        case 4:
            return "\"" + Bytes(Pick(20)) + "\"";
        default:
            return Bytes(Pick(12));
        }
    }

    std::string Message()
    {
        static const char* heads[] = {"(server_param ", "(player_param ", "(player_type ", "(x"};
        std::string message = heads[Pick(4)];
        // One message in twenty carries 3000 pairs, well beyond any real message.
        const int pairs = Pick(20) == 0 ? 3000 : Pick(40);
        for (int i = 0; i < pairs; ++i) {
            const std::string name = Pick(8) == 0 ? Bytes(Pick(100)) : names[Pick(static_cast<int>(names.size()))];
            // Each pair may lose its opening parenthesis, its separating space or its closing
            // parenthesis, so the pairs come out unbalanced.
            message += (Pick(6) == 0 ? "" : "(") + name + (Pick(6) == 0 ? "" : " ") + Value() +
                       (Pick(10) == 0 ? "" : ")");
        }
        message += ")";
        // A third of the messages are cut at a random point, anywhere from empty to whole.
        return message.substr(0, Pick(3) == 0 ? Pick(static_cast<int>(message.size()) + 1) : message.size());
    }

    int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

private:
    std::string Bytes(int n)
    {
        std::string bytes;
        for (int i = 0; i < n; ++i) {
            const char c = static_cast<char>(Pick(256));
            // A zero byte would end the string early, so it becomes '(' instead, which adds an
            // unbalanced group.
            bytes += c == '\0' ? '(' : c;
        }
        return bytes;
    }

    std::mt19937 random;
    std::vector<std::string> names;
};

TEST(ParamParserFuzz, RandomTruncatedAndOversizedMessages)
{
    OptionInfo options;
    ParamFuzz fuzz(4242, options);
    ::testing::internal::CaptureStdout();
    for (int round = 0; round < 1500; ++round) {
        const std::string message = fuzz.Message();
        // Exactly the message's bytes, so a read past its end is caught.
        std::unique_ptr<char[]> exact(new char[message.size() + 1]);
        std::memcpy(exact.get(), message.c_str(), message.size() + 1);
        switch (fuzz.Pick(3)) {
        case 0:
            options.ParseServerParamMessage(exact.get());
            break;
        case 1:
            options.ParsePlayerParamMessage(exact.get());
            break;
        default:
            options.Parse_Player_Type_message(exact.get());
            break;
        }
        // Asks for type records at -10..49, including indices outside any table, and ignores the
        // result.
        options.PlayerTypeRecord(fuzz.Pick(60) - 10);
    }
    ::testing::internal::GetCapturedStdout();

    for (const OptionRecord& record : options.ServerParamTable()) {
        if (record.target == nullptr || record.kind != OT_String)
            continue;
        const char* field = static_cast<const char*>(record.target);
        EXPECT_LT(strnlen(field, record.capacity), static_cast<size_t>(record.capacity)) << record.name;
    }
    const int count = options.PlayerTypeRecordCount();
    EXPECT_GE(count, 0);
    EXPECT_LE(count, 1000);
}

} // namespace
