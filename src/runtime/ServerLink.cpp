/*
 * Carries the player's messages to and from the server over UDP, or through a replay channel that
 * also supplies the clock when link.replay is set. SendToServer logs and sends each command.
 * ReceiveFromServer returns one datagram per call: 1 when it filled the buffer, 0 when none is
 * waiting and -1 on an error. Datagrams from anywhere but the server host are dropped and counted.
 * The port that answers come from is remembered, and AdoptServerPort, called once a datagram has
 * arrived, makes that port the only one accepted and the one sent to.
 */
#include "runtime/ServerLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <linux/sockios.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <utility>

#include "utility/MyError.h"
#include "utility/RepeatedReport.h"
#include "worldmodel/PlayerInfo.h"

namespace {

bool ResolveHost(const char* host, in_addr& address)
{
    // A name lookup is tried first and its first IPv4 address used. Otherwise the text is read as
    // a dotted address, and if neither works the result is false.
    if (const hostent* entry = gethostbyname(host)) {
        if (entry->h_addrtype == AF_INET && entry->h_addr_list[0] != nullptr) {
            memcpy(&address, entry->h_addr_list[0], sizeof(address));
            return true;
        }
    }
    const in_addr_t dotted = inet_addr(host);
    if (dotted == INADDR_NONE)
        return false;
    address.s_addr = dotted;
    return true;
}

// Writes one line to a log and reopens it for appending at the log's rhythm,
// so that a crash loses at most that many lines. A frequency below 1 counts as 1.
void WriteLogLine(FILE*& log, const char* name, int& count, int frequency, int& option, const char* text,
                  const char* failure)
{
    fprintf(log, "%s\n", text);
    // With frequency 10, the file is closed and reopened after the lines written at counts 0, 10,
    // 20 and so on. A failed reopen leaves log null and clears the logging option, so the callers'
    // checks stop further writes.
    if (count % (frequency < 1 ? 1 : frequency) == 0) {
        fclose(log);
        log = fopen(name, "a");
        if (log == nullptr) {
            PlayerInfo::ReportLogFailure(failure, name);
            option = 0;
        }
    }
    ++count;
}

// What every received datagram goes through: the logs, then the null-message check.
bool Deliver(char* buffer, std::size_t length, PlayerInfo& player)
{
    // The terminator needs buffer to hold length + 1 bytes. Both logs take the datagram before the
    // empty check, and the sound log takes only datagrams whose second character is 'h'.
    buffer[length] = '\0';
    if (player.save_log && player.Initialized && player.MessageLog != nullptr)
        WriteLogLine(player.MessageLog, player.MessageLogName, player.MessageLogCount, player.save_freq,
                     player.save_log, buffer, "Can't open file %s, logging disabled!!!");
    if (player.save_sound_log && player.Initialized && player.SoundLog != nullptr && buffer[0] != '\0'
        && buffer[1] == 'h')
        WriteLogLine(player.SoundLog, player.SoundLogName, player.SoundLogCount, player.save_sound_freq,
                     player.save_sound_log, buffer, "Can't open file %s, sound logging disabled!!!");
    // An empty datagram carries nothing; the next one may.
    if (length == 0) {
        MyError("Received null message");
        return false;
    }
    return true;
}

void MessageLogLine(PlayerInfo& player, const char* text)
{
    if (player.save_log && player.Initialized && player.MessageLog != nullptr)
        fprintf(player.MessageLog, "%s\n", text);
}

void DropStranger(ServerLinkRecord& link, const sockaddr_in& from, PlayerInfo& player)
{
    ++link.strangerDatagrams;
    char sender[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &from.sin_addr, sender, sizeof(sender));
    MyErrorF("Ignoring datagram from %s:%d: not the server", sender, ntohs(from.sin_port));
    char line[160];
    // The first stranger gets a detailed line naming the server's address. Later ones get only a
    // running count when RepeatedReport::CountLineDue allows it, while MyErrorF reports every one.
    if (link.strangerDatagrams == 1) {
        char server[INET_ADDRSTRLEN] = "?";
        inet_ntop(AF_INET, &link.serverAddress.sin_addr, server, sizeof(server));
        snprintf(line, sizeof(line), "-- dropped a datagram from %s:%d: the server is %s:%d", sender,
                 ntohs(from.sin_port), server, ntohs(link.serverAddress.sin_port));
        MessageLogLine(player, line);
    } else if (RepeatedReport::CountLineDue(link.strangerDatagrams)) {
        snprintf(line, sizeof(line), "-- dropped %ld datagrams from others than the server so far",
                 link.strangerDatagrams);
        MessageLogLine(player, line);
    }
}

double MSecOf(const timeval& t)
{
    // For example, tv_sec 2 and tv_usec 500000 give 2500 ms.
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

int ReceiveFromReplay(char* buffer, ServerLinkRecord& link, PlayerInfo& player)
{
    ReplayChannel& replay = *link.replay;
    // Empty recorded datagrams are skipped just like empty received ones. Longer text is cut to
    // kMaxMessageLength, and the arrival time is the recorded one.
    while (!replay.incoming.empty()) {
        const ReplayChannel::Datagram d = std::move(replay.incoming.front());
        replay.incoming.pop_front();
        const std::size_t length = std::min<std::size_t>(d.text.size(), kMaxMessageLength);
        memcpy(buffer, d.text.data(), length);
        link.lastArrivalMSec = d.arrivedMSec;
        if (Deliver(buffer, length, player))
            return 1;
    }
    return 0;
}


} // namespace

void OpenServerSocket(ServerLinkRecord& link, const char* host, int port)
{
    // descriptor stays -1 on any failure. SIGIO stays blocked for the caller once the block below
    // is reached, whatever happens after it.
    link.descriptor = -1;
    in_addr address{};
    if (!ResolveHost(host, address))
        return;

    sigset_t sigio;
    sigemptyset(&sigio);
    sigaddset(&sigio, SIGIO);
    sigprocmask(SIG_BLOCK, &sigio, nullptr);

    const int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
    if (socketFd < 0)
        return;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(0);
    // The process becomes the socket's owner and the socket is made non-blocking and O_ASYNC, so
    // arriving datagrams raise SIGIO. Port 0 lets the kernel choose the local port.
    if (fcntl(socketFd, F_SETOWN, getpid()) < 0
        || fcntl(socketFd, F_SETFL, fcntl(socketFd, F_GETFL, 0) | O_NONBLOCK | O_ASYNC) < 0
        || bind(socketFd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) < 0) {
        close(socketFd);
        return;
    }
    link.descriptor = socketFd;
    link.serverAddress = sockaddr_in{};
    link.serverAddress.sin_family = AF_INET;
    link.serverAddress.sin_addr = address;
    link.serverAddress.sin_port = htons(static_cast<uint16_t>(port));
}

void CloseServerSocket(ServerLinkRecord& link)
{
    if (link.descriptor != -1)
        close(link.descriptor);
    link.descriptor = -1;
}

int SendToServer(const char* text, ServerLinkRecord& link, PlayerInfo& player)
{
    if (text == nullptr)
        return 0;
    if (player.save_log && player.Initialized && player.MessageLog != nullptr)
        fprintf(player.MessageLog, ">> %s\n\n", text);
    // In replay the text is kept in sent and counts as sent; the log line is written in both
    // cases.
    if (link.replay != nullptr) {
        link.replay->sent.emplace_back(text);
        return 0;
    }
    // The length includes the terminating zero, which goes out with the datagram, and a short or
    // failed send gives -1.
    const std::size_t length = strlen(text) + 1;
    const ssize_t sent = sendto(link.descriptor, text, length, 0, reinterpret_cast<const sockaddr*>(&link.serverAddress),
                                sizeof(link.serverAddress));
    return sent == static_cast<ssize_t>(length) ? 0 : -1;
}


double LinkClockMSec(const ServerLinkRecord& link)
{
    if (link.replay != nullptr)
        return link.replay->nowMSec;
    timeval now{};
    gettimeofday(&now, nullptr);
    return MSecOf(now);
}

int ReceiveFromServer(char* buffer, ServerLinkRecord& link, PlayerInfo& player)
{
    if (link.replay != nullptr)
        return ReceiveFromReplay(buffer, link, player);
    for (;;) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t received = recvfrom(link.descriptor, buffer, kMaxMessageLength, 0,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        // On this non-blocking socket, no waiting datagram gives 0. An interrupted call is
        // retried, and any other error gives -1.
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return 0;
            if (errno == EINTR)
                continue;
            MyErrorF("Receive error: %d on %d", errno, link.descriptor);
            perror("");
            fflush(stderr);
            return -1;
        }
        buffer[received] = '\0';

        // Only the server may speak to the player, and after its answer to the
        // init only from the port that answer came from: anyone else's
        // datagram is dropped unread, so that it can neither steer the player
        // nor take its commands.
        const bool fromServerHost =
            from.sin_family == AF_INET && from.sin_addr.s_addr == link.serverAddress.sin_addr.s_addr;
        if (!fromServerHost || (link.portAdopted && from.sin_port != link.serverAddress.sin_port)) {
            DropStranger(link, from, player);
            continue;
        }
        // Until the port is adopted, the port of the latest accepted datagram is kept as
        // answerPort.
        if (!link.portAdopted)
            link.answerPort = from.sin_port;

        // The kernel stamps the datagram on arrival (the first one only once asked for stamps).
        timeval arrived{};
        link.lastArrivalMSec = ioctl(link.descriptor, SIOCGSTAMP, &arrived) == 0 ? MSecOf(arrived) : LinkClockMSec(link);
        if (Deliver(buffer, static_cast<std::size_t>(received), player))
            return 1;
    }
}

