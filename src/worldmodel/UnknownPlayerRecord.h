#ifndef QUORVANE_WORLDMODEL_UNKNOWNPLAYERRECORD_H
#define QUORVANE_WORLDMODEL_UNKNOWNPLAYERRECORD_H

#include "utility/Time.h"

// A player seen without a number, kept until the world update matches him
// to a held player object.
struct UnknownPlayerRecord {
    float dist = 0;
    float dir = 0;
    Time time;
    char side = '?';  // '?' when his team was not seen either
};

#endif
