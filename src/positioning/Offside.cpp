#include "positioning/Offside.h"

#include <algorithm>
#include <utility>

#include "runtime/Memory.h"
#include "skills/SeenCycles.h"
#include "skills/TeamPositioning.h"

namespace {

// A candidate line: its x, the confidence of whoever forms it and his number.
struct LinePlayer {
    float x;
    float conf;
    int number;
};

// The most an unseen opponent is taken to have stepped back, in metres.
constexpr float kMaxShift = 20;

// Our line: the second rearmost teammate when our goalie is known (the
// rearmost is taken to be him), else the rearmost; the ball when further back.
LinePlayer OurLine()
{
    LinePlayer lowest{100, 0, 0};
    LinePlayer line{100, 0, 0};
    const int goalie = Mem->MyGoalieNumber;
    const bool goalieKnown = goalie != 0 && Mem->TeammatePositionValid(goalie) > 0;
    for (int i = 1; i <= Mem->team_size; ++i) {
        const float conf = Mem->TeammatePositionValid(i);
        if (conf == 0)
            continue;
        const float x = Mem->TeammateX(i);
        if (x >= line.x)
            continue;
        line = {x, conf, i};
        if (line.x < lowest.x && goalieKnown)
            std::swap(line, lowest);
    }
    if (Mem->BallPositionValid() != 0 && Mem->BallX() < line.x)
        line = {Mem->BallX(), 1, 0};
    return line;
}

// Their line, mirrored; every opponent but their goalie is moved back by the
// cycles since he was seen.
LinePlayer TheirLine()
{
    LinePlayer highest{-100, 0, 0};
    LinePlayer line{-100, 0, 0};
    const float factor = Mem->MyX() > 30 && TheTeamPositioning().TeammateFirstToBall() ? 1.0f : Mem->offside_value;
    for (int j = 1; j <= Mem->team_size; ++j) {
        const float conf = Mem->OpponentPositionValid(j);
        if (conf == 0)
            continue;
        const float shift = std::min(kMaxShift, factor * NumOfCyclesThenILastSeeOfPlayer(conf));
        float x = Mem->OpponentX(j);
        if (j != Mem->TheirGoalieNumber)
            x -= shift;
        if (x <= line.x)
            continue;
        line = {x, conf, j};
        if (line.x > highest.x)
            std::swap(line, highest);
    }
    if (Mem->BallPositionValid() != 0 && Mem->BallX() > line.x)
        line = {Mem->BallX(), 1, 0};
    return line;
}

} // namespace

void Offside()
{
    const LinePlayer ours = OurLine();
    Mem->OurOffsideLineX = std::min(ours.x, 0.0f);
    Mem->OurOffsideLineConf = ours.conf;
    Mem->OurOffsideLinePlayer = ours.number;

    const LinePlayer theirs = TheirLine();
    Mem->TheirOffsideLineX = std::max(theirs.x, 0.0f);
    Mem->TheirOffsideLineConf = theirs.conf;
    Mem->TheirOffsideLinePlayer = theirs.number;

    const float originalX = theirs.number != 0 ? Mem->OpponentX(theirs.number) : 0;
    Mem->DebugLog(150, "Offside: %.2f with confidence: %.2f (opp %.0f; orig opp x = %.2f)",
                  static_cast<double>(Mem->TheirOffsideLineX), static_cast<double>(theirs.conf),
                  static_cast<double>(theirs.number), static_cast<double>(originalX));
}

bool IsDangerSituation()
{
    constexpr float kNear = 8;  // an opponent at exactly 8 m counts
    constexpr float kNearGoal = 25;
    if (Mem->NumOpponentsWithin(kNear) < 1)
        return false;
    return Mem->InOwnPenaltyArea() || Mem->MarkerDistance(Mem->Roles.MyGoal) < kNearGoal;
}
