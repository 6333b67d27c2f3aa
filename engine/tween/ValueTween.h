#pragma once

#include "engine/tween/TweenCore.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace engine {

namespace tween_detail {

template <typename T>
T Lerp(const T& a, const T& b, float t) {
    // Written as a blend of both ends so that t = 1 gives exactly b.
    return a * (1.0f - t) + b * t;
}
inline glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

template <typename T>
T Offset(const T& start, const T& offset) {
    return start + offset;
}
inline glm::quat Offset(const glm::quat& start, const glm::quat& offset) { return start * offset; }

}  // namespace tween_detail

// A tween of one value read through a getter when it starts and written through a setter each frame.
// A shape replaces the straight blend from start to end (punches, shakes, jumps); it gets the eased
// progress and must give the final value at progress 1.
template <typename T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Shape = std::function<T(const T& start, const T& end, float easedT)>;

    ValueTween(Getter getter, Setter setter, const T& end, Shape shape = {})
        : _getter(std::move(getter)), _setter(std::move(setter)), _shape(std::move(shape)), _end(end) {}

    void Rewind() override {
        if (started && !killed && TargetAlive()) Render(0, 0.0);
        TweenCore::Rewind();
    }

protected:
    void Begin() override {
        _start = _getter();
        if (relative) _end = tween_detail::Offset(_start, _end);
    }

    void Render(long /*loop*/, double t) override {
        const float eased = EvaluateEase(ease, static_cast<float>(t));
        _setter(_shape ? _shape(_start, _end, eased) : tween_detail::Lerp(_start, _end, eased));
    }

private:
    Getter _getter;
    Setter _setter;
    Shape _shape;
    T _start{};
    T _end;
};

}  // namespace engine
