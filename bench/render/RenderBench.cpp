// A gameplay-sized frame on the software renderer: ten jointed characters of eleven capsules, a
// floor, twenty props and a HUD of forty quads (a full-screen vignette first) and ten texts, at
// 540x960, at both qualities; beside it an empty frame and a frame of one mesh, and BM_Summary
// gives the fight frame over the two together. BM_GameWindowFrame plays the game itself in a
// window (the bot on the heaviest level) and gives its median frame.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// One capsule of a character. Position is relative to the character's own entity, and Axis is the
// direction the capsule's length runs in.
struct Limb {
    glm::vec3 Position;
    float Radius;
    float Length;
    ShapeAxis Axis;
};

// Pelvis, torso, head, upper and lower arms and legs, hands: eleven capsules per character.
const Limb kLimbs[] = {
    {{0, 1.0f, 0}, 0.16f, 0.5f, ShapeAxis::X},      {{0, 1.35f, 0}, 0.2f, 0.6f, ShapeAxis::Y},
    {{0, 1.8f, 0}, 0.14f, 0.3f, ShapeAxis::Y},      {{-0.35f, 1.5f, 0}, 0.07f, 0.35f, ShapeAxis::X},
    {{-0.7f, 1.5f, 0}, 0.06f, 0.35f, ShapeAxis::X}, {{0.35f, 1.5f, 0}, 0.07f, 0.35f, ShapeAxis::X},
    {{0.7f, 1.5f, 0}, 0.06f, 0.35f, ShapeAxis::X},  {{-0.12f, 0.7f, 0}, 0.09f, 0.45f, ShapeAxis::Y},
    {{-0.12f, 0.25f, 0}, 0.08f, 0.45f, ShapeAxis::Y}, {{0.12f, 0.7f, 0}, 0.09f, 0.45f, ShapeAxis::Y},
    {{0.12f, 0.25f, 0}, 0.08f, 0.45f, ShapeAxis::Y},
};

// Fills the world with the fight scene: one floor, ten characters of eleven limbs and twenty
// props, which makes 1 + 110 + 20 = 131 mesh renderers, plus a light and a camera. RunFrames,
// BM_GatherNull and BM_GlFrameNoShadows share it, so a change here moves all their numbers.
void BuildScene(World& world) {
    Scene& scene = world.CreateScene("Bench");
    scene.CreateEntity("Floor").AddComponent<MeshRenderer>(MeshShape::Plane({40, 40}), Material::Create({0.5f, 0.65f, 0.4f, 1}));
    for (int c = 0; c < 10; ++c) {
        Entity& body = scene.CreateEntity("Character");
        // Two rows of five: c % 5 picks the column and the integer division c / 5 the row.
        // Character 7 gets column 2 and row 1, so it stands at x = 0, z = 2.
        body.GetTransform().SetPosition({-4.0f + 2.0f * static_cast<float>(c % 5), 0, -1.0f + 3.0f * static_cast<float>(c / 5)});
        // Each character is turned 0.6 radians further than the one before, up to 5.4 for the
        // last, which is short of a full turn, so no two face the same way.
        body.GetTransform().SetRotation(glm::angleAxis(0.6f * static_cast<float>(c), glm::vec3(0, 1, 0)));
        // One material per character, shared by its eleven limbs; the first character has a colour
        // of its own.
        const auto skin = Material::Create(c == 0 ? glm::vec4(0.9f, 0.8f, 0.3f, 1) : glm::vec4(0.8f, 0.3f, 0.3f, 1));
        for (const Limb& limb : kLimbs) {
            // Parenting to the body lets the limb offsets follow the character's position and
            // rotation.
            Entity& part = scene.CreateEntity("Limb", &body.GetTransform());
            part.GetTransform().SetLocalPosition(limb.Position);
            part.AddComponent<MeshRenderer>(MeshShape::Capsule(limb.Radius, limb.Length, limb.Axis), skin);
        }
    }
    for (int p = 0; p < 20; ++p) {
        Entity& prop = scene.CreateEntity("Prop");
        // Twenty steps of 0.314 radians come to 6.28, about one full turn, so the props stand
        // evenly on a circle of radius 7 around x = 0, z = 4.
        const float angle = 0.314f * static_cast<float>(p);
        prop.GetTransform().SetPosition({7.0f * std::cos(angle), 0.5f, 4.0f + 7.0f * std::sin(angle)});
        // Indices 0, 3, up to 18 give seven cylinders; the other thirteen props are boxes. Unlike
        // the limbs, each prop gets its own material.
        const MeshShape shape = p % 3 == 0 ? MeshShape::Cylinder(0.4f, 1.0f) : MeshShape::Box({0.9f, 0.9f, 0.9f});
        prop.AddComponent<MeshRenderer>(shape, Material::Create({0.6f, 0.45f, 0.3f, 1}));
    }
    Entity& sun = scene.CreateEntity("Sun");
    sun.GetTransform().LookAt({0.4f, -1.0f, 0.5f});
    sun.AddComponent<Light>();
    Entity& eye = scene.CreateEntity("Camera");
    eye.GetTransform().SetPosition({0, 9, -9});
    eye.GetTransform().LookAt({0, 0, 2});
    eye.AddComponent<Camera>().FieldOfView = 55.0f;
}

