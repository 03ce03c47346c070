// OptionInfo: option files and the command line.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "config/OptionInfo.h"

namespace {

// One read of an option file takes at most 99 characters; a longer line
// comes in pieces, each read as a line of its own.
constexpr int kLineBuffer = 100;

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The word at or after the cursor; the cursor ends just past it.
std::string NextWord(const char*& cursor)
{
    while (*cursor != '\0' && IsSpace(*cursor))
        ++cursor;
    const char* start = cursor;
    while (*cursor != '\0' && !IsSpace(*cursor))
        ++cursor;
    return std::string(start, cursor);
}

// A decimal integer after optional white space, clamped to the int range.
bool ScanInt(const char* text, int& value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    value = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
    return true;
}

bool ScanFloat(const char* text, float& value)
{
    char* end = nullptr;
    const float number = std::strtof(text, &end);
    if (end == text)
        return false;
    value = number;
    return true;
}

int& IntField(const OptionRecord& record)
{
    return *static_cast<int*>(record.target);
}

float& FloatField(const OptionRecord& record)
{
    return *static_cast<float*>(record.target);
}

void StoreWord(const OptionRecord& record, const std::string& word)
{
    StoreOptionText(record, word.c_str(), word.size());
}

struct ReadContext {
    const OptionRecord* table;
    const void* watched; // the field whose setting the caller wants to know of
    bool watchedSet;
    std::string* fault; // the first number that is no number; null: not wanted
};

// A number must be the whole argument: "12abc" or "abc" would be read as
// something the user did not mean.
bool WholeInt(const char* text)
{
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && errno != ERANGE && number >= INT_MIN && number <= INT_MAX;
}

bool WholeFloat(const char* text)
{
    errno = 0;
    char* end = nullptr;
    const float number = std::strtof(text, &end);
    return end != text && *end == '\0' && errno != ERANGE && std::isfinite(number);
}

void NoteBadNumber(ReadContext& context, const OptionRecord& record, const char* value, const char* expected)
{
    if (context.fault == nullptr || !context.fault->empty())
        return;
    char line[200];
    std::snprintf(line, sizeof(line), "Bad value for option -%s: \"%s\" is not %s", record.name, value, expected);
    *context.fault = line;
}

void Noted(ReadContext& context, const OptionRecord& record)
{
    if (record.target == context.watched)
        context.watchedSet = true;
}

// One line (or piece of a line) of an option file.
void ReadOptionLine(char* line, ReadContext& context)
{
    if (line[0] == '#' || line[0] == '\n')
        return;
    const std::string asRead = line;
    for (char* c = line; *c != '\0'; ++c) {
        if (*c == ':')
            *c = ' ';
    }
    const char* cursor = line;
    const std::string name = NextWord(cursor);
    if (name.empty()) {
        std::fprintf(stderr, "Illegal line : %s", asRead.c_str());
        return;
    }
    const OptionRecord* record = FindOptionRecord(context.table, name.c_str());
    bool read = record != nullptr;
    if (record != nullptr) {
        switch (record->kind) {
        case OT_Int: {
            int value = 0;
            read = ScanInt(cursor, value);
            if (read)
                IntField(*record) = value;
            break;
        }
        case OT_Float: {
            float value = 0;
            read = ScanFloat(cursor, value);
            if (read)
                FloatField(*record) = value;
            break;
        }
        case OT_String: {
            const std::string word = NextWord(cursor);
            read = !word.empty();
            if (read)
                StoreWord(*record, word);
            break;
        }
        case OT_Flag:
            IntField(*record) = 1;
            break;
        case OT_OnOff: {
            const std::string word = NextWord(cursor);
            IntField(*record) = word.empty() || word == "on" ? 1 : 0;
            break;
        }
        }
        if (read)
            Noted(context, *record);
    }
    if (!read)
        std::fprintf(stderr, "Illegal line (%s) \n", name.c_str());
}

// Answers false when the file cannot be opened.
bool ReadOptionFile(const char* path, ReadContext& context)
{
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        std::fprintf(stderr, "can't open config file %s\n", path);
        return false;
    }
    char line[kLineBuffer];
    while (std::fgets(line, sizeof(line), file) != nullptr)
        ReadOptionLine(line, context);
    std::fclose(file);
    return true;
}

