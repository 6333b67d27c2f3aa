#pragma once

namespace game {

// One question to the network, asked by the internet checker every few seconds: is it there? The
// answer may come later (a real request runs on a worker); destroying a probe gives up on it.
class INetworkProbe {
public:
    virtual ~INetworkProbe() = default;

    virtual bool Done() const = 0;
    // Meaningful once Done().
    virtual bool Succeeded() const = 0;
    // Blocks until the answer is there.
    virtual void Wait() = 0;
};

}  // namespace game