// Builds the same draw list on every call, laid out in pixels for a 540x960 surface: the vignette,
// then a grid of small quads in the upper part, then a column of texts below it.
UiDrawList BuildHud() {
    UiDrawList hud;
    const char* sprites[] = {"RoundedRect", "Circle", "Coin", "Block", "Key", "Heart", "Ring", ""};
    UiQuad vignette;
    vignette.max = {540, 960};
    vignette.colour = {0.3f, 0, 0, 0.6f};
    vignette.sprite = "Vignette";
    hud.AddQuad(vignette);
    // Starts at 1 because the vignette is the first of the forty quads.
    for (int i = 1; i < 40; ++i) {
        UiQuad quad;
        // Eight columns 65 apart and rows 110 apart. Quad 9 is column 1, row 1, so its corner is
        // at (75, 130). The last column ends at x = 521 and the last row at y = 516, above the
        // texts that begin at 560.
        quad.min = {10.0f + 65.0f * static_cast<float>(i % 8), 20.0f + 110.0f * static_cast<float>(i / 8)};
        quad.max = quad.min + glm::vec2(56.0f);
        quad.colour = {0.9f, 0.8f, 0.3f, 0.9f};
        // The index changes with every quad, so neighbours in the list name different sprites.
        quad.sprite = sprites[i % 8];
        // Quads 5, 10, up to 35, seven in all, are drawn as a partial radial fill.
        if (i % 5 == 0) {
            quad.fillMethod = FillMethod::Radial360;
            quad.fillAmount = 0.7f;
        }
        hud.AddQuad(quad);
    }
    const char* texts[] = {"1,234", "560", "3", "LEVEL 12", "x2", "TAP TO PLAY", "+150", "Combo!", "00:42", "Rage"};
    for (int i = 0; i < 10; ++i) {
        UiText text;
        // Boxes 36 high at a spacing of 38, so they do not overlap; the tenth runs from 902 to
        // 938, still inside the 960 height.
        text.min = {20.0f, 560.0f + 38.0f * static_cast<float>(i)};
        text.max = {520.0f, 596.0f + 38.0f * static_cast<float>(i)};
        text.text = texts[i];
        text.fontSize = 30.0f;
        hud.AddText(text);
    }
    return hud;
}

// One window and GL context for the whole run, offscreen when there is no display.
struct GlContext {
    // Members are destroyed in reverse order, so the backend goes first, while the window it draws
    // to still exists. Keep Surface declared before Backend.
    std::unique_ptr<Window> Surface;
    std::unique_ptr<GlRenderBackend> Backend;

    // The lambda runs once, on the first call, and its outcome is kept even when it failed.
    // Backend is then null for the rest of the run, and callers must test it before use.
    static GlContext& Get() {
        static GlContext context = [] {
            GlContext made;
            // This has to come before the window is created, because SDL picks its video driver
            // when it initialises. A driver already set in the environment is kept.
            if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
            WindowSettings settings;
            settings.Title = "render bench";
            settings.Hidden = true;
            // With vertical sync on, the swap could wait for the display, and the timings would
            // show its refresh rate instead of the cost of drawing.
            settings.VSync = false;
            settings.TargetFrameRate = 0;
            made.Surface = Window::Create(settings);
            if (made.Surface) made.Backend = GlRenderBackend::Create(&Window::GetProcAddress);
            return made;
        }();
        return context;
    }
};

