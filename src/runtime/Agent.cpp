/*
 * Runs one player process from its options to the end of the game. PlayerMain checks the options
 * and the team's files, then connects, sends the init or reconnect command and reads replies until
 * parse_initialize_message gives a side and shirt number. After finish_start_up and init_signals
 * it loops on wait_for_signal until a handler clears Alive. The module buffers, the start-up check
 * and Mem are shared by these steps, and the socket must be open before the first message goes
 * out.
 */
#include "runtime/Agent.h"

#include <sys/time.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "utility/MyError.h"
#include "utility/RepeatedReport.h"

namespace {

// One byte more than the longest message leaves room for the terminator.
char gInitBuffer[kMaxMessageLength + 1];
// When no check is set, start-up goes straight from the options to the log folder.
StartUpCheck gStartUpCheck = nullptr;
char gCommandBuffer[4096];

// At most this many characters of a refusal are quoted; a longer one ends in "...".
constexpr std::size_t kQuotedAnswer = 100;

// Start-up failures end the process; the user sees why on standard error.
[[noreturn]] void Fail(const char* report, int status, ServerLinkRecord* link)
{
    // The report goes both to the error log and to standard error, and the socket is closed first
    // when one is open.
    MyError(report);
    fprintf(stderr, "%s\n", report);
    if (link != nullptr)
        CloseServerSocket(*link);
    exit(status);
}

bool ValidSide(char side)
{
    return side == 'l' || side == 'r';
}

bool ValidNumber(int number)
{
    return number >= 1 && number <= 11;
}

// Only reports a mismatch between the goalie flag and the shirt number; it changes neither.
void CheckGoalieNumber(Memory& m)
{
    if (m.goalie && m.goalie_number != m.MyNumber)
        MyError("goalie number inconsistent with me being goalie");
    if (!m.goalie && m.goalie_number == m.MyNumber)
        MyError("I should be the goalie");
}

// A player started by hand in a fresh folder logs like one the team script
// started; a folder that cannot be made shows when its logs cannot be opened.
void MakeLogFolder(const Memory& m)
{
    if (!m.save_log && !m.save_sound_log && m.save_action_log_level <= 0)
        return;
    // The error_code overload reports a failure here instead of throwing, and a folder that
    // already exists is left as it is.
    std::error_code error;
    std::filesystem::create_directory(PlayerInfo::kLogDirectory, error);
}

// The server's own refusal (a third team, a twelfth player, a name it will
// not take) is the cause the user needs, not the silence after it.
void FailOnServerRefusal(const char* answer, const Memory& m, ServerLinkRecord& link)
{
    if (strncmp(answer, "(error", 6) != 0)
        return;
    // A bounded, printable quote: the answer is outside input.
    char quoted[kQuotedAnswer + 1];
    // For example, a 130-character refusal copies its first 100 characters, with any unprintable
    // byte shown as '?', and the line then ends in "...".
    std::size_t n = 0;
    for (; n < kQuotedAnswer && answer[n] != '\0'; ++n)
        quoted[n] = isprint(static_cast<unsigned char>(answer[n])) ? answer[n] : '?';
    quoted[n] = '\0';
    // Eighty characters more than the quote hold the fixed words, the command name and the
    // ellipsis.
    char line[kQuotedAnswer + 80];
    snprintf(line, sizeof(line), "The server refused the %s: %s%s", m.reconnect != 0 ? "reconnect" : "init", quoted,
             answer[n] != '\0' ? "..." : "");
    Fail(line, EXIT_FAILURE, &link);
}

} // namespace

void SetStartUpCheck(StartUpCheck check)
{
    gStartUpCheck = check;
}

int send_initialize_message()
{
    Memory& m = *Mem;
    // A reconnect takes precedence over init, and the goalie is claimed only for protocol version
    // 4 or later; version 9 is written as "9.00".
    if (m.reconnect != 0)
        snprintf(gCommandBuffer, sizeof(gCommandBuffer), "(reconnect %s %d)", m.team_name, m.reconnect);
    else if (m.goalie == 1 && m.version >= 4.0f)
        snprintf(gCommandBuffer, sizeof(gCommandBuffer), "(init %s (version %.2f) (goalie))", m.team_name,
                 static_cast<double>(m.version));
    else
        snprintf(gCommandBuffer, sizeof(gCommandBuffer), "(init %s (version %.2f))", m.team_name,
                 static_cast<double>(m.version));
    return SendToServer(gCommandBuffer, *m.ServerLink, m);
}

int parse_initialize_message(const char* text)
{
    Memory& m = *Mem;
    char side = '?';
    int number = 0;
    char playMode[120] = "";

    // Only the first four characters pick the reply kind; the full keyword is matched by sscanf.
    if (strncmp(text, "(ini", 4) == 0) {
        // Side and number are required and the play mode is optional. "(init l 3 before_kick_off)"
        // gives side 'l', number 3 and play mode "before_kick_off".
        if (sscanf(text, "(init %c %d %119[^)]", &side, &number, playMode) < 2)
            return 0;
    } else if (strncmp(text, "(rec", 4) == 0) {
        if (sscanf(text, "(reconnect %c %119[^)]", &side, playMode) < 1)
            return 0;
        // A reconnect reply names no shirt number, so the one asked for is used.
        number = m.reconnect;
    } else {
        MyErrorF("Didn't get an init message: '%s'", text);
        // A stray message before kick-off is skipped and the player keeps waiting; once play has
        // started without an init reply, the start fails.
        m.Alive = 1;
        if (m.CurrentPlayMode == PM_BeforeKickOff)
            return 2;
        MyError("Game start but i still have no init massage!!!");
        m.Alive = 0;
        return 0;
    }

    // A reply that names no real side or shirt number is no reply at all.
    if (!ValidSide(side) || !ValidNumber(number))
        return 0;
    m.MySide = side;
    m.MyNumber = number;
    m.Alive = 1;
    // The second character tells a reconnect reply from an init reply.
    if (text[1] == 'r')
        printf("reconnecting to %d on side %c!\n", number, side);

    CheckGoalieNumber(m);
    // Any play mode not starting with 'b', including none, is taken as play on.
    m.ChangePlayMode(playMode[0] == 'b' ? PM_BeforeKickOff : PM_PlayOn);
    return 1;
}

