// Cross: the grid of points near their goal, which nothing in play reads.
#include <cstdlib>

#include "onball/Cross.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"

void Cross::EvaluateGrid(int n)
{
    Memory& m = *Mem;
    const Vector end = m.BallEndPosition();
    for (int i = 0; i < kGridRows; ++i) {
        for (int j = 0; j < kGridColumns; ++j) {
            // Row i maps to y = -10 + i and column j to x = 36 + j, so cell [0][0] is the point
            // (36, -10).
            const Vector g(static_cast<float>(36 + j), static_cast<float>(-10 + i));
            float& cell = grid[i][j];
            cell = 0;
            if (m.ClosestTeammateTo(g, true) != n)
                continue;
            int opponent = 0;
            cell = PassConfBetweenPoints(end, g, opponent) - kPassOk;
            if (cell > 0)
                cell += static_cast<float>(2 - std::abs(i - 10) / 10 - j / 15);
        }
    }
}
