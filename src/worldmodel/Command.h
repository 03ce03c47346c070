/*
 * Defines the command kinds a player can send, with fixed numeric codes that other code compares
 * against, and a record of one command's arguments and the time it was made for. ValidAt tells
 * whether a command of any kind is pending for that time.
 */
#ifndef QUORVANE_WORLDMODEL_COMMAND_H
#define QUORVANE_WORLDMODEL_COMMAND_H

#include "utility/Time.h"

enum CommandType {
    CMD_none = 0,
    CMD_dash = 1,
    CMD_turn = 2,
    CMD_kick = 3,
    CMD_catch = 4,
    CMD_move = 5,
    CMD_bye = 6,
    CMD_change_view = 7,
    CMD_turn_neck = 8,
    CMD_pointto = 11,
    CMD_tackle = 12,
    CMD_attentionto = 13
};

// One pending command: what to send and the cycle it was made for.
struct Command {
    int type = CMD_none;
    float power = 0;
    float angle = 0;
    float x = 0;
    float y = 0;
    int view_quality = 0;
    int view_width = 0;
    int target = 0;
    char text[4096] = {};
    Time time;

    bool Valid() const { return type != CMD_none; }
    bool ValidAt(const Time& t) const { return type != CMD_none && time == t; }
};

#endif
