/*
 * Gives the intercept skills my dribble target, or the origin while there is no memory to choose
 * one from.
 */
#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/InterceptHooks.h"

Vector InterceptMyDribbleTarget()
{
    if (Mem == nullptr)
        return Vector(0, 0);
    return SelectMyDribbleTarget();
}
