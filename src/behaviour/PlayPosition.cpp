#include "behaviour/PlayPosition.h"

#include "runtime/Memory.h"

PlayPosition ThePlayPosition;

Vector PlayPosition::GetTeammatePosition(int n)
{
    if (Mem->TeammatePositionValid(n) == 0)
        return GetHomePosition(n);
    return Mem->TeammateAbsolutePosition(n);
}
