#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A screenful of pickups bobbing and spinning forever: two tweens on each of 500 entities.
void BM_FrameOf1000TransformTweens(benchmark::State& state) {
    engine::TweenSystem tweens;
    engine::World world;
    world.AddSystem(tweens);
    engine::Scene& scene = world.CreateScene("Bench");
    for (int i = 0; i < 500; ++i) {
        engine::Transform& transform = scene.CreateEntity("Pickup").GetTransform();
        engine::Tweens::DoLocalMove(transform, {0, 1, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tweens::DoLocalRotate(transform, glm::vec3(0, 180, 0), 2.0f).SetLoops(-1);
    }
    for (auto _ : state) tweens.Update(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_FrameOf1000TransformTweens);

// Making, playing through and clearing short tweens, as bursts of flying icons do.
void BM_BurstOf50ShortTweens(benchmark::State& state) {
    engine::TweenSystem tweens;
    std::vector<float> values(50, 0.0f);
    for (auto _ : state) {
        for (float& value : values) {
            tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f);
        }
        for (int frame = 0; frame < 8; ++frame) tweens.Update(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(BM_BurstOf50ShortTweens);

// A ten-step sequence of ten tweens played through.
void BM_SequenceOf10Tweens(benchmark::State& state) {
    engine::TweenSystem tweens;
    std::vector<float> values(10, 0.0f);
    for (auto _ : state) {
        engine::TweenSequence sequence = tweens.NewSequence();
        for (float& value : values) {
            sequence.Append(tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f));
        }
        for (int frame = 0; frame < 62; ++frame) tweens.Update(1.0f / 60, 1.0f / 60);
    }
}
BENCHMARK(BM_SequenceOf10Tweens);

}  // namespace
