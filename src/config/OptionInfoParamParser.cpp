// OptionInfo: the server and player parameter messages.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/OptionInfo.h"
#include "config/ParamRanges.h"
#include "utility/MyError.h"
#include "utility/TextScan.h"

namespace {

// "(server_param", "(player_param", and "(player_type" with its blank.
constexpr int kHeadLength = 13;
// Parameter names of up to 75 characters.
constexpr std::size_t kNameCapacity = 76;

bool EndsName(char c)
{
    return c == '\0' || c == ')' || std::isspace(static_cast<unsigned char>(c));
}

// The value is the text of its own pair only, so a value that is no number
// cannot reach into the next pair. A number the model cannot run with is
// refused.
void StoreValue(const OptionRecord& record, const char* name, const std::string& value)
{
    if (record.kind == OT_String) {
        if (value.size() >= static_cast<std::size_t>(record.capacity))
            MyErrorF("ParseParamList: value of %s cut to %d characters", name, record.capacity - 1);
        StoreOptionText(record, value.data(), value.size());
        return;
    }
    if (std::strpbrk(value.c_str(), "0123456789") == nullptr) {
        MyErrorF("ParseParamList: no number for %s", name);
        return;
    }
    const char* cursor = value.c_str();
    switch (record.kind) {
    case OT_Int: {
        int& field = *static_cast<int*>(record.target);
        field = static_cast<int>(SoundParamValue(name, ParseInt(cursor), field));
        break;
    }
    case OT_Float: {
        float& field = *static_cast<float*>(record.target);
        field = static_cast<float>(SoundParamValue(name, ParseFloat(cursor), field));
        break;
    }
    case OT_Flag:
    case OT_OnOff:
        // The server sends switches as 0 or 1.
        *static_cast<int*>(record.target) = ParseInt(cursor) == 1 ? 1 : 0;
        break;
    case OT_String:
        break;
    }
}

} // namespace

void OptionInfo::ParseParamList(const char* text, const OptionRecord* table)
{
    if (text == nullptr || table == nullptr)
        return;
    const char* cursor = text;
    for (int i = 0; i < kHeadLength && *cursor != '\0'; ++i)
        ++cursor;

    while (*cursor != '\0' && *cursor != ')') {
        while (*cursor == '(' || std::isspace(static_cast<unsigned char>(*cursor)))
            ++cursor;
        if (*cursor == '\0' || *cursor == ')')
            break;

        const char* nameStart = cursor;
        while (!EndsName(*cursor))
            ++cursor;
        const std::size_t nameLength = static_cast<std::size_t>(cursor - nameStart);
        char name[kNameCapacity];
        const std::size_t kept = nameLength < kNameCapacity ? nameLength : kNameCapacity - 1;
        std::memcpy(name, nameStart, kept);
        name[kept] = '\0';

        const char* pairEnd = cursor;
        AdvanceToChar(pairEnd, ')');
        if (*pairEnd == '\0') {
            // A datagram cut short: its last pair is not trusted.
            MyErrorF("ParseParamList: message ends inside the pair of %s", name);
            return;
        }

        const OptionRecord* record = nameLength == kept ? FindOptionRecord(table, name) : nullptr;
        if (record == nullptr) {
            ReportUnknownParam(name);
        } else {
            SkipWhiteSpace(cursor);
            StoreValue(*record, name, std::string(cursor, pairEnd));
        }
        cursor = pairEnd + 1;
    }
}

void OptionInfo::ParseServerParamMessage(const char* text)
{
    const std::vector<OptionRecord> table = ServerParamTable();
    ParseParamList(text, table.data());
}

void OptionInfo::ParsePlayerParamMessage(const char* text)
{
    const std::vector<OptionRecord> table = PlayerParamTable();
    ParseParamList(text, table.data());
}
