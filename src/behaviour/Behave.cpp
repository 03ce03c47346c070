#include "behaviour/Behave.h"

void behave() {}
