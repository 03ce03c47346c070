#ifndef QUORVANE_ONBALL_KICKTABLES_H
#define QUORVANE_ONBALL_KICKTABLES_H

#include <array>
#include <istream>
#include <memory>
#include <string>

#include "onball/CProcessor.h"

// One family of kick tables read from one weights file: per kick-speed class
// (ball speeds 1.5, 1.8, 2.2, 2.5) and kick-length class (below 13 m, below
// 17 m, farther; keys 10, 15 and 20 in the file) a table over (distance
// along the kick line to the opponent's foot point, his distance from the
// line) answering the chance that the ball gets past him.
class KickTables {
public:
    static constexpr int kSpeedClasses = 4;
    static constexpr int kLengthClasses = 3;
    static constexpr int kTables = kSpeedClasses * kLengthClasses;
    // The answer for a class without a table: an even chance, what a table
    // gives an opponent who arrives together with the ball. A pass line with
    // an opponent beside it is then neither blocked (0 would stop every set
    // play and scenario kick, since nearly every line has one) nor sure (1
    // would pass through him); lines without one still score 1 and rank
    // first. The speed choice walks on to the fastest class.
    static constexpr float kNeutralValue = 0.5f;

    // `fileName` names the file in messages ("passweights.conf");
    // `memoryMessage` is the text printed when a table cannot be made.
    KickTables(const char* fileName, const char* memoryMessage);

    // The class of a key read from a weights file.
    static int SpeedClassOfKey(double key);
    static int LengthClassOfKey(double key);
    // The length class of a kick over this distance.
    static int LengthClassOfDistance(double distance);
    // The ball speed of a speed class, and its key in a weights file.
    static float ClassSpeed(int speedClass);
    static double LengthKey(int lengthClass);

    // Reads a weights file into this family. Tables read before a failure
    // stay; the failure is printed on standard output and answers false.
    bool LoadFile(const std::string& path);
    // The words of a weights file: '#' comments to the line end,
    // "[Network] speed length" and one table, up to "[EndFile]".
    bool LoadStream(std::istream& in);
    // Drops every table.
    void Clear();

    // Null when the family has no table of that class.
    const CProcessor* Table(int speedClass, int lengthClass) const;
    // The table's value at (along, off), or kNeutralValue when there is no
    // table of that class (reported once for the family).
    double Value(int speedClass, int lengthClass, double along, double off) const;

    const char* FileName() const { return fileName; }

private:
    // Whether a table read after "[Network]" is one of this family's: two
    // inputs that are distances, and chances for values.
    static bool UsableTable(const CProcessor& table);
    bool ReadNetwork(std::istream& in);

    std::array<std::unique_ptr<CProcessor>, kTables> tables;
    const char* fileName;
    const char* memoryMessage;
    mutable bool missingReported = false;
};

#endif
