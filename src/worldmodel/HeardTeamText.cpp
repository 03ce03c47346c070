/*
 * Default receiver of heard team text; it discards the text.
 */
#include "worldmodel/HeardTeamText.h"

void HeardTeamText::ParseHearMessage(const char* /*text*/, const Time& /*time*/) {}
