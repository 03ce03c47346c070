/*
 * Fuzzes the KickTables stream loader. SmallFile builds a sound file of three 3 x 3 tables; Mutate
 * applies one to four random edits (byte swaps, deletions, inserted tokens, duplicated spans,
 * truncation); each result is loaded and then probed by ExpectSoundAnswers. A load may fail, but
 * afterwards every class must answer either kNeutralValue, where it has no table, or a finite
 * value between 0 and 1. A second test cuts the real pass file at random points before its end
 * mark and requires every cut to be rejected. Stdout is captured during both loops so the loader's
 * messages stay out of the test output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "onball/KickTables.h"

namespace {

// A small sound weights file: a comment, three 3 x 3 tables, the end mark.
std::string SmallFile()
{
    std::ostringstream out;
    out << "# kick tables for the loader's fuzzing\n";
    // Each key pair is written after "[Network]" as that table's header.
    const double keys[3][2] = {{1.5, 10}, {2.2, 15}, {2.5, 20}};
    for (const auto& key : keys) {
        CProcessor table(2);
        for (double x : {0.0, 5.0, 10.0}) {
            for (double y : {0.0, 2.0, 6.0}) {
                const double p[2] = {x, y};
                // The values (x + y) / 16 run from 0 at the origin to (10 + 6) / 16 = 1 at the far
                // corner, so the seed itself answers within [0, 1].
                table.AddTerm(p, (x + y) / 16);
            }
        }
        table.LinkAll();
        out << "[Network] " << key[0] << ' ' << key[1] << '\n';
        table.WriteToStream(out);
    }
    out << "[EndFile]\n";
    return out.str();
}

std::string Mutate(std::string text, std::mt19937& random)
{
    static const char* const kTokens[] = {"-1",  "-2",        "99999999999", "1e308", "-1e308", "4294967296",
                                          "0",   "17",        "1048577",     "nan",   "inf",    "[Network]",
                                          "#",   "[EndFile]", "\n",          " ",     "2.2",    "0.5"};
    static const char kBytes[] = "0123456789-+.e# \n[]NEtwork";
    // Between one and four edits per mutant.
    const int edits = 1 + static_cast<int>(random() % 4);
    // The loop stops once the text is empty, because random() % text.size() would then divide by
    // zero.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const size_t at = random() % text.size();
        switch (random() % 5) {
        case 0:
            // Subtracting 1 from sizeof leaves out the string's terminating NUL, so only the
            // listed characters are written.
            text[at] = kBytes[random() % (sizeof(kBytes) - 1)];
            break;
        case 1:
            // Erases 1 to 12 characters; std::string::erase clamps the count at the end of the
            // text.
            text.erase(at, 1 + random() % 12);
            break;
        case 2:
            text.insert(at, kTokens[random() % (sizeof(kTokens) / sizeof(kTokens[0]))]);
            break;
        case 3:
            // Copies up to 39 characters starting at at and inserts them in front of themselves,
            // which duplicates headers, numbers or whole lines.
            text.insert(at, text.substr(at, random() % 40));
            break;
        default:
            // Since at is always less than the size, this truncation always shortens the text.
            text.resize(at);
            break;
        }
    }
    return text;
}

// Whatever the loader made of the text, every class answers a chance, and a
// class without a table the neutral value.
void ExpectSoundAnswers(const KickTables& tables)
{
    for (int s = 0; s < KickTables::kSpeedClasses; ++s) {
        for (int l = 0; l < KickTables::kLengthClasses; ++l) {
            const CProcessor* table = tables.Table(s, l);
            for (double x : {0.0, 2.5, 7.0, 30.0}) {
                for (double y : {0.0, 1.0, 4.0, 20.0}) {
                    const double v = tables.Value(s, l, x, y);
                    if (table == nullptr) {
                        ASSERT_EQ(v, KickTables::kNeutralValue);
                    } else {
                        ASSERT_TRUE(std::isfinite(v));
                        ASSERT_GE(v, 0);
                        ASSERT_LE(v, 1);
                    }
                }
            }
        }
    }
}

TEST(WeightsLoaderFuzz, MutatedFilesLoadSoundlyOrNotAtAll)
{
    const std::string seed = SmallFile();
    {
        // The unmutated seed must load and fill a class before any failure in the loop can be put
        // down to the mutations.
        KickTables tables("fuzz.conf", "memory");
        std::istringstream in(seed);
        ASSERT_TRUE(tables.LoadStream(in));
        ASSERT_NE(tables.Table(2, 1), nullptr);
    }
    // The fixed seed makes every run produce the same 4000 mutants, so a failing text printed
    // below can be reproduced.
    std::mt19937 random(20240517);
    int failed = 0;
    testing::internal::CaptureStdout();
    for (int round = 0; round < 4000; ++round) {
        const std::string text = Mutate(seed, random);
        KickTables tables("fuzz.conf", "memory");
        std::istringstream in(text);
        failed += tables.LoadStream(in) ? 0 : 1;
        ExpectSoundAnswers(tables);
        // ExpectSoundAnswers uses ASSERTs, which only leave that helper; this check stops the loop
        // at the first unsound load. Capture is ended first so the message is not swallowed.
        if (HasFatalFailure()) {
            testing::internal::GetCapturedStdout();
            FAIL() << "after loading:\n" << text;
        }
    }
    testing::internal::GetCapturedStdout();
    // More than 1000 of the 4000 rounds must fail to load; otherwise most mutants would be passing
    // the loader's checks without being tested against them.
    EXPECT_GT(failed, 1000) << "the mutations reach the loader's checks";
}

TEST(WeightsLoaderFuzz, TheRealFileCutAnywhere)
{
    std::ifstream in(std::string(QV_TEST_DATA) + "/../../team/weights/passweights/passweights.conf");
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    ASSERT_GT(text.size(), 1000u);
    std::mt19937 random(7);
    testing::internal::CaptureStdout();
    for (int round = 0; round < 150; ++round) {
        // Anywhere before the end mark.
        const size_t cut = random() % (text.rfind("[EndFile]") + 5);
        KickTables tables("passweights.conf", "memory");
        std::istringstream part(text.substr(0, cut));
        const bool loaded = tables.LoadStream(part);
        ExpectSoundAnswers(tables);
        // Any cut that loads is a failure: a file without its full end mark must not be taken as
        // complete.
        if (loaded || HasFatalFailure()) {
            testing::internal::GetCapturedStdout();
            FAIL() << "cut at " << cut << (loaded ? ": a cut file reads as whole" : "");
        }
    }
    testing::internal::GetCapturedStdout();
}

}  // namespace
