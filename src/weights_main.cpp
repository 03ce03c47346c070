// Builds the shot and pass weights files that the players read at start-up,
// from the server parameters recorded in a conversation with the server.
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "onball/KickPastModel.h"
#include "onball/WeightsWriter.h"
#include "runtime/ReplayDriver.h"
#include "skills/ActionInfo.h"

namespace {

// Formats into a 200-byte buffer, and vsnprintf cuts longer output, so every line built this way
// stays under 200 characters. The attribute lets the compiler check each argument against the
// format string.
std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Text(const char* format, ...)
{
    char buffer[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// Builds one KickPastModel for the given reach and writes its tables through WeightsWriter::Write,
// headed by comment lines that record the model's fitted figures. It returns false and prints to
// stderr when the file cannot be opened, or when the stream is bad after closing.
bool WriteFamily(const std::filesystem::path& file, ActionInfo& world, KickPastModel::Reach reach,
                 const std::string& trace)
{
    const KickPastModel model(world, reach);
    // Catch reach makes the shot family and Kick reach the pass family. The same flag picks the
    // header wording and adds two extra lines for shots.
    const bool goalie = reach == KickPastModel::Reach::Catch;
    std::vector<std::string> comments = {
        goalie ? "Shot tables: the chance that a ball gets past their goalie."
               : "Pass tables: the chance that a ball gets past an opponent field player.",
        "Made by quorvane-weights from the server parameters recorded in " + trace + ".",
        "One table per ball speed (1.5, 1.8, 2.2, 2.5) and kick length (10, 15, 20 m); inputs: the",
        "distance along the kick line to the opponent's foot point, and his distance from the line.",
        Text("Ball decay %.3f; opponent top speed %.3f m/cycle, reach %.3f m, delay %.3f cycles;",
             static_cast<double>(world.ball_decay), model.TopSpeed(), model.ReachRadius(), model.DelayCycles()),
        Text("the chance is the logistic of his time margin, width %.2f cycles.", model.Width()),
        goalie ? "Speed, delay and width as measured on the shots of whole games, reach from the"
               : "Speed, delay and width as measured in whole games (see src/onball/KickPastModel.h).",
    };
    if (goalie) {
        comments.push_back("server's catch rectangle (see src/onball/KickPastModel.h): he stopped 11 of 43 shots");
        comments.push_back("on target and seldom ran for one; the server's figures had him stop 24.");
    }
    std::error_code error;
    // The error_code form of create_directories does not throw. A folder that cannot be made shows
    // up as the open failure just below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    WeightsWriter::Write(out, model, comments);
    // Closing before the check makes errors that only surface when the buffer is flushed fail the
    // write too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    std::printf("wrote %s\n", file.c_str());
    return true;
}

}  // namespace

// Takes a trace path and a team folder. It exits with 2 on wrong usage, and with 1 when the trace
// cannot be read, holds no server parameters, or either file fails.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TRACE TEAM_FOLDER\n", argv[0]);
        return 2;
    }
    std::vector<TraceLine> lines;
    std::string error;
    if (!ReadTrace(argv[1], lines, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto world = std::make_unique<ActionInfo>();
    bool params = false;
    // rfind with position 0 is a prefix test. Every received ('<') line that starts with
    // "(server_param" is parsed in turn into the same ActionInfo.
    for (const TraceLine& line : lines) {
        if (line.direction == '<' && line.text.rfind("(server_param", 0) == 0) {
            world->ParseServerParamMessage(line.text.c_str());
            params = true;
        }
    }
    if (!params) {
        std::fprintf(stderr, "%s holds no server parameters\n", argv[1]);
        return 1;
    }
    // Only the trace's file name, not its folders, goes into the header comments.
    const std::string trace = std::filesystem::path(argv[1]).filename().string();
    const std::filesystem::path team(argv[2]);
    // Both files are attempted before the result is combined, so a failed shot file does not stop
    // the pass file from being written.
    const bool shoot = WriteFamily(team / "weights/shootweights/shootweights.conf", *world,
                                   KickPastModel::Reach::Catch, trace);
    const bool pass =
        WriteFamily(team / "weights/passweights/passweights.conf", *world, KickPastModel::Reach::Kick, trace);
    return shoot && pass ? 0 : 1;
}