void finish_start_up()
{
    Memory& m = *Mem;
    m.Initialize();
    // Only shirt number 1 keeps the goalie flag after the world model is set up.
    if (m.MyNumber != 1)
        m.goalie = 0;
}

bool Set_timer()
{
    const int ms = Mem->TimerIntervalMSec;
    itimerval timer{};
    // For example, 150 ms becomes 0 s and 150000 µs, and the first tick comes one full interval
    // after arming.
    timer.it_interval.tv_sec = ms / 1000;
    timer.it_interval.tv_usec = (ms % 1000) * 1000;
    timer.it_value = timer.it_interval;
    // A zero interval would disarm the timer instead of starting it, so a non-positive one is
    // refused.
    if (ms <= 0 || setitimer(ITIMER_REAL, &timer, nullptr) != 0) {
        MyError("Set_timer: can't set timer");
        return false;
    }
    return true;
}

bool init_signals(sigset_t& waitSet)
{
    // The handlers run from the main loop on the blocked signals, so they can
    // never interrupt each other or anything else.
    sigemptyset(&waitSet);
    sigaddset(&waitSet, SIGIO);
    sigaddset(&waitSet, SIGALRM);
    // Both signals are blocked before the timer is armed, so the first SIGALRM waits for
    // sigwaitinfo instead of taking its default action, which ends the process.
    sigprocmask(SIG_BLOCK, &waitSet, nullptr);
    return Set_timer();
}

int wait_for_signal(const sigset_t& waitSet)
{
    siginfo_t info;
    int signal;
    // A wait cut short by another signal is retried. Any other failure runs no handler and still
    // answers 1.
    do {
        signal = sigwaitinfo(&waitSet, &info);
    } while (signal < 0 && errno == EINTR);
    if (signal == SIGIO)
        sigio_handler();
    else if (signal == SIGALRM)
        sigalrm_handler();
    return 1;
}

int PlayerMain(int argc, char** argv)
{
    // The nothrow form turns a failed allocation into a reported start-up failure instead of an
    // exception.
    Mem = new (std::nothrow) Memory;
    if (Mem == nullptr)
        Fail(" Couldnt allocate memory for Mem or buffer variable", EXIT_FAILURE, nullptr);
    Memory& m = *Mem;

    // Options are checked first, then the team's files and then the log folder, all before any
    // contact with the server.
    m.GetOptions(argc, argv);
    const std::string optionFault = m.StartOptionFault();
    if (!optionFault.empty())
        Fail(optionFault.c_str(), EXIT_FAILURE, nullptr);
    // A fault in the team's files is the user's to mend, before the game.
    if (gStartUpCheck != nullptr) {
        const std::string fileFault = gStartUpCheck();
        if (!fileFault.empty())
            Fail(fileFault.c_str(), EXIT_FAILURE, nullptr);
    }
    MakeLogFolder(m);

    // It is static because m.ServerLink keeps a pointer to it.
    static ServerLinkRecord link;
    OpenServerSocket(link, m.host, m.port);
    if (link.descriptor == -1)
        Fail("Can't open connection for player", -1, nullptr);
    m.ServerLink = &link;

    if (send_initialize_message() == -1) {
        MyError("Failed to send init command");
        fprintf(stderr, "Failed to send init command\n");
        abort();
    }

    int result;
    // Each reply is first checked for a refusal and then parsed, and a reply that is not yet the
    // init answer sends the loop back to waiting.
    do {
        if (!WaitForServerMessage(gInitBuffer, link, m))
            Fail("Havn't got init message:don't know my side and my number", -1, &link);
        FailOnServerRefusal(gInitBuffer, m, link);
        result = parse_initialize_message(gInitBuffer);
    } while (result == 2);
    if (result == 0)
        Fail("Could not parse initialize message", -1, &link);
    AdoptServerPort(link);

    finish_start_up();

    sigset_t waitSet;
    if (!init_signals(waitSet))
        Fail("Set_timer: can't set timer", EXIT_FAILURE, &link);
    // The handlers clear Alive when the server falls silent or the game ends, and that ends the
    // loop.
    while (m.Alive == 1)
        wait_for_signal(waitSet);

    ReportStrangerDatagrams(link, m);
    RepeatedReport::WriteCounts();
    CloseServerSocket(link);
    // The end-of-game flag tells a finished game from a server that stopped talking.
    if (!m.GameOver)
        fprintf(stderr, "The server went silent before the end of the game (last heard at cycle %d)\n",
                m.CurrentTime.cycle);
    printf("Shutting down player %d\n", m.MyNumber);
    fflush(stdout);
    return 0;
}
