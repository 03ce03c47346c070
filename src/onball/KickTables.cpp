/*
 * Holds one CProcessor table per ball-speed class (1.5, 1.8, 2.2, 2.5) and length class, read from
 * a text file of [Network] sections. LoadFile clears every table first, so a failed load keeps
 * only the tables read before the failure. Value falls back to kNeutralValue for a missing table
 * and reports that only once per object.
 */
#include "onball/KickTables.h"

#include <cstdio>
#include <fstream>
#include <new>

#include "utility/MyError.h"

namespace {

constexpr float kClassSpeeds[KickTables::kSpeedClasses] = {1.5f, 1.8f, 2.2f, 2.5f};
constexpr double kLengthKeys[KickTables::kLengthClasses] = {10, 15, 20};

int Index(int speedClass, int lengthClass)
{
    // Row-major order: the length class varies fastest.
    return KickTables::kLengthClasses * speedClass + lengthClass;
}

bool ValidClasses(int speedClass, int lengthClass)
{
    return speedClass >= 0 && speedClass < KickTables::kSpeedClasses && lengthClass >= 0 &&
           lengthClass < KickTables::kLengthClasses;
}

}  // namespace

KickTables::KickTables(const char* name, const char* memoryText) : fileName(name), memoryMessage(memoryText) {}

int KickTables::SpeedClassOfKey(double key)
{
    // Exact comparisons work because a key written as 2.2 in the file parses to the same double as
    // the literal. Any other key, 1.5 included, falls to class 0.
    if (key == 2.5)
        return 3;
    if (key == 2.2)
        return 2;
    if (key == 1.8)
        return 1;
    return 0;
}

int KickTables::LengthClassOfKey(double key)
{
    // Every key other than 10 and 15 goes to class 2.
    if (key == 10)
        return 0;
    if (key == 15)
        return 1;
    return 2;
}

int KickTables::LengthClassOfDistance(double distance)
{
    // The breaks fall at 13 and 17: 12.9 m is class 0, 13 m is class 1 and 17 m is class 2.
    if (distance < 13)
        return 0;
    if (distance < 17)
        return 1;
    return 2;
}

float KickTables::ClassSpeed(int speedClass)
{
    // Out-of-range classes are clamped, so a message about a missing class still prints a speed.
    return kClassSpeeds[speedClass < 0 ? 0 : speedClass >= kSpeedClasses ? kSpeedClasses - 1 : speedClass];
}

double KickTables::LengthKey(int lengthClass)
{
    return kLengthKeys[lengthClass < 0 ? 0 : lengthClass >= kLengthClasses ? kLengthClasses - 1 : lengthClass];
}

void KickTables::Clear()
{
    for (auto& table : tables)
        table.reset();
}

bool KickTables::LoadFile(const std::string& path)
{
    Clear();
    std::ifstream in(path);
    if (!in) {
        std::printf("INITIALIZATION ERROR::file %s could not be opened\n", fileName);
        return false;
    }
    return LoadStream(in);
}

bool KickTables::LoadStream(std::istream& in)
{
    std::string word;
    while (in >> word) {
        // A word starting with '#' skips the rest of its line. Words other than the two markers
        // are ignored.
        if (word[0] == '#') {
            std::string comment;
            std::getline(in, comment);
        } else if (word == "[EndFile]") {
            return true;
        } else if (word == "[Network]") {
            if (!ReadNetwork(in))
                return false;
        }
    }
    // Running out of words before [EndFile] fails the load, even when tables were read.
    std::printf("INITIALIZATION ERROR::file %s ended before [EndFile]\n", fileName);
    return false;
}

bool KickTables::ReadNetwork(std::istream& in)
{
    double speedKey = 0;
    double lengthKey = 0;
    if (!(in >> speedKey >> lengthKey)) {
        std::printf("INITIALIZATION ERROR::file %s: [Network] without its speed and length keys\n", fileName);
        return false;
    }
    std::unique_ptr<CProcessor> table;
    bool read = false;
    // An allocation failure prints the given memory message and fails the load; any other
    // exception is not caught here.
    try {
        table = std::make_unique<CProcessor>();
        read = table->LoadFromStream(in);
    } catch (const std::bad_alloc&) {
        std::printf("%s\n", memoryMessage);
        return false;
    }
    if (!read || !UsableTable(*table)) {
        std::printf("INITIALIZATION ERROR::file %s: bad table after [Network] %g %g\n", fileName, speedKey,
                    lengthKey);
        return false;
    }
    // A later section with the same keys replaces the earlier table.
    tables[Index(SpeedClassOfKey(speedKey), LengthClassOfKey(lengthKey))] = std::move(table);
    return true;
}

bool KickTables::UsableTable(const CProcessor& table)
{
    // A table is accepted only with two dimensions, at least one term, values in 0..1 and
    // non-negative coordinates. The negated comparisons also reject NaN.
    if (table.Dims() != 2 || table.TermCount() == 0)
        return false;
    for (const CTerm& term : table.Terms()) {
        if (!(term.value >= 0 && term.value <= 1) || !(term.coords[0] >= 0) || !(term.coords[1] >= 0))
            return false;
    }
    return true;
}

const CProcessor* KickTables::Table(int speedClass, int lengthClass) const
{
    return ValidClasses(speedClass, lengthClass) ? tables[Index(speedClass, lengthClass)].get() : nullptr;
}

double KickTables::Value(int speedClass, int lengthClass, double along, double off) const
{
    const CProcessor* table = Table(speedClass, lengthClass);
    if (table == nullptr) {
        // The flag is set on the first miss, so a single message is printed per object, whichever
        // class is missing.
        if (!missingReported) {
            missingReported = true;
            std::printf("%s: no table for ball speed %.1f over %.0f m; such kicks are judged %.1f\n", fileName,
                        ClassSpeed(speedClass), LengthKey(lengthClass), kNeutralValue);
            MyErrorF("%s: no table for ball speed %.1f over %.0f m", fileName, ClassSpeed(speedClass),
                     LengthKey(lengthClass));
        }
        return kNeutralValue;
    }
    // The point is ordered (along, off), matching the model's arguments.
    const double point[2] = {along, off};
    return table->Evaluate(point);
}
