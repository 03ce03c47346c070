#ifndef QUORVANE_RUNTIME_SERVERLINK_H
#define QUORVANE_RUNTIME_SERVERLINK_H

#include <netinet/in.h>

#include <deque>
#include <string>
#include <vector>

#include "worldmodel/MessageParser.h"

class PlayerInfo;

// Stands in for the socket when a recorded game is replayed: datagrams come
// from `incoming` and commands go to `sent`, on the replay's own clock.
struct ReplayChannel {
    struct Datagram {
        std::string text;
        double arrivedMSec;
    };
    std::deque<Datagram> incoming;
    std::vector<std::string> sent;
    double nowMSec = 0;
};

// The one UDP link to the simulation server.
struct ServerLinkRecord {
    int descriptor = -1;
    sockaddr_in serverAddress{};
    // The server answers the init from a port of its own; once that answer
    // fixed the port, datagrams from any other port or address are dropped.
    bool portAdopted = false;
    // Before that: the port of the last datagram from the server's address.
    in_port_t answerPort = 0;
    // Datagrams dropped for not coming from the server.
    long strangerDatagrams = 0;
    ReplayChannel* replay = nullptr;
    // When the last datagram received reached the socket, on the link's clock.
    double lastArrivalMSec = 0;
};

// The link's clock in ms: the wall clock, or the replay's. A datagram's
// arrival is the kernel's stamp, so a datagram read late still tells how far
// into the server's step the player is.
double LinkClockMSec(const ServerLinkRecord& link);

// The descriptor stays -1 on any failure. Leaves SIGIO blocked for the process.
void OpenServerSocket(ServerLinkRecord& link, const char* host, int port);
void CloseServerSocket(ServerLinkRecord& link);

// Sends the text with its NUL; 0 when all of it went out, -1 otherwise.
int SendToServer(const char* text, ServerLinkRecord& link, PlayerInfo& player);
// 1: a message is in the buffer (kMaxMessageLength + 1 bytes);
// 0: nothing waiting or an empty datagram; -1: socket error.
int ReceiveFromServer(char* buffer, ServerLinkRecord& link, PlayerInfo& player);
// The init-reply wait: 1 when a message arrived within about 5 seconds.
int WaitForServerMessage(char* buffer, ServerLinkRecord& link, PlayerInfo& player);
// After the server's answer to the init or reconnect: commands go to the
// port it came from, and only that port is heard from then on.
void AdoptServerPort(ServerLinkRecord& link);
// At shutdown: how many datagrams were dropped, in the message log and on
// standard error; nothing when there were none.
void ReportStrangerDatagrams(const ServerLinkRecord& link, PlayerInfo& player);

#endif
