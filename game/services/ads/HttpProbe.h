#pragma once

#include "game/services/ads/INetworkProbe.h"

#include <atomic>
#include <string>
#include <thread>

namespace game {

// One plain HTTP GET of an address on a worker thread, which only sets flags. The answer's body is
// thrown away; a transfer error, a timeout or an HTTP error status counts as failure. Destroying
// the probe cancels a transfer still running and waits for the worker.
class HttpProbe : public INetworkProbe {
public:
    HttpProbe(std::string address, double timeoutSeconds);
    ~HttpProbe() override;
    HttpProbe(const HttpProbe&) = delete;
    HttpProbe& operator=(const HttpProbe&) = delete;

    bool Done() const override { return _done.load(); }
    bool Succeeded() const override { return _succeeded.load(); }
    // Blocks until the request has ended.
    void Wait() override;

private:
    void Run(std::string address, long timeoutMilliseconds);

    std::atomic<bool> _done{false};
    std::atomic<bool> _succeeded{false};
    std::atomic<bool> _cancelled{false};
    std::thread _worker;
};

}  // namespace game
