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

#include "config/OptionCheck.h"
#include "config/OptionInfo.h"
#include "utility/MyError.h"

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

int& IntField(const OptionRecord& record)
{
    return *static_cast<int*>(record.target);
}

float& FloatField(const OptionRecord& record)
{
    return *static_cast<float*>(record.target);
}

struct ReadContext {
    const OptionRecord* table;
    const void* watched; // the field whose setting the caller wants to know of
    bool watchedSet;
    bool inPlay; // the trainer's text: the options the player runs on stay
    std::vector<std::string>* faults; // every value refused, a line each
};

void Noted(ReadContext& context, const OptionRecord& record)
{
    if (record.target == context.watched)
        context.watchedSet = true;
}

// Stores a value that passes the one check; a refused one leaves the field
// as it was and is noted with where it came from ("" for the command line).
void StoreValue(ReadContext& context, const OptionRecord& record, const char* value, const std::string& where)
{
    std::string fault;
    const char* fixed = context.inPlay ? OptionFixedInPlay(record.name) : nullptr;
    if (fixed != nullptr)
        fault = std::string("fixed in play (") + fixed + ")";
    else
        fault = OptionValueFault(record, value);
    if (!fault.empty()) {
        context.faults->push_back(where + "Bad value for option -" + record.name + ": " + fault);
        return;
    }
    switch (record.kind) {
    case OT_Int:
        IntField(record) = static_cast<int>(std::strtol(value, nullptr, 10));
        break;
    case OT_Float:
        FloatField(record) = std::strtof(value, nullptr);
        break;
    case OT_String:
        StoreOptionText(record, value, std::strlen(value));
        break;
    case OT_Flag:
    case OT_OnOff:
        return;
    }
    Noted(context, record);
}

// One line (or piece of a line) of an option file; `where` names it.
void ReadOptionLine(char* line, const std::string& where, ReadContext& context)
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
    if (record == nullptr) {
        std::fprintf(stderr, "Illegal line (%s) \n", name.c_str());
        return;
    }
    switch (record->kind) {
    case OT_Flag:
        IntField(*record) = 1;
        Noted(context, *record);
        return;
    case OT_OnOff: {
        const std::string word = NextWord(cursor);
        IntField(*record) = word.empty() || word == "on" ? 1 : 0;
        Noted(context, *record);
        return;
    }
    case OT_Int:
    case OT_Float:
    case OT_String:
        break;
    }
    // Only the first word after the name is the value.
    const std::string value = NextWord(cursor);
    if (value.empty()) {
        context.faults->push_back(where + "Missing value for option " + name);
        return;
    }
    StoreValue(context, *record, value.c_str(), where);
}

// Answers false when the file cannot be opened.
bool ReadOptionFile(const char* path, ReadContext& context)
{
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        context.faults->push_back(std::string("can't open config file ") + path);
        return false;
    }
    char line[kLineBuffer];
    int lineNumber = 1;
    while (std::fgets(line, sizeof(line), file) != nullptr) {
        const std::string where = std::string(path) + ":" + std::to_string(lineNumber) + ": ";
        // A piece that ends the line moves the count on.
        if (std::strchr(line, '\n') != nullptr)
            ++lineNumber;
        ReadOptionLine(line, where, context);
    }
    std::fclose(file);
    return true;
}

bool IsFileArgument(const char* arg)
{
    return std::strcmp(arg, "-file") == 0;
}

void NoteMissingValue(ReadContext& context, const char* arg)
{
    context.faults->push_back(std::string("Missing value for option : ") + arg);
}

void FilePass(int argc, const char* const* argv, ReadContext& context)
{
    for (int i = 1; i < argc; ++i) {
        if (!IsFileArgument(argv[i]))
            continue;
        if (i + 1 >= argc) {
            NoteMissingValue(context, argv[i]);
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
        NoteMissingValue(context, arg);
        return 1;
    }
    StoreValue(context, *record, value, "");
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

bool OptionInfo::ReadArguments(int argc, const char* const* argv, bool inPlay, std::vector<std::string>& faults)
{
    if (argv == nullptr)
        return false;
    const std::vector<OptionRecord> table = OptionTable();
    ReadContext context = {table.data(), &half_time, false, inPlay, &faults};
    FilePass(argc, argv, context);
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
    std::vector<std::string> faults;
    ReadArguments(argc, argv, false, faults);
    startFault = faults.empty() ? "" : faults.front();
    ConvertHalfTime();
}

int OptionInfo::GetOptionsFromString(const char* text)
{
    if (text == nullptr)
        return 0;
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
    std::vector<std::string> faults;
    if (ReadArguments(static_cast<int>(words.size()) + 1, args.data(), true, faults))
        ConvertHalfTime();
    // The player plays on with what it had.
    for (const std::string& fault : faults)
        MyErrorF("Trainer option refused: %s", fault.c_str());
    return static_cast<int>(faults.size());
}