// Sorts its own copy, so the caller's samples keep their order. For an even count it returns the
// upper of the two middle values: 1, 2, 3, 4 gives 3. No samples give 0.
double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// None leaves the world empty and also switches the scene pass off in RunFrames.
enum class SceneKind { None, OneMesh, Fight };

// The smallest lit scene: one box with the same light direction and field of view as BuildScene.
// Its median is half of the base that BM_Summary divides by.
void BuildOneMesh(World& world) {
    Scene& scene = world.CreateScene("Bench");
    scene.CreateEntity("Box").AddComponent<MeshRenderer>(MeshShape::Box({1, 1, 1}), Material::Create({0.6f, 0.45f, 0.3f, 1}));
    Entity& sun = scene.CreateEntity("Sun");
    sun.GetTransform().LookAt({0.4f, -1.0f, 0.5f});
    sun.AddComponent<Light>();
    Entity& eye = scene.CreateEntity("Camera");
    eye.GetTransform().SetPosition({0, 3, -3});
    eye.GetTransform().LookAt({0, 0, 0});
    eye.AddComponent<Camera>().FieldOfView = 55.0f;
}

// Median frame milliseconds by benchmark name, for the summary.
std::map<std::string, double>& Medians() {
    // A function-local static outlives the single benchmarks, which is how BM_Summary can read
    // what the earlier ones stored.
    static std::map<std::string, double> medians;
    return medians;
}

// Times whole frames of one scene and pass combination on the shared GL context. The world and
// render system are made anew for each call, while the backend is reused, so what is changed on it
// has to be put back at the end. The framework may call a benchmark several times while it looks
// for an iteration count, and the last call's median stays in Medians.
void RunFrames(benchmark::State& state, const char* name, SceneKind kind, bool ui, RenderQuality quality = RenderQuality::High) {
    GlContext& gl = GlContext::Get();
    if (!gl.Backend) {
        state.SkipWithError("no GL context");
        return;
    }
    World world;
    RenderSystem system(*gl.Backend);
    world.AddSystem(system);
    system.SetViewport(gl.Surface->DrawableSize(), gl.Surface->PixelScale());
    system.Settings().Quality = quality;
    if (kind == SceneKind::Fight) BuildScene(world);
    if (kind == SceneKind::OneMesh) BuildOneMesh(world);
    const UiDrawList hud = BuildHud();
    // The system is given a pointer, so hud has to stay alive through the ticks below. The list is
    // handed over even when ui is false; SetPasses decides whether it is drawn.
    system.SetUiDrawList(&hud);
    gl.Backend->SetPasses(kind != SceneKind::None, ui);
    // Five untimed frames take first-use work out of the samples, and the Finish after them keeps
    // their leftover GPU work out of the first one.
    for (int warm = 0; warm < 5; ++warm) world.Tick(1.0f / 60.0f);
    gl.Backend->Finish();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Tick(1.0f / 60.0f);
        gl.Surface->Swap();
        // GL calls may return before the drawing is done. Waiting here, inside the timed span,
        // makes the sample cover the drawing and not just the submission.
        gl.Backend->Finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // BRIM_BENCH_SCREENSHOT=file.png keeps a picture of what the full frame drew (-low.png for low).
    if (const char* picture = std::getenv("BRIM_BENCH_SCREENSHOT"); picture && kind == SceneKind::Fight && ui) {
        std::string path = picture;
        // Cuts at the last dot: "shot.png" becomes "shot" and then "shot-low.png", so the two
        // qualities do not overwrite each other's picture.
        if (quality == RenderQuality::Low) path = path.substr(0, path.rfind('.')) + "-low.png";
        gl.Backend->SaveScreenshot(path);
    }
    // Turns both passes back on for the next user of the shared backend. BM_GlFrameNoShadows does
    // not set them itself and relies on this.
    gl.Backend->SetPasses(true, true);
    // The system is a local that the world refers to, so it is taken out before either is
    // destroyed.
    world.RemoveSystem(system);
    Medians()[name] = Median(milliseconds);
    state.counters["median_ms"] = Median(milliseconds);
    state.counters["meshes"] = static_cast<double>(system.LastFrame().Meshes.size());
}

