/*
 * Drives a RenderSystem through world ticks with a backend that only counts, so what would be
 * drawn can be checked without a display. Components in the scene register with the system as they
 * are enabled; a tick gathers them into a frame that the tests read either as the backend's counts
 * or as the system's last frame. Cameras can also be queried between ticks, while draw lists,
 * lights and blobs are refreshed only by the next tick. The system must leave the world before it
 * is destroyed.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Compares by distance, so a single tolerance covers all three axes together.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance) << actual.x << "," << actual.y << "," << actual.z;
}

// Members are destroyed in reverse order: the system goes before the backend it refers to, and
// both go before the world.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() : system(std::make_unique<RenderSystem>(backend)) {
        world.AddSystem(*system);
        system->SetViewport({540, 960});
    }
    ~RenderSystemTest() override {
        // A test may already have removed and reset the system, and then there is nothing left to
        // take out of the world.
        if (system) world.RemoveSystem(*system);
    }

    MeshRenderer& AddBox(const std::string& name, glm::vec3 position = glm::vec3(0)) {
        Entity& entity = scene.CreateEntity(name);
        entity.GetTransform().SetPosition(position);
        return entity.AddComponent<MeshRenderer>(MeshShape::Box(glm::vec3(1)));
    }
    Camera& AddCamera(const std::string& name, int depth) {
        Camera& camera = scene.CreateEntity(name).AddComponent<Camera>();
        camera.Depth = depth;
        return camera;
    }
    // One tick renders one frame and also carries out pending entity destruction.
    void Frame() { world.Tick(1.0f / 60.0f); }

    World world;
    Scene& scene = world.CreateScene("Test");
    NullRenderBackend backend;
    std::unique_ptr<RenderSystem> system;
};

TEST_F(RenderSystemTest, DrawsEnabledVisibleRenderersAndCountsEverything) {
    MeshRenderer& a = AddBox("A");
    MeshRenderer& b = AddBox("B");
    MeshRenderer& hidden = AddBox("Hidden");
    hidden.SetVisible(false);
    MeshRenderer& disabled = AddBox("Disabled");
    disabled.SetEnabled(false);
    b.SetCastShadows(false);
    ParticleSystem& sparks = scene.CreateEntity("Sparks").AddComponent<ParticleSystem>();
    sparks.Settings.BurstCount = 7;
    sparks.Play();
    UiDrawList ui;
    ui.AddQuad({});
    ui.AddQuad({});
    ui.AddText({});
    // The system gets the address of a local list, so the list has to stay alive through every
    // Frame below.
    system->SetUiDrawList(&ui);

    Frame();
    EXPECT_EQ(system->RendererCount(), 3u) << "a hidden renderer stays registered, a disabled one does not";
    EXPECT_EQ(backend.FrameCount(), 1u);
    // A and B are drawn. Hidden is registered but invisible, Disabled is not registered, and of
    // the two drawn only A casts a shadow.
    EXPECT_EQ(backend.LastFrame().Meshes, 2u);
    EXPECT_EQ(backend.LastFrame().ShadowCasters, 1u);
    EXPECT_EQ(backend.LastFrame().Particles, 7u);
    EXPECT_EQ(backend.LastFrame().UiQuads, 2u);
    EXPECT_EQ(backend.LastFrame().UiTexts, 1u);

    // A leaves as Disabled joins, so B and Disabled keep the count at 2.
    a.GetEntity().SetActive(false);
    disabled.SetEnabled(true);
    Frame();
    EXPECT_EQ(backend.LastFrame().Meshes, 2u);
    b.GetEntity().Destroy();
    Frame();
    // Hidden and the re-enabled box remain registered: A is inactive and B is gone.
    EXPECT_EQ(system->RendererCount(), 2u);
    EXPECT_EQ(backend.LastFrame().Meshes, 1u) << "destruction at the end of the frame leaves only the re-enabled box";
    // The three frames drew 2 + 2 + 1 meshes.
    EXPECT_EQ(backend.Total().Meshes, 5u);
}

TEST_F(RenderSystemTest, MeshDrawPlacesTheShapeAtItsEntity) {
    Entity& parent = scene.CreateEntity("Parent");
    parent.GetTransform().SetPosition({0, 1, 0});
    Entity& child = scene.CreateEntity("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.AddComponent<MeshRenderer>(MeshShape::Box({2, 4, 6}));
    Frame();
    ASSERT_EQ(system->LastFrame().Meshes.size(), 1u);
    const glm::mat4& model = system->LastFrame().Meshes[0].Model;
    // The point is a corner of the unit box. The shape's size takes it to (1, 2, 3), and the
    // child's world position of (1, 1, 0), parent and local offset added, moves it to (2, 3, 3).
    ExpectNear(glm::vec3(model * glm::vec4(0.5f, 0.5f, 0.5f, 1)), {2, 3, 3});
}

TEST_F(RenderSystemTest, ColourOverrideTintsOneRendererAndLeavesTheSharedMaterial) {
    auto shared = Material::Create({0.2f, 0.4f, 0.6f, 1});
    MeshRenderer& flashed = AddBox("Flashed");
    MeshRenderer& other = AddBox("Other");
    flashed.SetSharedMaterial(shared);
    other.SetSharedMaterial(shared);
    EXPECT_FALSE(flashed.ColourOverride());

    // A damage flash: read the current colour, tint, then restore it.
    const glm::vec4 before = flashed.CurrentColour();
    flashed.SetColourOverride({1, 0, 0, 1});
    Frame();
    // Draws follow the order in which the renderers were added, so index 0 is the flashed one.
    const auto& draws = system->LastFrame().Meshes;
    EXPECT_EQ(draws[0].Colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(draws[1].Colour, shared->BaseColour);
    EXPECT_EQ(flashed.MaterialColour(), shared->BaseColour);
    // Restoring this way sets another override that happens to equal the material's colour. It
    // would hide later changes to the material, so only ClearColourOverride lets the new green
    // through below.
    flashed.SetColourOverride(before);
    EXPECT_EQ(flashed.CurrentColour(), before);
    flashed.ClearColourOverride();
    shared->BaseColour = {0, 1, 0, 1};
    EXPECT_EQ(flashed.CurrentColour(), glm::vec4(0, 1, 0, 1)) << "without an override the shared material shows";

    MeshRenderer& plain = AddBox("Plain");
    EXPECT_EQ(plain.MaterialColour(), glm::vec4(1)) << "the default material is white";
}

TEST_F(RenderSystemTest, ActiveCameraIsTheDeepestUnlessOneIsChosen) {
    Frame();
    // A frame is still produced without a camera; it is only marked as having none.
    EXPECT_FALSE(system->LastFrame().HasCamera);
    EXPECT_EQ(system->ActiveCamera(), nullptr);

    Camera& low = AddCamera("Low", 0);
    Camera& high = AddCamera("High", 5);
    Camera& tie = AddCamera("Tie", 5);
    EXPECT_EQ(system->ActiveCamera(), &high) << "the earliest enabled wins a tie";
    high.GetEntity().SetActive(false);
    EXPECT_EQ(system->ActiveCamera(), &tie);

    system->SetActiveCamera(&low);
    // An explicit choice beats depth: Low has depth 0 against 5 for Tie.
    EXPECT_EQ(system->ActiveCamera(), &low);
    low.SetEnabled(false);
    EXPECT_EQ(system->ActiveCamera(), &tie) << "a chosen camera that is disabled gives way";
    low.SetEnabled(true);
    // The choice was kept while the camera was disabled, so enabling it again brings it back
    // without another call.
    EXPECT_EQ(system->ActiveCamera(), &low);
    low.GetEntity().Destroy();
    // Destroy takes effect during the tick, after which the choice falls back to the deepest
    // enabled camera.
    Frame();
    EXPECT_EQ(system->ActiveCamera(), &tie);
    system->SetActiveCamera(nullptr);
    high.GetEntity().SetActive(true);
    // High was created first, but switching it off cost it its place in the queue, so Tie now wins
    // at equal depth.
    EXPECT_EQ(system->ActiveCamera(), &tie) << "re-enabled cameras queue after those already enabled";
    EXPECT_TRUE(system->LastFrame().HasCamera);
}

TEST_F(RenderSystemTest, CameraOverrideReplacesWhatItSetsAndShakesInTheCameraFrame) {
    Camera& camera = AddCamera("Main", 0);
    camera.GetTransform().SetPosition({0, 5, -10});
    camera.FieldOfView = 60;
    // Turned to look along -X: its right is +Z.
    camera.GetTransform().LookAt({-1, 5, -10});

    CameraOverride change;
    change.FieldOfView = 45.0f;
    change.ShakePosition = {0.5f, 0, 0};
    system->SetCameraOverride(change);
    CameraView view = *system->CurrentView();
    EXPECT_FLOAT_EQ(view.FieldOfView, 45.0f);
    // The shake of 0.5 is along the camera's right, which is world +Z here, so z goes from -10 to
    // -9.5 and x stays put.
    ExpectNear(view.Position, {0, 5, -9.5f});
    EXPECT_EQ(view.Projection, ProjectionMode::Perspective);

    // Assigning a fresh value drops the earlier field of view and position shake, so only the
    // fields set below take effect.
    change = {};
    change.Position = glm::vec3(1, 2, 3);
    // The glm constructor takes w first, so this is the identity rotation, which looks along +Z.
    // The 90 degree shake about Y then turns the view to +X.
    change.Rotation = glm::quat(1, 0, 0, 0);
    change.Orthographic = true;
    change.OrthographicSize = 7.0f;
    change.ShakeRotationDegrees = {0, 90, 0};
    system->SetCameraOverride(change);
    view = *system->CurrentView();
    ExpectNear(view.Position, {1, 2, 3});
    ExpectNear(view.Forward(), {1, 0, 0}, 1e-3f);
    EXPECT_EQ(view.Projection, ProjectionMode::Orthographic);
    EXPECT_FLOAT_EQ(view.OrthographicSize, 7.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfView, 60.0f) << "the camera itself is left alone";

    system->ClearCameraOverride();
    // With the override cleared, the view follows the camera's own transform again.
    ExpectNear(system->CurrentView()->Position, {0, 5, -10});
    EXPECT_FLOAT_EQ(system->CurrentView()->Aspect, 540.0f / 960.0f);
}

TEST_F(RenderSystemTest, BrightestLightLightsTheFrameAlongItsForwardAxis) {
    Entity& dim = scene.CreateEntity("Dim");
    // The dim light is added first, so the result shows that brightness decides and not order.
    dim.AddComponent<Light>().Intensity = 0.3f;
    Entity& sun = scene.CreateEntity("Sun");
    // The entity sits at the origin, so the target point is also the direction of the light before
    // normalising.
    sun.GetTransform().LookAt({0, -1, 1});
    Light& light = sun.AddComponent<Light>();
    light.Intensity = 1.2f;
    light.ShadowStrength = 3.0f;
    Frame();
    const RenderFrame& frame = system->LastFrame();
    ASSERT_TRUE(frame.HasLight);
    EXPECT_FLOAT_EQ(frame.Light.Intensity, 1.2f);
    ExpectNear(frame.Light.Direction, glm::normalize(glm::vec3(0, -1, 1)));
    EXPECT_FLOAT_EQ(frame.Light.ShadowStrength, 1.0f) << "clamped to 0..1";
    sun.SetActive(false);
    Frame();
    // With the sun inactive, the remaining light takes over in the next frame.
    EXPECT_FLOAT_EQ(system->LastFrame().Light.Intensity, 0.3f);
}

// Low quality lays a blob on the ground along the light; it shrinks and fades as its entity rises.
TEST_F(RenderSystemTest, BlobShadowsLieOnTheGroundAlongTheLightAtLowQualityOnly) {
    Entity& sun = scene.CreateEntity("Sun");
    // This light moves one unit along +Z for each unit it drops, which makes the shadow offsets
    // below easy to work out.
    sun.GetTransform().LookAt({0, -1, 1});
    sun.AddComponent<Light>().ShadowStrength = 0.6f;
    system->Settings().GroundHeight = 0.5f;
    Entity& standing = scene.CreateEntity("Standing");
    standing.GetTransform().SetPosition({2, 0.5f, 0});
    standing.AddComponent<BlobShadow>().Radius = 0.5f;
    Entity& jumping = scene.CreateEntity("Jumping");
    jumping.GetTransform().SetPosition({-2, 2.5f, 0});
    jumping.AddComponent<BlobShadow>().Radius = 0.5f;
    Frame();
    EXPECT_TRUE(system->LastFrame().Blobs.empty()) << "high quality has the shadow map";

    system->Settings().Quality = RenderQuality::Low;
    Frame();
    const std::vector<BlobShadowDraw>& blobs = system->LastFrame().Blobs;
    ASSERT_EQ(blobs.size(), 2u);
    // Standing is exactly at ground height, so its blob is not shifted and keeps full size, 2 *
    // 0.5 = 1, and the light's full strength of 0.6.
    ExpectNear(blobs[0].Centre, {2, 0.5f, 0});
    EXPECT_FLOAT_EQ(blobs[0].Diameter, 1.0f);
    EXPECT_FLOAT_EQ(blobs[0].Opacity, 0.6f);
    // Jumping is at 2.5 over ground at 0.5. Falling those 2 units along the light carries the blob
    // 2 units along +Z.
    ExpectNear(blobs[1].Centre, {-2, 0.5f, 2});  // two units up, cast along the light
    EXPECT_LT(blobs[1].Diameter, blobs[0].Diameter);
    EXPECT_LT(blobs[1].Opacity, blobs[0].Opacity);

    // Turning shadows off removes the blobs even at low quality.
    system->Settings().Shadows = false;
    Frame();
    EXPECT_TRUE(system->LastFrame().Blobs.empty());
}

TEST_F(RenderSystemTest, UiProviderIsAskedEachFrameAndWinsOverTheList) {
    UiDrawList list;
    list.AddQuad({});
    UiDrawList provided;
    int asked = 0;
    system->SetUiDrawList(&list);
    Frame();
    EXPECT_EQ(backend.LastFrame().UiQuads, 1u);
    // The lambda captures locals by reference, so both must outlive the frames in which it is
    // called.
    system->SetUiProvider([&]() -> const UiDrawList* {
        ++asked;
        return &provided;
    });
    // Text added after the provider was set still shows, because the list is fetched when the
    // frame is built.
    provided.AddText({});
    Frame();
    Frame();
    EXPECT_EQ(asked, 2);
    // The provider's list replaces the fixed one and is not merged with it, so the earlier quad is
    // gone.
    EXPECT_EQ(backend.LastFrame().UiQuads, 0u);
    EXPECT_EQ(backend.LastFrame().UiTexts, 1u);
}

TEST_F(RenderSystemTest, SystemAddedLateTakesExistingComponentsAndOutlivingComponentsAreSafe) {
    world.RemoveSystem(*system);
    system.reset();
    MeshRenderer& renderer = AddBox("Early");
    AddCamera("Camera", 0);
    scene.CreateEntity("Sun").AddComponent<Light>();
    ParticleSystem& particles = scene.CreateEntity("Fx").AddComponent<ParticleSystem>();

    system = std::make_unique<RenderSystem>(backend);
    world.AddSystem(*system);
    // Adding the system to the world does not pick up components that were enabled earlier;
    // RegisterExisting has to be called for that.
    EXPECT_EQ(system->RendererCount(), 0u);
    system->RegisterExisting(world);
    EXPECT_EQ(system->RendererCount(), 1u);
    EXPECT_EQ(system->CameraCount(), 1u);
    EXPECT_EQ(system->LightCount(), 1u);
    EXPECT_EQ(system->ParticleSystemCount(), 1u);
    system->RegisterExisting(world);
    EXPECT_EQ(system->RendererCount(), 1u) << "registering twice keeps one entry";

    // The system goes first; the components must not reach back into it afterwards.
    world.RemoveSystem(*system);
    // Leaving the pointer empty also tells the fixture's destructor to skip its own removal.
    system.reset();
    // Disabling and destroying are the moments when a component would unregister, so both are
    // tried with the system already gone.
    renderer.GetEntity().SetActive(false);
    particles.GetEntity().Destroy();
    world.Tick(1.0f / 60.0f);
}

TEST_F(RenderSystemTest, ScreenPointsNeedACameraAndUseWindowPixels) {
    // Without a camera both conversions return an empty result.
    EXPECT_FALSE(system->WorldToScreenPoint({0, 0, 0}));
    EXPECT_FALSE(system->ScreenPointToRay({0, 0}));
    Camera& camera = AddCamera("Main", 0);
    camera.GetTransform().SetPosition({0, 0, -10});
    // At a pixel scale of 2, the 1080 by 1920 framebuffer is a 540 by 960 window, so the middle of
    // the screen is (270, 480).
    system->SetViewport({1080, 1920}, 2.0f);
    EXPECT_EQ(system->ScreenSize(), glm::vec2(540, 960));
    const glm::vec3 centre = *system->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    // The z value is the distance in front of the camera: from -10 to the origin is 10.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    ExpectNear(system->ScreenPointToRay({270, 480})->Direction, {0, 0, 1});
}

TEST(NullRenderBackendTest, CannotScreenshotAndSaysSo) {
    NullRenderBackend backend;
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    EXPECT_FALSE(backend.SaveScreenshot("/tmp/never.png"));
    // Starts with a non-zero width and a filled buffer, so the checks show that a failed read
    // resets them.
    int width = 1, height = 1;
    std::vector<uint8_t> pixels(4);
    EXPECT_FALSE(backend.ReadPixels(width, height, pixels));
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(pixels.empty());
    // The sink refers to the local vector, so it is removed before the ASSERT below, which would
    // leave the function early on failure.
    Log::RemoveSink(sink);
    // The two failing calls together log a single error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("null renderer"), std::string::npos) << errors[0];
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

}  // namespace
}  // namespace engine
