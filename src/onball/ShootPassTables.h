#ifndef QUORVANE_ONBALL_SHOOTPASSTABLES_H
#define QUORVANE_ONBALL_SHOOTPASSTABLES_H

#include <array>

#include "utility/Time.h"
#include "geometry/Vector.h"
#include "onball/KickTables.h"
#include "onball/PlPosInfo.h"

class Memory;

// The tables that judge whether a kicked ball gets past an opponent (shot
// tables for their goalie, pass tables for everyone else) and a per-cycle
// snapshot of every known player for the shot evaluation.
class ShootPassTables {
public:
    static constexpr const char* kShootFile = "./weights/shootweights/shootweights.conf";
    static constexpr const char* kPassFile = "./weights/passweights/passweights.conf";
    static constexpr int kRecords = 22;

    ShootPassTables();

    // Reads both weights files, each as far as it is sound; 1 when both
    // were read whole, else 0 with the fault printed on standard output.
    int Load();

    // Brings the player records up to the current time, once per time.
    void UpdatePlayerPosInfo();
    // Record 1..11 is opponent 1..11, 12..22 teammate 1..11; other numbers
    // answer an empty record.
    const PlPosInfo& PlayerRecord(int n) const;
    Time RecordsTime() const { return recordsTime; }
    // Drops every record, as at start-up: a world model set up anew has
    // nobody in it yet.
    void ForgetPlayers();

    // 1 / (1 + exp(-(b - a) / 3)): the chance that whoever needs b cycles
    // comes later than whoever needs a.
    static float Sigmoid(float a, float b);
    // Cycles for a player at p running at speed s to meet a ball at a moving
    // with velocity v, by Newton steps to tolerance e; 0 when the ball is
    // already kickable for him, 1000 when the steps do not settle.
    static float InterceptionTime(const Vector& a, const Vector& v, const Vector& p, float s, float e);

    KickTables shootTables;
    KickTables passTables;

private:
    // Player n of `side` into r, when his position is known.
    static void Record(const Memory& m, char side, int n, PlPosInfo& r);

    std::array<PlPosInfo, kRecords> records;
    Time recordsTime{-1, 0};
};

// The one holder, from start-up to exit.
extern ShootPassTables TheShootPassTables;

// For a kick from a to b and opponent n: the lowest class speed whose table
// reaches 0.99 of the wanted value (or the fastest), written to `speed`, and
// that table's value.
float SelectKickSpeedByNetwork(const KickTables& tables, int opponent, const Vector& a, const Vector& b,
                               float wanted, float& speed);
// The value of the table whose class holds the given speed.
float EvaluateNetworkForSpeed(const KickTables& tables, int opponent, const Vector& a, const Vector& b,
                              float speed);

#endif
