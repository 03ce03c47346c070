/*
 * Opens two UDP sockets bound to loopback on ports chosen by the system: one for the init command
 * and one for later traffic. Receive polls both, records each datagram with the port it arrived
 * at, and remembers its sender as the player. Send and SendRaw need that player, so a Receive must
 * succeed before them. SendTo names its target port directly.
 */
#include "support/FakeServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

int OpenLoopbackSocket(int& port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 in the zeroed address lets the system pick a free port, which getsockname then reads
    // back.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) < 0)
        throw std::runtime_error("bind");
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

FakeServer::FakeServer()
{
    initSocket = OpenLoopbackSocket(initPort);
    playerSocket = OpenLoopbackSocket(playerPort);
}

FakeServer::~FakeServer()
{
    close(initSocket);
    close(playerSocket);
}

bool FakeServer::Receive(Datagram& datagram, int timeoutMs)
{
    pollfd fds[2] = {{initSocket, POLLIN, 0}, {playerSocket, POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) <= 0)
        return false;
    // When both sockets are ready, the init socket is served first and the other waits for the
    // next call.
    const int index = (fds[0].revents & POLLIN) ? 0 : 1;
    // A datagram longer than this buffer is cut to its size by recvfrom.
    char buffer[8192];
    sockaddr_in from{};
    socklen_t length = sizeof(from);
    const ssize_t n = recvfrom(fds[index].fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0)
        return false;
    // Every datagram, on either port, replaces the remembered player address.
    player = from;
    playerKnown = true;
    datagram.bytes.assign(buffer, static_cast<std::size_t>(n));
    datagram.toPort = index == 0 ? initPort : playerPort;
    received.push_back(datagram);
    return true;
}

void FakeServer::Send(const std::string& text, bool fromInitPort)
{
    // Appends one NUL byte after the text; SendRaw adds none.
    SendRaw(text + std::string(1, '\0'), fromInitPort);
}

void FakeServer::SendRaw(const std::string& bytes, bool fromInitPort)
{
    if (!playerKnown)
        throw std::runtime_error("no player yet");
    sendto(fromInitPort ? initSocket : playerSocket, bytes.data(), bytes.size(), 0,
           reinterpret_cast<const sockaddr*>(&player), sizeof(player));
}

void FakeServer::SendTo(int port, const std::string& text)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    const std::string bytes = text + std::string(1, '\0');
    sendto(playerSocket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

int FakeServer::PlayerAddressPort() const
{
    return ntohs(player.sin_port);
}
