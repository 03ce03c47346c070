#include "skills/ActionInfo.h"

void ActionInfo::Initialize() {}
