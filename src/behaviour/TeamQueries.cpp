/*
 * Answers the intercept hook's formation-role query from ThePlayPosition.
 */
#include "skills/InterceptHooks.h"

#include "behaviour/PlayPosition.h"

int InterceptMyFormationRole()
{
    return ThePlayPosition.GetMyRole();
}
