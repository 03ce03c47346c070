/*
 * Feeds the option reader random, noisy and truncated input, both as argument text and as option
 * files, and then checks only that every string field still ends within its capacity. OptionFuzz
 * draws from a seeded Mersenne Twister, so each run replays the same input. That input mixes known
 * option words, signed 32-bit numbers, long runs of one letter and raw bytes. Standard error is
 * captured so that the reader's complaints stay out of the test log.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "config/OptionInfo.h"

namespace {

// Every string field must stay terminated inside its capacity.
void ExpectStringsTerminated(OptionInfo& options)
{
    const std::vector<OptionRecord> table = options.OptionTable();
    for (const OptionRecord& record : table) {
        if (record.target != nullptr && record.kind == OT_String) {
            const char* field = static_cast<const char*>(record.target);
            // strnlen bounded by the capacity returns the capacity itself when no terminator lies
            // inside, so the strict less-than fails exactly for an unterminated field.
            EXPECT_LT(strnlen(field, record.capacity), static_cast<size_t>(record.capacity)) << record.name;
        }
    }
}

class OptionFuzz {
public:
    explicit OptionFuzz(unsigned seed) : random(seed) {}

    // Words that the reader knows mixed with noise of every length.
    std::string Word()
    {
        static const char* known[] = {"-team_name", "-goalie", "-port", "-version", "-host", "-file",
                                      "-half_time", "-simulator_step", "-text_log_dir", "+tree_stem",
                                      "on", "off", "-", "", "#", ":"};
        switch (Pick(4)) {
        case 0:
            return known[Pick(sizeof(known) / sizeof(known[0]))];
        case 1:
            // The generator yields 0..4294967295; subtracting 2^31 spreads the result over
            // -2147483648..2147483647, so overflowing and negative numbers reach integer options.
            return std::to_string(static_cast<long long>(random()) - 2147483648LL);
        case 2:
            // Up to 399 copies of one letter, longer than the largest string capacity (256) seen
            // in the option tables.
            return std::string(Pick(400), static_cast<char>('a' + Pick(26)));
        default:
            return Bytes(Pick(30));
        }
    }

    std::string Text(int words)
    {
        std::string text;
        for (int i = 0; i < words; ++i)
            text += Word() + (Pick(3) == 0 ? "\t" : " ");
        return text;
    }

    std::string Bytes(int n)
    {
        std::string bytes;
        for (int i = 0; i < n; ++i) {
            char c = static_cast<char>(Pick(256));
            // A zero byte would end the C string handed to the reader early and hide everything
            // after it, so it becomes a space.
            bytes += c == '\0' ? ' ' : c;
        }
        return bytes;
    }

    std::string FileContent()
    {
        static const char* names[] = {"team_name", "goalie", "port", "version", "host", "landmark_file",
                                      "half_time", "#", ":", "tree_stem"};
        std::string content;
        const int lines = Pick(40);
        for (int i = 0; i < lines; ++i) {
            if (Pick(3) == 0)
                content += Bytes(Pick(300));
            else
                content += std::string(names[Pick(10)]) + (Pick(2) ? ":" : " ") + Word();
            content += Pick(5) == 0 ? "" : "\n";
        }
        // A cut ending: the file may stop anywhere.
        return content.substr(0, Pick(static_cast<int>(content.size()) + 1));
    }

    // Returns 0..n-1, and returns 0 for n of zero or less, so an empty range never reaches the
    // modulo.
    int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

private:
    std::mt19937 random;
};

TEST(OptionReaderFuzz, RandomAndTruncatedTexts)
{
    OptionFuzz fuzz(12345);
    OptionInfo options;
    ::testing::internal::CaptureStderr();
    for (int round = 0; round < 400; ++round) {
        const std::string text = fuzz.Text(fuzz.Pick(150));
        // Cuts the text at a random point, which can split a word or leave an option without its
        // value.
        options.GetOptionsFromString(text.substr(0, fuzz.Pick(static_cast<int>(text.size()) + 1)).c_str());
    }
    ::testing::internal::GetCapturedStderr();
    ExpectStringsTerminated(options);
}

TEST(OptionReaderFuzz, RandomOptionFiles)
{
    OptionFuzz fuzz(777);
    // Every round reuses one path, overwriting the previous round's file.
    const std::string path = ::testing::TempDir() + "qv_options_fuzz.conf";
    OptionInfo options;
    ::testing::internal::CaptureStderr();
    for (int round = 0; round < 200; ++round) {
        const std::string content = fuzz.FileContent();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        // Three real arguments (program name, -file and the path); the trailing null matches a
        // real argv.
        const char* argv[] = {"quorvane", "-file", path.c_str(), nullptr};
        options.GetOptions(3, argv);
        // -file inside text makes the string reader open the same file as well.
        const std::string text = "-file " + path + " " + fuzz.Text(3);
        options.GetOptionsFromString(text.c_str());
    }
    ::testing::internal::GetCapturedStderr();
    ExpectStringsTerminated(options);
    std::remove(path.c_str());
}

} // namespace
