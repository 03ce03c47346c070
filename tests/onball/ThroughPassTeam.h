#ifndef QUORVANE_TESTS_ONBALL_THROUGHPASSTEAM_H
#define QUORVANE_TESTS_ONBALL_THROUGHPASSTEAM_H

#include <string>

#include "coordination/SayCursor.h"
#include "coordination/TransferCoders.h"
#include "onball/TeammatePrediction.h"
#include "positioning/Positioning.h"
#include "runtime/Memory.h"

// The team's positioning as a through pass sees it: 1 goalie, 2..5 at the
// back, 6..8 midfielders, 9..11 forwards; teammates where the world model
// holds them; who is fastest as the test sets it, or this positioning's
// own estimate (Fastest) when `estimated`.
struct ThroughPassTeam : Positioning, TeammatePrediction {
    bool estimated = false;
    int fastest = 0;
    int fastestCycles = 3;
    int opponentCycles = 20;

    int FastestTeammate() const override { return estimated ? Positioning::FastestTeammate() : fastest; }
    int FastestTeammateCycles() const override
    {
        return estimated ? Positioning::FastestTeammateCycles() : fastestCycles;
    }
    int FastestOpponentCycles() const override
    {
        return estimated ? Positioning::FastestOpponentCycles() : opponentCycles;
    }

    int GetPlayerRole(int n) const override
    {
        return n == 1 ? PR_Goalie : n <= 5 ? PR_Defender : n <= 8 ? PR_Midfielder : PR_Forward;
    }
    int NextPlayerWithRole(int& cursor, int roleMask, int sideMask) const override
    {
        return TeamPositioning::NextPlayerWithRole(cursor, roleMask, sideMask);
    }

    Vector GetTeammatePosition(int n) override { return Mem->TeammateAbsolutePosition(n); }
    Positioning& TeamPositions() override { return *this; }
    Vector GetTmPredictPos(int n) override { return GetTeammatePosition(n); }
};

// The text after the type symbol of a begin message, as a hearer gets it.
inline std::string BeginText(int receiver, const Vector& target, const Vector& ball, int cycles)
{
    char text[16] = {};
    SayCursor(text) << receiver << TransferXCoor(target.x) << TransferYCoor(target.y) << TransferXCoor(ball.x)
                    << TransferYCoor(ball.y) << cycles;
    return text;
}

#endif
