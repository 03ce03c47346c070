#include "worldmodel/MessageParser.h"

void Parse(char* /*text*/) {}
