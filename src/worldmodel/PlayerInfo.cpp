/*
 * Creates, initializes and tears down the agent's own state. The constructor points the two main
 * command pointers at the private pair and registers the clock times with Time; the destructor
 * releases the clock, detaches the trace and closes any open log. Initialize must run once side,
 * number and options are set. It checks team_size, sizes the player-type table, derives the
 * opposing side and the test flag, opens the requested logs under kLogDirectory and resets stamina
 * state from the server options. A log that cannot be opened is reported through ReportLogFailure
 * and its option is cleared.
 */
#include "worldmodel/PlayerInfo.h"

#include <cstdarg>
#include <cstring>

#include "utility/MyError.h"

namespace {

// Creates one log; a file that cannot be created switches its option off,
// and the user who asked for it reads why on standard error.
FILE* CreateLog(char* name, std::size_t size, const char* format, const char* team, int number, char side,
                const char* failure, int& option)
{
    // With team "A", number 3 and side 'l' the first format gives "./logs/Log_A_3_l.log"; snprintf
    // cuts a longer name to fit size.
    snprintf(name, size, format, PlayerInfo::kLogDirectory, team, number, side);
    FILE* file = fopen(name, "w");
    if (file == nullptr) {
        PlayerInfo::ReportLogFailure(failure, name);
        // option is a reference, so the caller's own save flag is the one switched off.
        option = 0;
    }
    return file;
}

} // namespace

PlayerInfo::PlayerInfo() : CurrentCommand(&mainCommands[0]), LastCommand(&mainCommands[1])
{
    Time::UseClock(&CurrentTime, &LastClockStartTime, &PreviousClockStartTime);
}

PlayerInfo::~PlayerInfo()
{
    Time::ReleaseClock(&CurrentTime);
    // The trace file is set to none before ActionLog is closed in the loop below.
    if (ActionLog != nullptr)
        SetTraceFile(nullptr, 0);
    for (FILE* log : {MessageLog, SoundLog, ActionLog}) {
        if (log != nullptr)
            fclose(log);
    }
}

void PlayerInfo::Initialize()
{
    // Only a real team size may size the per-player tables.
    if (team_size < 1 || team_size > 11) {
        MyErrorF("team_size %d out of range, using 11", team_size);
        team_size = 11;
    }
    // Two entries per team, e.g. 22 for a team of 11; MyPlayerType reads the entry at MyNumber -
    // 1.
    PlayerTypes.assign(2 * team_size, 0);
    TheirSide = MySide == 'l' ? 'r' : 'l';
    MyTeamNameLength = static_cast<int>(strlen(team_name));

    // 1 when the general test flag or the flag for my own side is set.
    TestVersion = (test || (MySide == 'l' && test_l) || (MySide == 'r' && test_r)) ? 1 : 0;
    if (TestVersion)
        printf("%d : test version\n", MyNumber);
    if (train_DT == 1)
        printf("%d : training DT\n", MyNumber);

    if (save_log)
        MessageLog = CreateLog(MessageLogName, sizeof(MessageLogName), "%sLog_%s_%d_%c.log", team_name, MyNumber,
                               MySide, "Can't open file %s, logging disabled!!!", save_log);
    if (save_sound_log)
        SoundLog = CreateLog(SoundLogName, sizeof(SoundLogName), "%sLog_%s_%d_%c_sounds.log", team_name, MyNumber,
                             MySide, "Can't open file %s, sound logging disabled!!!", save_sound_log);
    if (save_action_log_level > 0) {
        // A second call detaches and closes the action log left open by the first before opening a
        // new one.
        if (ActionLog != nullptr) {
            SetTraceFile(nullptr, 0);
            fclose(ActionLog);
        }
        ActionLog = CreateLog(ActionLogName, sizeof(ActionLogName), "%sLog_%s_%d_%c-actions.log", team_name, MyNumber,
                              MySide, "Can't open file %s, action logging disabled!!!", save_action_log_level);
        // The decision's trace lines up to the chosen level go there.
        SetTraceFile(ActionLog, save_action_log_level);
    }
    MessageLogCount = 0;
    SoundLogCount = 0;
    ActionLogCount = 0;

    // For example, simulator_step 100 and interrupts_per_cycle 10 give a 10 ms timer.
    TimerIntervalMSec = simulator_step / interrupts_per_cycle;

    OwnStamina = stamina_max;
    OwnEffort = 1;
    OwnRecovery = 1;
    OwnNeckAngle = 0;
    // The thresholds are fractions of stamina_max: 4000 with a recover_dec_thr of 0.3 gives 1200.
    RecoverDecStamina = stamina_max * recover_dec_thr;
    EffortDecStamina = stamina_max * effort_dec_thr;
    EffortIncStamina = stamina_max * effort_inc_thr;

    OwnPosTime = 0;
    OwnVelTime = 0;
    TickCycleTime = 0;
    TicksThisCycle = 0;
    Initialized = 1;
}

void PlayerInfo::ReportLogFailure(const char* failure, const char* path)
{
    char report[320];
    // failure is used as the format, so it must hold exactly one %s; a report over 320 characters
    // is cut.
    snprintf(report, sizeof(report), failure, path);
    MyError(report);
    fprintf(stderr, "%s\n", report);
}

void PlayerInfo::DebugLog(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TraceLogV(level, format, args);
    va_end(args);
}
