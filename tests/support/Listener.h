// An HTTP server on loopback that the test works by hand, so that it decides when, and whether, to answer.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

class Listener {
public:
    /// Holds a port, on which connections are refused until `open`.
    Listener()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("no loopback port");
        host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener()
    {
        for (const int filler : fillers_)
            close(filler);
        close(connection_);
        close(socket_);
    }

    const std::string& host() const { return host_; }
    /// The system completes each connection, whether or not the test takes it.
    void open() { listen(socket_, 4); }
    /// Listens, but with its queue of connections filled by its own, so that another one is never made.
    void openFull()
    {
        listen(socket_, 0);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        // A connection that isn't made within a while had its first packet dropped: the queue is full.
        for (bool made = true; made && fillers_.size() < 8;) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            fillers_.push_back(filler);
            connect(filler, reinterpret_cast<sockaddr*>(&address), size);
            pollfd connecting{filler, POLLOUT};
            made = poll(&connecting, 1, 300) == 1;
        }
    }

    /// The first line of the first request; empty if none comes.
    std::string requestLine()
    {
        pollfd waiting{socket_, POLLIN};
        if (poll(&waiting, 1, 20'000) != 1)
            return {};
        connection_ = accept(socket_, nullptr, nullptr);
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n") && read(connection_, &byte, 1) == 1;)
            request += byte;
        return request.substr(0, request.find('\r'));
    }

    void answer(const std::string& body) const
    {
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        send(connection_, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    int connection_ = -1;
    std::vector<int> fillers_;
    std::string host_;
};
