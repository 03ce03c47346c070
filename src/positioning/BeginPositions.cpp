/*
 * Finds my place in the last set of begin positions and queues the move there; when no place fits,
 * it reports and falls back to (0, 0).
 */
#include "positioning/BeginPositions.h"

#include "runtime/Memory.h"
#include "utility/MyError.h"

BeginPositions BeginPositionTable;

Vector GetBeginPosition()
{
    const int n = Mem != nullptr ? Mem->MyNumber : 0;
    const BeginPositions& table = BeginPositionTable;
    // With two sets, player 3 gets (2 - 1) * 11 + 3 - 1 = 13.
    const int index = (table.count - 1) * BeginPositions::kPlayers + n - 1;
    if (table.count < 1 || n < 1 || n > BeginPositions::kPlayers ||
        index >= static_cast<int>(table.positions.size())) {
        MyErrorF("No begin position of player %d", n);
        return Vector(0, 0);
    }
    return table.positions[static_cast<size_t>(index)];
}

void MoveToBeginPosition()
{
    const Vector position = GetBeginPosition();
    Mem->move(position.x, position.y);
}
