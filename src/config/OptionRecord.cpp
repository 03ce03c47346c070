/*
 * Finds a record by exact name in a null-target-terminated table, and copies text into a string
 * record's field, truncated and NUL-terminated.
 */
#include "config/OptionRecord.h"

#include <cstring>

const OptionRecord* FindOptionRecord(const OptionRecord* table, const char* name)
{
    if (table == nullptr || name == nullptr)
        return nullptr;
    for (const OptionRecord* record = table; record->target != nullptr; ++record) {
        if (std::strcmp(record->name, name) == 0)
            return record;
    }
    return nullptr;
}

void StoreOptionText(const OptionRecord& record, const char* text, std::size_t length)
{
    if (record.target == nullptr || record.capacity <= 0)
        return;
    // One byte stays for the NUL: capacity 8 and length 12 copy 7 characters, with the NUL at
    // index 7.
    const std::size_t room = static_cast<std::size_t>(record.capacity) - 1;
    if (length > room)
        length = room;
    char* field = static_cast<char*>(record.target);
    std::memcpy(field, text, length);
    field[length] = '\0';
}
