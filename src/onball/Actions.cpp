#include "onball/Actions.h"

Actions TheActions;
