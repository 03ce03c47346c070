#ifndef QUORVANE_RUNTIME_SERVERLINK_H
#define QUORVANE_RUNTIME_SERVERLINK_H

#include <netinet/in.h>

#include <deque>
#include <string>
#include <vector>

#include "worldmodel/MessageParser.h"

class PlayerInfo;

// Stands in for the socket when a recorded game is replayed: datagrams come
// from `incoming` and commands go to `sent`.
struct ReplayChannel {
    std::deque<std::string> incoming;
    std::vector<std::string> sent;
};

// The one UDP link to the simulation server.
struct ServerLinkRecord {
    int descriptor = -1;
    sockaddr_in serverAddress{};
    ReplayChannel* replay = nullptr;
};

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

#endif
