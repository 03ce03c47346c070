#ifndef QUORVANE_CONFIG_PARAMRANGES_H
#define QUORVANE_CONFIG_PARAMRANGES_H

// What the player takes of the server's parameters: the ranges within which
// its model of the game is sound, for the server's parameters and the player
// types' fields it uses (no division by zero, no decay that never ends, no
// player who can never get anywhere), and its reports about them.

struct ParamRange {
    const char* name;
    double least;
    double most;
    const char* meaning;
};

// The range of a parameter, or nullptr for one the model takes as it comes.
const ParamRange* FindParamRange(const char* name);

// The value to store for a parameter the server sent: the value itself when
// it lies in its range (or the parameter has none), else `current`, with a
// report on standard error (once per parameter in full, then as a count).
double SoundParamValue(const char* name, double value, double current);
// "Unknown param from server " and the name: in full for the first fifty,
// then counted.
void ReportUnknownParam(const char* name);
// Every parameter report is written in full again, as in a new process.
void ResetParamReports();

#endif
