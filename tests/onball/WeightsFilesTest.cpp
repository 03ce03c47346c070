/*
 * Checks the kick-past model and the weights files built from it against the server parameters of
 * a recorded game. RecordedServer feeds the server_param messages of one trace into a fresh
 * ActionInfo, and each test builds a KickPastModel from that world: Reach::Kick for passes,
 * Reach::Catch for shots at the goalie. The model tests pin its figures, its monotone shape and
 * some sample answers. The file tests require the checked-in shoot and pass files to equal
 * WeightsWriter's output from their first "[Network]" on, to load into KickTables that agree with
 * the model, and to be found by ShootPassTables from the team folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "onball/KickPastModel.h"
#include "onball/KickTables.h"
#include "onball/ShootPassTables.h"
#include "onball/WeightsWriter.h"
#include "skills/ActionInfo.h"
#include "support/RecordedTrace.h"
#include "support/TempDir.h"

namespace {

// Both weights paths are fixed relative to the team folder two levels above the test data, so
// moving either file breaks these tests rather than skipping them.
const std::string kTeam = std::string(QV_TEST_DATA) + "/../../team/";
const std::string kShootFile = kTeam + "weights/shootweights/shootweights.conf";
const std::string kPassFile = kTeam + "weights/passweights/passweights.conf";

// The server's parameters as rcssserver sent them in a recorded game, the
// ones the checked-in files were made from.
std::unique_ptr<ActionInfo> RecordedServer()
{
    auto world = std::make_unique<ActionInfo>();
    // Only this one trace is read, so every expected figure below belongs to its parameters.
    for (const std::string& message : ServerMessages("v9-left1-goalie.txt")) {
        // rfind with position 0 can only match at index 0, so this is a prefix test: only messages
        // that start with "(server_param" are parsed, and all other messages are skipped.
        if (message.rfind("(server_param", 0) == 0)
            world->ParseServerParamMessage(message.c_str());
    }
    return world;
}

TEST(KickPastModel, TakesItsFiguresFromTheServerAndTheGames)
{
    auto world = RecordedServer();
    // These two asserts stop the test before any model figure is checked if the trace stops
    // carrying the parameters the expected numbers were made from.
    ASSERT_FLOAT_EQ(world->ball_decay, 0.94f);
    ASSERT_FLOAT_EQ(world->player_speed_max, 1.05f);
    const KickPastModel pass(*world, KickPastModel::Reach::Kick);
    const KickPastModel goalie(*world, KickPastModel::Reach::Catch);
    // A field player runs and reacts as measured in whole games; his reach
    // is the server's kickable area.
    EXPECT_NEAR(pass.TopSpeed(), 0.8, 1e-9);
    EXPECT_NEAR(pass.DelayCycles(), 3.2, 1e-9);
    EXPECT_NEAR(pass.Width(), 1.5, 1e-9);
    // The tolerance is looser than for the measured constants above because the radius is summed
    // from parsed server values, which are compared here as floats.
    EXPECT_NEAR(pass.ReachRadius(), 0.7 + 0.3 + 0.085, 1e-6);
    // Their goalie runs and reacts as measured on shots; his reach is the
    // far corner of the server's catch rectangle.
    EXPECT_NEAR(goalie.TopSpeed(), 0.65, 1e-9);
    EXPECT_NEAR(goalie.DelayCycles(), 3, 1e-9);
    EXPECT_NEAR(goalie.Width(), 1.5, 1e-9);
    // The far corner of a 1.2 by 1 rectangle lies at hypot(1.2, 0.5) = sqrt(1.44 + 0.25) = 1.3
    // from the centre of its width.
    EXPECT_NEAR(goalie.ReachRadius(), std::hypot(1.2, 0.5), 1e-6) << "catchable_area_l 1.2, catchable_area_w 1";
}

// For both reaches, every length class, and points up to 8 m past the length and 16 m off the
// line, the probability must never fall as the speed class rises or as the point moves farther off
// the line.
TEST(KickPastModel, MonotoneInSpeedAndDistanceFromTheLine)
{
    auto world = RecordedServer();
    for (auto reach : {KickPastModel::Reach::Kick, KickPastModel::Reach::Catch}) {
        const KickPastModel model(*world, reach);
        for (int l = 0; l < KickTables::kLengthClasses; ++l) {
            const double length = KickTables::LengthKey(l);
            // Points past the kick's length are included so the shape also holds beyond the
            // target.
            for (double along = 0; along <= length + 8; along += 2.5) {
                // Starting at -1 lets the first comparison of each run pass, since no probability
                // is negative.
                double previousOff = -1;
                for (double off = 0; off <= 16; off += 1.5) {
                    SCOPED_TRACE(testing::Message() << "length " << length << " at " << along << ", " << off);
                    double previousSpeed = -1;
                    for (int s = 0; s < KickTables::kSpeedClasses; ++s) {
                        const double p = model.Probability(KickTables::ClassSpeed(s), length, along, off);
                        ASSERT_GE(p, previousSpeed) << "a faster ball";
                        previousSpeed = p;
                    }
                    // The off-the-line check uses a single speed, 1.8, and not the speed classes.
                    const double p = model.Probability(1.8, length, along, off);
                    ASSERT_GE(p, previousOff) << "farther off the line";
                    previousOff = p;
                }
            }
        }
    }
}

TEST(KickPastModel, AnswersItsDocumentedExamples)
{
    auto world = RecordedServer();
    const KickPastModel model(*world, KickPastModel::Reach::Kick);
    // Each tolerance of 0.01 pins a model answer to its stated value, so any change to the model's
    // constants shows up here.
    EXPECT_NEAR(model.Probability(2.5, 15, 8, 0), 0.26, 0.01) << "on the line 8 m ahead";
    EXPECT_NEAR(model.Probability(2.5, 15, 7.5, 6), 0.98, 0.01) << "6 m beside the middle";
    EXPECT_LT(model.Probability(1.5, 20, 10, 3), model.Probability(2.5, 20, 10, 3));
    EXPECT_GT(model.Probability(1.5, 10, 5, 15), 0.99) << "far off the line";
    EXPECT_LT(model.Probability(1.5, 20, 20, 0), 0.01) << "at the target of a slow ball";
    const KickPastModel goalie(*world, KickPastModel::Reach::Catch);
    // A larger reach can only lower the chance of the ball getting past, so at the same point the
    // goalie's answer must be below the field player's.
    EXPECT_LT(goalie.Probability(2.5, 20, 15, 2), model.Probability(2.5, 20, 15, 2)) << "a goalie reaches farther";
    EXPECT_NEAR(goalie.Probability(2.5, 12, 8, 3), 0.78, 0.01) << "3 m beside the goalie 8 m out";
    EXPECT_NEAR(goalie.Probability(2.5, 15, 13, 4), 0.61, 0.01) << "4 m beside the goalie 13 m out";
    const double m = model.Margin(2.2, 15, 6, 4);
    // Probability is the logistic of Margin over Width: with Width 1.5, a margin of 0 gives 0.5
    // and a margin of 1.5 gives 1 / (1 + e^-1), about 0.73.
    EXPECT_NEAR(model.Probability(2.2, 15, 6, 4), 1 / (1 + std::exp(-m / model.Width())), 1e-12);
}

TEST(WeightsFiles, CheckedInFilesAreWhatTheGeneratorMakes)
{
    auto world = RecordedServer();
    // The shoot file is made with the goalie's catch reach and the pass file with the kickable
    // reach; swapping them would fail the comparison below.
    const std::pair<std::string, KickPastModel::Reach> files[] = {{kShootFile, KickPastModel::Reach::Catch},
                                                                  {kPassFile, KickPastModel::Reach::Kick}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.first);
        const std::string text = ReadFile(file.first);
        ASSERT_FALSE(text.empty());
        // 200 KiB is the upper limit on file size.
        EXPECT_LT(text.size(), 200u * 1024) << "well under a megabyte";
        std::ostringstream made;
        WeightsWriter::Write(made, KickPastModel(*world, file.second), {});
        // The comment lines name the trace; the tables must match exactly.
        const size_t tables = text.find("[Network]");
        ASSERT_NE(tables, std::string::npos);
        // EXPECT_TRUE on the comparison prints only the hint on failure, not both large texts.
        EXPECT_TRUE(text.substr(tables) == made.str()) << "rerun quorvane-weights";
    }
}

// For every class, the loaded table must match the model to six digits on its own sample grid, and
// stay close to it between samples.
TEST(WeightsFiles, LoadedTablesAnswerWhatTheModelSays)
{
    auto world = RecordedServer();
    const std::pair<std::string, KickPastModel::Reach> files[] = {{kShootFile, KickPastModel::Reach::Catch},
                                                                  {kPassFile, KickPastModel::Reach::Kick}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.first);
        KickTables tables("weights", "memory");
        ASSERT_TRUE(tables.LoadFile(file.first));
        const KickPastModel model(*world, file.second);
        for (int s = 0; s < KickTables::kSpeedClasses; ++s) {
            for (int l = 0; l < KickTables::kLengthClasses; ++l) {
                SCOPED_TRACE(testing::Message() << "speed class " << s << ", length class " << l);
                const CProcessor* table = tables.Table(s, l);
                ASSERT_NE(table, nullptr);
                // At most 400 terms per table.
                EXPECT_LE(table->TermCount(), 400) << "a lookup stays cheap";
                const double speed = KickTables::ClassSpeed(s);
                const double length = KickTables::LengthKey(l);
                const std::vector<double> along = WeightsWriter::AlongSamples(l);
                // On the samples, to the six digits written.
                for (double x : along) {
                    for (double y : WeightsWriter::OffSamples())
                        ASSERT_NEAR(tables.Value(s, l, x, y), model.Probability(speed, length, x, y), 1e-5);
                }
                // Between them, within the interpolation's error.
                double worst = 0;
                double sum = 0;
                int count = 0;
                // The probe grid (x from 0.3 in steps of 0.7, y from 0.2 in steps of 0.55) avoids
                // the sample grid, so it measures the interpolation rather than the stored values.
                for (double x = 0.3; x < along.back(); x += 0.7) {
                    for (double y = 0.2; y < 15; y += 0.55) {
                        const double error = std::fabs(tables.Value(s, l, x, y) - model.Probability(speed, length, x, y));
                        worst = std::max(worst, error);
                        sum += error;
                        ++count;
                    }
                }
                // The worst point may be off by up to 0.08, but the mean error over the grid must
                // stay below 0.01.
                EXPECT_LT(worst, 0.08);
                EXPECT_LT(sum / count, 0.01);
            }
        }
    }
}

TEST(WeightsFiles, ThePlayersFindThemInTheTeamFolder)
{
    // While team is alive, the team folder is the working directory for the load below.
    WorkingDir team(kTeam);
    ShootPassTables tables;
    testing::internal::CaptureStdout();
    // Load must return 1 and print nothing, so a lookup that depends on the team folder is checked
    // the same way the players run it.
    EXPECT_EQ(tables.Load(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
