#include "onball/Actions.h"

Actions TheActions;

Kick& SharedKick()
{
    return TheActions;
}
