#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace game::test {

// Answers a bounded number of HTTP requests on 127.0.0.1 with the given status, on a thread of its
// own, then stops. The port is chosen by the system.
class HttpTestServer {
public:
    HttpTestServer(int maxRequests, int status = 200) : _status(status) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(_listener, 8);
        socklen_t length = sizeof(address);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this, maxRequests] { Serve(maxRequests); });
    }
    ~HttpTestServer() { Stop(); }

    // Stops accepting: later requests are refused.
    void Stop() {
        if (_listener >= 0) {
            ::shutdown(_listener, SHUT_RDWR);
            ::close(_listener);
            _listener = -1;
        }
        if (_thread.joinable()) _thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/probe"; }
    // Requests answered, or being answered: counted before each reply is sent.
    int Served() const { return _served.load(); }

private:
    void Serve(int maxRequests) {
        for (int i = 0; i < maxRequests; ++i) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) return;
            char buffer[2048];
            (void)::recv(client, buffer, sizeof(buffer), 0);
            // Counted before the reply leaves: a client that has its answer always sees it counted.
            ++_served;
            const std::string body = "ok";
            const std::string reply = "HTTP/1.1 " + std::to_string(_status) + " Status\r\nContent-Length: " +
                                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int _status;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _served{0};
    std::thread _thread;
};

}  // namespace game::test
