/*
 * Defines the one decision maker and starts it through its Handleball part.
 */
#include "onball/Actions.h"

Actions TheActions;

bool Actions::Init()
{
    return TheActions.Handleball::Init();
}