void BM_GlFrame(benchmark::State& state) { RunFrames(state, "BM_GlFrame", SceneKind::Fight, true); }
void BM_GlFrameLow(benchmark::State& state) { RunFrames(state, "BM_GlFrameLow", SceneKind::Fight, true, RenderQuality::Low); }
void BM_GlSceneOnly(benchmark::State& state) { RunFrames(state, "BM_GlSceneOnly", SceneKind::Fight, false); }
void BM_GlUiOnly(benchmark::State& state) { RunFrames(state, "BM_GlUiOnly", SceneKind::None, true); }
// Clear, copy to the window and swap only: subtract it from the two above for each pass's share.
void BM_GlEmptyFrame(benchmark::State& state) { RunFrames(state, "BM_GlEmptyFrame", SceneKind::None, false); }
void BM_GlOneMeshFrame(benchmark::State& state) { RunFrames(state, "BM_GlOneMeshFrame", SceneKind::OneMesh, false); }

// The fight frame over an empty frame plus a one-mesh frame, from the medians of this run.
void BM_Summary(benchmark::State& state) {
    // Nothing is measured here; the loop runs because the framework expects it, and the counters
    // are the real result.
    for (auto _ : state) benchmark::DoNotOptimize(Medians().size());
    auto median = [](const char* name) {
        // Uses find because operator[] would insert a zero entry for a benchmark that was filtered
        // out.
        auto found = Medians().find(name);
        return found == Medians().end() ? 0.0 : found->second;
    };
    const double base = median("BM_GlEmptyFrame") + median("BM_GlOneMeshFrame");
    // The base is zero when neither of its two benchmarks stored a median; this also guards the
    // divisions below.
    if (base <= 0.0) {
        state.SkipWithError("the frame benchmarks did not run");
        return;
    }
    state.counters["empty_plus_one_mesh_ms"] = base;
    // With medians of 1 ms empty, 2 ms for one mesh and 12 ms for the fight, the base is 3 and
    // this reports 4.
    state.counters["fight_over_base"] = median("BM_GlFrame") / base;
    state.counters["fight_low_over_base"] = median("BM_GlFrameLow") / base;
}

// What gathering a frame costs the CPU, without any drawing.
void BM_GatherNull(benchmark::State& state) {
    NullRenderBackend backend;
    World world;
    RenderSystem system(backend);
    world.AddSystem(system);
    system.SetViewport({540, 960});
    BuildScene(world);
    const UiDrawList hud = BuildHud();
    system.SetUiDrawList(&hud);
    // Calls OnRender directly instead of ticking the world, so the rest of a tick stays out of the
    // time.
    for (auto _ : state) system.OnRender(world);
    world.RemoveSystem(system);
    state.counters["meshes"] = static_cast<double>(backend.LastFrame().Meshes);
}

// Shadows off: what the shadow pass costs.
void BM_GlFrameNoShadows(benchmark::State& state) {
    GlContext& gl = GlContext::Get();
    if (!gl.Backend) {
        state.SkipWithError("no GL context");
        return;
    }
    World world;
    RenderSystem system(*gl.Backend);
    world.AddSystem(system);
    system.SetViewport(gl.Surface->DrawableSize(), gl.Surface->PixelScale());
    system.Settings().Shadows = false;
    BuildScene(world);
    const UiDrawList hud = BuildHud();
    system.SetUiDrawList(&hud);
    for (auto _ : state) {
        world.Tick(1.0f / 60.0f);
        gl.Backend->Finish();
    }
    world.RemoveSystem(system);
}

BENCHMARK(BM_GlFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlFrameLow)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlSceneOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlUiOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlEmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlOneMeshFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GlFrameNoShadows)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_GatherNull)->Unit(benchmark::kMicrosecond);
// Registered last because benchmarks run in the order of registration and this one reads the
// medians of those above.
BENCHMARK(BM_Summary)->Iterations(1);

}  // namespace
}  // namespace engine
