#ifndef QUORVANE_CONFIG_OPTIONRECORD_H
#define QUORVANE_CONFIG_OPTIONRECORD_H

#include <cstddef>

enum OptionType {
    OT_Int = 0,
    OT_Float = 1,
    OT_Flag = 2,
    OT_String = 3,
    OT_OnOff = 4
};

// One entry of an option or parameter table; a null target ends a table.
// Int, flag and on/off targets are ints, float targets floats, string
// targets character arrays of `capacity` bytes (terminator included).
struct OptionRecord {
    char name[50];
    void* target;
    OptionType kind;
    int capacity;
};

// First record whose name matches exactly, or nullptr.
const OptionRecord* FindOptionRecord(const OptionRecord* table, const char* name);

// Copies `length` characters of text into a string record's field, cut to
// its capacity and always terminated.
void StoreOptionText(const OptionRecord& record, const char* text, std::size_t length);

#endif
