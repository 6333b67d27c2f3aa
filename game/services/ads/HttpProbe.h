#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace game {

// One plain HTTP GET of an address on a worker thread, which only sets flags. The answer's body is
// thrown away; a transfer error, a timeout or an HTTP error status counts as failure. Destroying
// the probe cancels a transfer still running and waits for the worker.
class HttpProbe {
public:
    HttpProbe(std::string address, double timeoutSeconds);
    ~HttpProbe();
    HttpProbe(const HttpProbe&) = delete;
    HttpProbe& operator=(const HttpProbe&) = delete;

    bool Done() const { return _done.load(); }
    // Meaningful once Done().
    bool Succeeded() const { return _succeeded.load(); }
    // Blocks until the request has ended.
    void Wait();

private:
    void Run(std::string address, long timeoutMilliseconds);

    std::atomic<bool> _done{false};
    std::atomic<bool> _succeeded{false};
    std::atomic<bool> _cancelled{false};
    std::thread _worker;
};

}  // namespace game
