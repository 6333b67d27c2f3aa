#pragma once

#include <cstdint>

namespace engine {

// The clock of one world. Scaled time follows the time scale (slow motion, pause); unscaled and
// real time do not. During a physics step DeltaTime() reads the physics step length.
class Time {
public:
    float DeltaTime() const { return _inPhysicsStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds > 1e-5f ? seconds : 1e-5f; }
    // Game time since start, in scaled seconds.
    double GameTime() const { return _gameTime; }
    // Real time since start, in seconds, whatever the time scale.
    double RealTime() const { return _realTime; }
    uint64_t FrameCount() const { return _frameCount; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    bool InPhysicsStep() const { return _inPhysicsStep; }

    // Advances the clock by one frame of real seconds; returns the scaled seconds of the frame.
    float BeginFrame(float realSeconds) {
        if (realSeconds > kMaxFrameSeconds) realSeconds = kMaxFrameSeconds;
        _unscaledDeltaTime = realSeconds;
        _deltaTime = realSeconds * _timeScale;
        _realTime += realSeconds;
        _gameTime += _deltaTime;
        ++_frameCount;
        return _deltaTime;
    }
    void SetInPhysicsStep(bool inStep) { _inPhysicsStep = inStep; }

    // A long stall (a breakpoint, a slow load) counts as at most this much time.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    double _gameTime = 0.0;
    double _realTime = 0.0;
    uint64_t _frameCount = 0;
    int _targetFrameRate = 60;
    bool _inPhysicsStep = false;
};

}  // namespace engine
