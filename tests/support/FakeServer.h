#ifndef QUORVANE_TESTS_FAKESERVER_H
#define QUORVANE_TESTS_FAKESERVER_H

#include <netinet/in.h>

#include <string>
#include <vector>

// A scripted stand-in for the simulation server on 127.0.0.1: it takes the
// init command on its well-known port and, like the real server, talks to
// the player from a port of its own afterwards. Everything the player sends
// is recorded with the port it was sent to.
class FakeServer {
public:
    struct Datagram {
        std::string bytes; // exactly as received, NUL included
        int toPort;
    };

    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int InitPort() const { return initPort; }
    int PlayerPort() const { return playerPort; }

    // Waits up to timeoutMs for the next datagram on either port.
    bool Receive(Datagram& datagram, int timeoutMs);
    // Sends to the player from the per-player port (or the init port).
    void Send(const std::string& text, bool fromInitPort = false);
    // Sends raw bytes, without adding a NUL.
    void SendRaw(const std::string& bytes, bool fromInitPort = false);

    // Sends from the per-player port to a port of 127.0.0.1 that never spoke to it.
    void SendTo(int port, const std::string& text);

    const std::vector<Datagram>& Received() const { return received; }
    bool HasPlayer() const { return playerKnown; }
    // The player's own port, as the last datagram showed it.
    int PlayerAddressPort() const;

private:
    int initSocket = -1;
    int playerSocket = -1;
    int initPort = 0;
    int playerPort = 0;
    sockaddr_in player{};
    bool playerKnown = false;
    std::vector<Datagram> received;
};

#endif