void AdoptServerPort(ServerLinkRecord& link)
{
    // Nothing changes in replay, or while answerPort is still 0.
    if (link.replay != nullptr || link.answerPort == 0)
        return;
    link.serverAddress.sin_port = link.answerPort;
    link.portAdopted = true;
}

void ReportStrangerDatagrams(const ServerLinkRecord& link, PlayerInfo& player)
{
    if (link.strangerDatagrams == 0)
        return;
    char line[160];
    snprintf(line, sizeof(line), "-- dropped %ld datagram%s from others than the server in all", link.strangerDatagrams,
             link.strangerDatagrams == 1 ? "" : "s");
    MessageLogLine(player, line);
    fprintf(stderr, "Dropped %ld datagram%s that did not come from the server (see the message log)\n",
            link.strangerDatagrams, link.strangerDatagrams == 1 ? "" : "s");
}

// The function makes 100 polls 50 ms apart, so it waits about five seconds before returning 0. A
// receive error counts as no message, and polling goes on.
int WaitForServerMessage(char* buffer, ServerLinkRecord& link, PlayerInfo& player)
{
    // The first message is the answer; any behind it stay queued for the cycle handlers.
    for (int poll = 0; poll < 100; ++poll) {
        if (ReceiveFromServer(buffer, link, player) == 1)
            return 1;
        usleep(50000);
    }
    return 0;
}
