// Handleball: the routines of the ball's areas.
#include "onball/Handleball.h"

#include "runtime/Memory.h"

void Handleball::PassMostConfidentOrClear()
{
    if (MostConfidentOption != nullptr) {
        Mem->DebugLog(10, "area %d: pass with max conf", BallRegion);
        ExecutePass(*MostConfidentOption);
        return;
    }
    Mem->DebugLog(10, "area %d: can't do anything, clear ball", BallRegion);
    ClearByType(false);
}

void Handleball::PlayInArea1()
{
    PassMostConfidentOrClear();
}

void Handleball::PlayInArea2()
{
    PassMostConfidentOrClear();
}

void Handleball::PlayInArea3()
{
    PassMostConfidentOrClear();
}

void Handleball::PlayInArea4()
{
    PassMostConfidentOrClear();
}

void Handleball::PlayInArea5()
{
    PassMostConfidentOrClear();
}

void Handleball::PlayInArea6()
{
    PassMostConfidentOrClear();
}

void Handleball::play_at_their_penalty_area()
{
    PassMostConfidentOrClear();
}
