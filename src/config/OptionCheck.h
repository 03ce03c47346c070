#ifndef QUORVANE_CONFIG_OPTIONCHECK_H
#define QUORVANE_CONFIG_OPTIONCHECK_H

#include <string>

#include "config/OptionRecord.h"

// The one check of a value given for an option, wherever it comes from: an
// option file, the command line or the trainer's text in play. Answers what
// is wrong in a few words ("\"abc\" is not a whole number"), or "" when the
// value can be taken. On/off and flag values are always taken.
std::string OptionValueFault(const OptionRecord& record, const char* value);

// Why an option cannot change once the player plays, or nullptr when it can.
const char* OptionFixedInPlay(const char* name);

// The server takes a team name of at most this many characters.
constexpr int kLongestTeamName = 15;
// What is wrong with a team name, or "": 1 to 15 letters, digits, '_' or
// '-', which the server takes and which is a plain word in a file name.
std::string TeamNameFault(const char* name);

#endif