bool IsFileArgument(const char* arg)
{
    return std::strcmp(arg, "-file") == 0;
}

void ReportMissingValue(const char* arg)
{
    std::fprintf(stderr, "Missing value for option : %s\n", arg);
}

void FilePass(int argc, const char* const* argv, ReadContext& context)
{
    for (int i = 1; i < argc; ++i) {
        if (!IsFileArgument(argv[i]))
            continue;
        if (i + 1 >= argc) {
            ReportMissingValue(argv[i]);
            return;
        }
        if (!ReadOptionFile(argv[i + 1], context))
            return;
    }
}

// Answers how many arguments the option at argv[i] used up.
int ReadCommandLineOption(int i, int argc, const char* const* argv, ReadContext& context)
{
    const char* arg = argv[i];
    // The first character is normally '-' and is not checked.
    const char* name = arg[0] != '\0' ? arg + 1 : arg;
    const OptionRecord* record = FindOptionRecord(context.table, name);
    if (record == nullptr) {
        std::fprintf(stderr, "Unrecognized Option : %s\n", arg);
        return 1;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    switch (record->kind) {
    case OT_Flag:
        IntField(*record) = 1;
        Noted(context, *record);
        return 1;
    case OT_OnOff:
        Noted(context, *record);
        if (value != nullptr && value[0] != '-') {
            IntField(*record) = std::strcmp(value, "on") == 0 ? 1 : 0;
            return 2;
        }
        IntField(*record) = 1;
        return 1;
    case OT_Int:
    case OT_Float:
    case OT_String:
        break;
    }
    if (value == nullptr) {
        ReportMissingValue(arg);
        return 1;
    }
    if (record->kind == OT_Int) {
        int number = 0;
        ScanInt(value, number); // text that is no number gives 0
        IntField(*record) = number;
        if (!WholeInt(value))
            NoteBadNumber(context, *record, value, "a whole number");
    } else if (record->kind == OT_Float) {
        float number = 0;
        ScanFloat(value, number);
        FloatField(*record) = number;
        if (!WholeFloat(value))
            NoteBadNumber(context, *record, value, "a number");
    } else {
        StoreOptionText(*record, value, std::strlen(value));
    }
    Noted(context, *record);
    return 2;
}

void CommandLinePass(int argc, const char* const* argv, ReadContext& context)
{
    for (int i = 1; i < argc;) {
        if (IsFileArgument(argv[i]))
            i += 2;
        else
            i += ReadCommandLineOption(i, argc, argv, context);
    }
}

} // namespace

bool OptionInfo::ReadArguments(int argc, const char* const* argv, std::string* fault)
{
    if (argv == nullptr)
        return false;
    const std::vector<OptionRecord> table = OptionTable();
    ReadContext context = {table.data(), &half_time, false, nullptr};
    FilePass(argc, argv, context);
    context.fault = fault;
    CommandLinePass(argc, argv, context);
    kickable_area = kickable_margin + ball_size + player_size;
    return context.watchedSet;
}

void OptionInfo::ConvertHalfTime()
{
    // Given in seconds, kept in cycles.
    if (simulator_step <= 0) {
        std::fprintf(stderr, "half_time kept in seconds: simulator_step is %d\n", simulator_step);
        return;
    }
    const long long cycles = static_cast<long long>(half_time) * 1000 / simulator_step;
    half_time = cycles > INT_MAX ? INT_MAX : cycles < INT_MIN ? INT_MIN : static_cast<int>(cycles);
}

void OptionInfo::GetOptions(int argc, const char* const* argv)
{
    commandLineFault.clear();
    ReadArguments(argc, argv, &commandLineFault);
    ConvertHalfTime();
}

void OptionInfo::GetOptionsFromString(const char* text)
{
    if (text == nullptr)
        return;
    std::vector<std::string> words;
    const char* cursor = text;
    for (std::string word = NextWord(cursor); !word.empty(); word = NextWord(cursor))
        words.push_back(word);

    std::vector<const char*> args;
    args.push_back(""); // the program-name slot
    for (const std::string& word : words)
        args.push_back(word.c_str());
    args.push_back(nullptr);

    // half_time is already in cycles; only a value given anew is in seconds.
    if (ReadArguments(static_cast<int>(words.size()) + 1, args.data()))
        ConvertHalfTime();
}
