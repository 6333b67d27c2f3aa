/*
 * Draws small scenes and UI lists through a real GL context and checks the pixels that come back.
 * The fixture joins a shared window, a backend, a RenderSystem registered in a World, and a UI
 * draw list that the system is given by pointer. A typical test fills the scene or the list, may
 * change the settings, and calls RenderToPng, which ticks the world once, saves the frame and
 * loads it again as an Image. World positions become pixels through ScreenOf, which relies on the
 * camera that BuildScene adds.
 */
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/engine/render/VirtualDisplay.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace engine {
namespace {

// BRIM_VIRTUAL_DISPLAY=WIDTHxHEIGHTxDEPTH: the program draws on a virtual display of its own.
[[maybe_unused]] ::testing::Environment* const kVirtualDisplay =
    std::getenv("BRIM_VIRTUAL_DISPLAY")
        ? ::testing::AddGlobalTestEnvironment(
              new testing_support::VirtualDisplayEnvironment(std::getenv("BRIM_VIRTUAL_DISPLAY")))
        : nullptr;

// The tests' pixel positions are written for this size, so a change here means going through them
// again.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// Pixels are stored row by row from the top, four bytes each. An image that failed to load has
// size 0 by 0 and no bytes.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    // There is no range check, so the point must lie inside the picture. In a picture 270 wide,
    // (35, 35) starts at byte (35 * 270 + 35) * 4 = 37940.
    glm::ivec4 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
        return {Rgba[i], Rgba[i + 1], Rgba[i + 2], Rgba[i + 3]};
    }
    // The casts drop the fraction, giving the pixel that contains the point.
    glm::ivec4 At(glm::vec2 point) const { return At(static_cast<int>(point.x), static_cast<int>(point.y)); }
    size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < Rgba.size(); i += 4) {
            // Packs red, green and blue into one number so that the set compares whole colours;
            // alpha is left out.
            colours.insert(uint32_t{Rgba[i]} << 16 | uint32_t{Rgba[i + 1]} << 8 | Rgba[i + 2]);
        }
        return colours.size();
    }
};

Image LoadPng(const std::filesystem::path& path) {
    Image image;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which is what At and the size below count
    // on.
    unsigned char* pixels = stbi_load(path.c_str(), &image.Width, &image.Height, &channels, 4);
    if (!pixels) return image;
    image.Rgba.assign(pixels, pixels + static_cast<size_t>(image.Width) * image.Height * 4);
    // The buffer belongs to stb_image and is copied before it is released.
    stbi_image_free(pixels);
    return image;
}

// Ranges from 0 for black to 765 for white.
int Brightness(const glm::ivec4& colour) { return colour.r + colour.g + colour.b; }

UiQuad Quad(glm::vec2 min, glm::vec2 max, glm::vec4 colour, std::string sprite = "",
            FillMethod fill = FillMethod::None, float amount = 1.0f) {
    UiQuad quad;
    quad.min = min;
    quad.max = max;
    quad.colour = colour;
    // The name goes to both fields, so it has to be copied here before the next line moves it
    // away.
    quad.shape = sprite;
    quad.sprite = std::move(sprite);
    quad.fillMethod = fill;
    quad.fillAmount = amount;
    return quad;
}

UiText Text(glm::vec2 min, glm::vec2 max, std::string text, float size, glm::vec4 colour) {
    UiText item;
    item.min = min;
    item.max = max;
    item.text = std::move(text);
    item.fontSize = size;
    item.colour = colour;
    return item;
}

// A small scene under a real GL context. Without a display (or a GL driver) every test skips.
class GlRenderTest : public ::testing::Test {
protected:
    // Each step needs the one before: the backend loads its functions from the window's context,
    // and the system draws through the backend. A skip returns at once and leaves the later
    // pointers null.
    void SetUp() override {
        window = SharedTestWindow(kWidth, kHeight);
        if (!window) GTEST_SKIP() << "no display or GL context here (set BRIM_VIRTUAL_DISPLAY or SDL_VIDEODRIVER=offscreen)";
        backend = GlRenderBackend::Create(&Window::GetProcAddress);
        if (!backend) GTEST_SKIP() << "the GL context lacks what the renderer needs";
        system = std::make_unique<RenderSystem>(*backend);
        world.AddSystem(*system);
        system->SetViewport(window->DrawableSize(), window->PixelScale());
        // Only the address is handed over, so quads and texts that a test adds later are still
        // drawn.
        system->SetUiDrawList(&ui);
        // BRIM_RENDER_TEST_OUT keeps the pictures for a look.
        const char* keep = std::getenv("BRIM_RENDER_TEST_OUT");
        // A variable that is set but empty counts as not set.
        keepPictures = keep && *keep;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (keepPictures) {
            directory = std::filesystem::path(keep) / name;
            std::filesystem::create_directories(directory);
        } else {
            std::string pattern = (std::filesystem::temp_directory_path() / ("render_test_" + name + "_XXXXXX")).string();
            ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
            directory = pattern;
        }
    }

    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there may be no system. The world
        // outlives the system, so it must let go of it here.
        if (system) world.RemoveSystem(*system);
        std::error_code error;
        if (!keepPictures) std::filesystem::remove_all(directory, error);
    }

    // Sets up one fixed scene, and the tests name its positions directly: the crate hangs above
    // the origin at height 2, and the hovering entity stands over (1.5, 0, -3). Moving either one
    // breaks the shadow checks. It fills the UI list as well, so tests that look at the scene
    // alone clear the list afterwards.
    void BuildScene() {
        Scene& scene = world.CreateScene("Test");
        Entity& floor = scene.CreateEntity("Floor");
        floor.AddComponent<MeshRenderer>(MeshShape::Plane({40, 40}), Material::Create({0.55f, 0.7f, 0.45f, 1}));
        Entity& crate = scene.CreateEntity("Crate");
        crate.GetTransform().SetPosition({0, 2, 0});
        crateRenderer = &crate.AddComponent<MeshRenderer>(MeshShape::Box({1.2f, 1.2f, 1.2f}), Material::Create({0.8f, 0.6f, 0.3f, 1}));
        for (int i = 0; i < 3; ++i) {
            Entity& prop = scene.CreateEntity("Prop");
            // The x positions are -3, -1.5 and 0, while the green of the materials rises from 0.4
            // to 0.6 and 0.8.
            prop.GetTransform().SetPosition({-3.0f + 1.5f * i, 0.5f, 3});
            prop.AddComponent<MeshRenderer>(MeshShape::Box(glm::vec3(1)), Material::Create({0.3f, 0.4f + 0.2f * i, 0.8f, 1}));
        }
        for (int i = 0; i < 2; ++i) {
            Entity& body = scene.CreateEntity("Body");
            body.GetTransform().SetPosition({2.5f + i, 1, -1});
            body.AddComponent<MeshRenderer>(MeshShape::Capsule(0.3f, 2), Material::Create({0.9f, 0.85f, 0.8f, 1}));
        }
        // Nothing to draw but a blob shadow, a little above the ground.
        Entity& hovering = scene.CreateEntity("Hovering");
        hovering.GetTransform().SetPosition({1.5f, 0.3f, -3});
        hovering.AddComponent<BlobShadow>().Radius = 0.8f;
        Entity& sun = scene.CreateEntity("Sun");
        // Seen from the origin this points almost straight down. Over the crate's 2 units of
        // height the light drifts only 0.1 sideways, so the shadow of the 1.2 wide crate still
        // covers (0, 0, 0).
        sun.GetTransform().LookAt(glm::vec3(0.05f, -1, 0.05f));
        sun.AddComponent<Light>();
        Entity& eye = scene.CreateEntity("Camera");
        eye.GetTransform().SetPosition({0, 6, -8});
        eye.GetTransform().LookAt({0, 0, 0});
        camera = &eye.AddComponent<Camera>();

        ui.Clear();
        ui.AddQuad(Quad({10, 10}, {60, 60}, {1, 0, 0, 1}));
        ui.AddQuad(Quad({200, 10}, {260, 70}, {1, 0.3f, 0.4f, 1}, "Heart"));
        ui.AddQuad(Quad({100, 400}, {170, 470}, {1, 1, 0, 1}, "Ring", FillMethod::Radial360, 0.6f));
        ui.AddText(Text({0, 80}, {270, 130}, "Level 12", 40, {1, 1, 1, 1}));
    }

    Image RenderToPng(const std::string& name) {
        // The frame is drawn inside the tick, through the system registered in SetUp, so settings
        // and entities must be in place before this call. Each call also moves the world on by a
        // sixtieth of a second.
        world.Tick(1.0f / 60.0f);
        const auto path = directory / (name + ".png");
        // An EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
        // value. After a failure the caller may get an empty Image.
        EXPECT_TRUE(system->SaveScreenshot(path));
        return LoadPng(path);
    }

    // Needs no drawn frame: tests work out their spots right after BuildScene. The result is
    // dereferenced unchecked, and it follows the current camera, so a spot taken before the camera
    // moves is out of date afterwards.
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(*system->WorldToScreenPoint(world)); }

    World world;
    Window* window = nullptr;
    // Declared before the system, which refers to it, so that it is destroyed after it.
    std::unique_ptr<GlRenderBackend> backend;
    std::unique_ptr<RenderSystem> system;
    UiDrawList ui;
    MeshRenderer* crateRenderer = nullptr;
    Camera* camera = nullptr;
    std::filesystem::path directory;
    bool keepPictures = false;
};

TEST_F(GlRenderTest, SceneAndUiReachTheScreenshot) {
    BuildScene();
    const Image image = RenderToPng("scene");
    ASSERT_EQ(image.Width, kWidth);
    ASSERT_EQ(image.Height, kHeight);
    // Flat colours alone would give only a handful of distinct values.
    EXPECT_GT(image.DistinctColours(), 100u) << "a lit scene with shadows and text has many shades";

    // The UI list's origin is the top-left corner of the picture.
    EXPECT_EQ(image.At(35, 35), glm::ivec4(255, 0, 0, 255));
    // The crate is drawn where the camera projects it, in its material's tint (more red than blue).
    const glm::ivec4 crate = image.At(ScreenOf({0, 2, 0}));
    // The material has red 0.8 against blue 0.3, so the gap survives shading; the exact shade is
    // left open.
    EXPECT_GT(crate.r, crate.b + 40);
    // Text: some pixels of the text's band are white.
    int white = 0;
    // Rows 80 to 129 are the rectangle given to "Level 12". Only pure white counts, which leaves
    // out the softened edges of the glyphs.
    for (int y = 80; y < 130; ++y)
        for (int x = 0; x < kWidth; ++x) white += image.At(x, y) == glm::ivec4(255, 255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 50) << (backend->HasFont() ? "text missing" : "no font installed");
}

TEST_F(GlRenderTest, ShadowMapDarkensTheFloorUnderTheCrateAndLowQualityDrawsBlobsInstead) {
    BuildScene();
    // The quads and the text would otherwise lie over some of the floor being measured.
    ui.Clear();
    const glm::vec2 under = ScreenOf({0, 0, 0});
    const glm::vec2 underBlob = ScreenOf({1.5f, 0, -3});
    // A stretch of floor with nothing above it, used as the reference for the other two spots.
    const glm::vec2 open = ScreenOf({-1.5f, 0, -2});
    const Image shadowed = RenderToPng("shadowed");
    const int dark = Brightness(shadowed.At(under));
    const int lit = Brightness(shadowed.At(open));
    // The limits are whole-number percentages of the open floor's brightness. With lit at 600, the
    // shadow must be below 510, a blob below 420, and unshadowed floor within 18 of 600.
    // Multiplying before dividing matters, since 85 / 100 alone would be 0.
    EXPECT_LT(dark, lit * 85 / 100) << "the floor under the crate is in its shadow";
    EXPECT_NEAR(Brightness(shadowed.At(underBlob)), lit, lit * 3 / 100) << "high quality draws no blobs";
    system->Settings().Quality = RenderQuality::Low;
    const Image cheaper = RenderToPng("shadowed-low");
    EXPECT_LT(Brightness(cheaper.At(underBlob)), lit * 70 / 100) << "low quality draws the blob on the ground";
    EXPECT_NEAR(Brightness(cheaper.At(under)), lit, lit * 3 / 100) << "and no shadow map: the crate has no blob";
    EXPECT_NEAR(Brightness(cheaper.At(open)), lit, lit * 3 / 100);
    // The quality is still Low here, so this also shows that the switch turns off blobs and not
    // just the shadow map.
    system->Settings().Shadows = false;
    const Image plain = RenderToPng("unshadowed");
    EXPECT_NEAR(Brightness(plain.At(under)), Brightness(plain.At(open)), lit * 3 / 100);
    EXPECT_NEAR(Brightness(plain.At(underBlob)), Brightness(plain.At(open)), lit * 3 / 100) << "shadows off: no blobs";
}

TEST_F(GlRenderTest, ChangesToTheSceneChangeThePicture) {
    BuildScene();
    const glm::vec2 crate = ScreenOf({0, 2, 0});
    const Image first = RenderToPng("first");
    crateRenderer->SetColourOverride({0, 0, 1, 1});
    const Image flashed = RenderToPng("flashed");
    // The crate's own tint has more red than blue, so this holds only if the override replaces it.
    EXPECT_GT(flashed.At(crate).b, flashed.At(crate).r + 60);
    crateRenderer->ClearColourOverride();
    const Image restored = RenderToPng("restored");
    // Exact equality: clearing the override has to bring back the material's colour with nothing
    // left of the blue.
    EXPECT_EQ(restored.At(crate), first.At(crate));

    camera->GetTransform().SetPosition({6, 3, -6});
    camera->GetTransform().LookAt({0, 1, 0});
    const Image moved = RenderToPng("moved");
    size_t differing = 0;
    // Counts pixels whose red or green differs; blue is not compared. Both pictures must have the
    // same size, because one index runs through both.
    for (size_t i = 0; i < first.Rgba.size(); i += 4) differing += first.Rgba[i] != moved.Rgba[i] || first.Rgba[i + 1] != moved.Rgba[i + 1] ? 1 : 0;
    // A picture of 270 by 480 has 129600 pixels, so more than 12960 of them must differ.
    EXPECT_GT(differing, first.Rgba.size() / 4 / 10) << "another view of the scene is another picture";
}

struct ParticleCase {
    std::string Name;
    ParticleRenderMode Mode;
};

// GlRenderTest is a plain fixture, so the parameter comes in through a second base, which TEST_P
// requires.
class GlParticleTest : public GlRenderTest, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(GlParticleTest, ParticlesShowAtTheEmitter) {
    BuildScene();
    ui.Clear();
    const glm::vec3 emitter(-1.5f, 1.0f, -3.0f);
    const glm::vec2 spot = ScreenOf(emitter);
    const Image before = RenderToPng("before");
    ParticleSettings settings;
    settings.RenderMode = GetParam().Mode;
    // With no speed, no spread and no fading, the three particles stay on the emitter at full
    // colour, so looking at one pixel is enough.
    settings.StartSpeed = {0, 0};
    settings.StartSize = {0.6f, 0.6f};
    settings.ShapeRadius = 0;
    settings.FadeOut = false;
    settings.BurstCount = 3;
    settings.StartColour = {1, 0, 1, 1};
    // The emitter lives in a second scene beside the one from BuildScene and has to show up in the
    // same picture.
    Entity& fx = world.CreateScene("Fx").CreateEntity("Burst");
    fx.GetTransform().SetPosition(emitter);
    fx.AddComponent<ParticleSystem>(settings).Play();
    const Image after = RenderToPng("after");
    const glm::ivec4 colour = after.At(spot);
    EXPECT_NE(colour, before.At(spot));
    // Magenta has red and blue but no green, so both must stand clear of green even after blending
    // with the background.
    EXPECT_GT(colour.r, colour.g + 60);
    EXPECT_GT(colour.b, colour.g + 60);
}

INSTANTIATE_TEST_SUITE_P(Modes, GlParticleTest,
                         ::testing::Values(ParticleCase{"Billboard", ParticleRenderMode::Billboard},
                                           ParticleCase{"Cube", ParticleRenderMode::Cube}),
                         [](const auto& info) { return info.param.Name; });

struct SpriteCase {
    std::string Sprite;
    FillMethod Fill;
    float Amount;
    std::vector<glm::vec2> Filled;  // points inside the quad, 0..1 from its top-left corner
    std::vector<glm::vec2> Clear;
};

// Each sprite is drawn white in its own cell over black; filled points must be white, clear ones black.
TEST_F(GlRenderTest, SpritesAndFillsCoverTheirShapes) {
    // An empty or unknown name covers the whole quad, corners included. Horizontal fills from the
    // left and Vertical from the bottom: at 0.25 the filled part starts at y 0.75, so 0.9 is white
    // and 0.7 black. Radial360 runs clockwise from the top, so a quarter covers just the top
    // right. An amount of 0 draws nothing at all.
    const std::vector<SpriteCase> cases = {
        {"", FillMethod::None, 1, {{0.02f, 0.02f}, {0.5f, 0.5f}, {0.98f, 0.98f}}, {}},
        {"Unknown/Sprite", FillMethod::None, 1, {{0.02f, 0.02f}, {0.98f, 0.5f}}, {}},
        {"Circle", FillMethod::None, 1, {{0.5f, 0.5f}, {0.5f, 0.05f}}, {{0.05f, 0.05f}, {0.95f, 0.95f}}},
        {"RoundedRect", FillMethod::None, 1, {{0.5f, 0.5f}, {0.5f, 0.02f}, {0.2f, 0.2f}}, {{0.01f, 0.01f}, {0.99f, 0.99f}}},
        {"Ring", FillMethod::None, 1, {{0.5f, 0.04f}, {0.96f, 0.5f}}, {{0.5f, 0.5f}, {0.05f, 0.05f}}},
        {"Heart", FillMethod::None, 1, {{0.5f, 0.6f}, {0.25f, 0.3f}, {0.75f, 0.3f}}, {{0.5f, 0.04f}, {0.05f, 0.95f}, {0.95f, 0.95f}}},
        {"Coin", FillMethod::None, 1, {{0.5f, 0.1f}}, {{0.05f, 0.05f}}},
        {"Block", FillMethod::None, 1, {{0.5f, 0.25f}}, {{0.05f, 0.05f}, {0.05f, 0.95f}}},
        {"Key", FillMethod::None, 1, {{0.5f, 0.5f}, {0.05f, 0.5f}}, {{0.25f, 0.5f}, {0.5f, 0.1f}}},
        {"Vignette", FillMethod::None, 1, {{0.01f, 0.01f}}, {{0.5f, 0.5f}}},
        {"Skull", FillMethod::None, 1, {{0.5f, 0.2f}, {0.5f, 0.7f}}, {{0.35f, 0.45f}, {0.65f, 0.45f}, {0.05f, 0.95f}}},
        {"Chest", FillMethod::None, 1, {{0.32f, 0.8f}, {0.5f, 0.25f}}, {{0.5f, 0.485f}, {0.02f, 0.02f}}},
        {"Swords", FillMethod::None, 1, {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}}, {{0.5f, 0.1f}, {0.5f, 0.9f}}},
        {"", FillMethod::Horizontal, 0.5f, {{0.1f, 0.5f}, {0.4f, 0.1f}}, {{0.6f, 0.5f}, {0.9f, 0.9f}}},
        {"", FillMethod::Vertical, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.7f}, {0.5f, 0.1f}}},
        {"", FillMethod::Radial360, 0.25f, {{0.75f, 0.25f}}, {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}},
        {"Circle", FillMethod::Radial360, 0.0f, {}, {{0.5f, 0.5f}, {0.6f, 0.4f}}},
    };
    // No scene is built in this test, so with a black sky the white in the picture can come only
    // from the quads.
    system->Settings().Sky = SkyMode::SolidColour;
    system->Settings().SkyColour = {0, 0, 0, 1};
    constexpr float kCell = 66.0f;
    constexpr float kSize = 60.0f;
    // Four cells to a row, with the row taken by whole-number division before the cast: index 6
    // gives column 2, row 1, or (132, 66). Four cells are 264 wide and the 17 cases end at 330
    // down, inside 270 by 480. Larger cells or many more cases would leave the picture, and At
    // does not check for that.
    const auto cellOrigin = [&](size_t index) { return glm::vec2(static_cast<float>(index % 4), static_cast<float>(index / 4)) * kCell; };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Centres the 60 pixel quad in its 66 pixel cell, which keeps neighbours 6 pixels apart.
        // The check below must use the same offset.
        const glm::vec2 origin = cellOrigin(i) + glm::vec2(3);
        ui.AddQuad(Quad(origin, origin + glm::vec2(kSize), {1, 1, 1, 1}, cases[i].Sprite, cases[i].Fill, cases[i].Amount));
    }
    const Image image = RenderToPng("sprites");
    for (size_t i = 0; i < cases.size(); ++i) {
        const glm::vec2 origin = cellOrigin(i) + glm::vec2(3);
        const std::string name = (cases[i].Sprite.empty() ? "plain" : cases[i].Sprite) + " fill " +
                                 std::to_string(static_cast<int>(cases[i].Fill)) + " amount " + std::to_string(cases[i].Amount);
        for (const glm::vec2 point : cases[i].Filled) {
            // The limits 200 and 30 leave room for smoothed edges. The middle of case 2, the
            // circle, is read at (135, 3) + 0.5 * 60 = (165, 33).
            EXPECT_GT(image.At(origin + point * kSize).g, 200) << name << " at " << point.x << "," << point.y;
        }
        for (const glm::vec2 point : cases[i].Clear) {
            EXPECT_LT(image.At(origin + point * kSize).g, 30) << name << " at " << point.x << "," << point.y;
        }
    }
}

// Icons come from the icon font through the glyph atlas: each fits inside its quad and covers a
// good part of it; an icon the font lacks draws the quad's shape instead.
TEST_F(GlRenderTest, IconGlyphsFitTheirQuads) {
    if (!backend->HasIcons()) GTEST_SKIP() << "no icon font installed";
    system->Settings().Sky = SkyMode::SolidColour;
    system->Settings().SkyColour = {0, 0, 0, 1};
    const std::vector<uint32_t> icons = {0xf04c, 0xf013, 0xf023, 0xf04b, 0xf03d, 0xf084, 0xf219, 0xf1b2};
    constexpr float kCell = 64.0f;
    for (size_t i = 0; i < icons.size(); ++i) {
        // Leaves a margin of 4 pixels around each 56 pixel quad, so a glyph that spills over
        // lights pixels in its own cell.
        const glm::vec2 origin(static_cast<float>(i % 4) * kCell + 4.0f, static_cast<float>(i / 4) * kCell + 4.0f);
        UiQuad quad = Quad(origin, origin + glm::vec2(56.0f), {1, 1, 1, 1});
        quad.icon = icons[i];
        ui.AddQuad(quad);
    }
    UiQuad missing = Quad({4, 200}, {60, 256}, {1, 1, 1, 1}, "Circle");
    // An icon that the font is expected not to have; the circle must be drawn in its place.
    missing.icon = 0xf8fe;
    ui.AddQuad(missing);
    const Image image = RenderToPng("icons");
    for (size_t i = 0; i < icons.size(); ++i) {
        const int x0 = static_cast<int>(i % 4) * 64, y0 = static_cast<int>(i / 4) * 64;
        int lit = 0;
        for (int y = y0; y < y0 + 64; ++y) {
            for (int x = x0; x < x0 + 64; ++x) {
                // The quad runs from 4 to 60 within the cell, and one more pixel on either side is
                // allowed for soft edges.
                const bool inside = x >= x0 + 3 && x <= x0 + 61 && y >= y0 + 3 && y <= y0 + 61;
                if (image.At(x, y).g > 128) {
                    ++lit;
                    EXPECT_TRUE(inside) << "icon " << std::hex << icons[i] << " spills out at " << std::dec << x << "," << y;
                }
            }
        }
        // At least a fifth of the quad, more than 627 of its 3136 pixels, which catches glyphs
        // that are drawn far too small.
        EXPECT_GT(lit, 56 * 56 / 5) << "icon " << std::hex << icons[i];
    }
    // (32, 228) is the middle of the quad from (4, 200) to (60, 256), well below the two rows of
    // icons.
    EXPECT_GT(image.At(32, 228).g, 200) << "the shape stands in for a missing icon";
}

// A text's rim is drawn in its outline colour just outside the glyphs, so white text stays
// readable over white.
TEST_F(GlRenderTest, OutlinedTextKeepsADarkRimOverALightBackground) {
    system->Settings().Sky = SkyMode::SolidColour;
    system->Settings().SkyColour = {1, 1, 1, 1};
    // White letters on a white sky leave no mark of their own, so dark pixels can come only from
    // the outline.
    UiText text = Text({0, 100}, {270, 200}, "IIII", 80, {1, 1, 1, 1});
    text.outlineColour = {0, 0, 0, 1};
    text.outlineWidth = 0.1f;
    ui.AddText(text);
    const Image image = RenderToPng("outline");
    int dark = 0;
    for (int y = 100; y < 200; ++y) {
        // Each comparison adds 0 or 1, and a pixel counts as dark below 120 of a possible 765.
        for (int x = 0; x < kWidth; ++x) dark += Brightness(image.At(x, y)) < 120;
    }
    EXPECT_GT(dark, 400) << "no rim around the glyphs";
}

// The vignette is drawn apart from the other sprites (a ring of its own program): the same
// gradient, and still in the list's order.
TEST_F(GlRenderTest, TheVignetteKeepsItsGradientAndItsPlaceInTheList) {
    system->Settings().Sky = SkyMode::SolidColour;
    system->Settings().SkyColour = {0, 0, 0, 1};
    ui.AddQuad(Quad({60, 60}, {120, 120}, {0, 0, 1, 1}));  // under the vignette's clear middle
    ui.AddQuad(Quad({0, 0}, {180, 180}, {1, 1, 1, 1}, "Vignette"));
    ui.AddQuad(Quad({0, 0}, {20, 20}, {1, 0, 0, 1}));  // over its corner
    const Image image = RenderToPng("vignette");
    EXPECT_EQ(image.At(10, 10), glm::ivec4(255, 0, 0, 255)) << "a later quad is on top";
    EXPECT_EQ(image.At(90, 90), glm::ivec4(0, 0, 255, 255)) << "the middle lets what is under it show";
    // smoothstep(0.35, 1, r / sqrt 2) of the distance r from the middle, -1..1 across the quad.
    const auto expected = [](float r) {
        // The curve stays at 0 up to r of about 0.495 and reaches 1 in the corners, where r is the
        // square root of 2. At column 2, r is 1 - 2.5 / 90 = 0.972 and t is 0.519, which gives a
        // green value of about 135.
        const float t = std::clamp((r / std::sqrt(2.0f) - 0.35f) / 0.65f, 0.0f, 1.0f);
        return 255.0f * t * t * (3.0f - 2.0f * t);
    };
    for (const float x : {2.0f, 10.0f, 25.0f, 40.0f}) {
        // Half the 180 pixel quad is 90, and the added 0.5 measures from the middle of the pixel.
        const float r = 1.0f - (x + 0.5f) / 90.0f;
        EXPECT_NEAR(image.At(static_cast<int>(x), 90).g, expected(r), 8.0f) << "at x " << x;
        // Row 179 is the quad's last, so this samples the bottom edge at the same distances as the
        // left edge.
        EXPECT_NEAR(image.At(90, 179 - static_cast<int>(x)).g, expected(r), 8.0f) << "at y " << 179 - x;
    }
    // The bottom left corner, because the red quad hides the top left one. Pixel (1, 178) lies 1.5
    // pixels from both edges, so its distance is the square root of 2 times the one along an axis.
    EXPECT_NEAR(image.At(1, 178).g, expected(std::sqrt(2.0f) * (1.0f - 1.5f / 90.0f)), 8.0f) << "in a corner";
}

TEST_F(GlRenderTest, UiScaleMapsWindowPixelsToDrawablePixels) {
    system->Settings().Sky = SkyMode::SolidColour;
    system->Settings().SkyColour = {0, 0, 0, 1};
    // Overrides the scale from SetUp: at 0.5 the quad from 100 to 200 must cover 50 to 100 in the
    // picture. So 75 is green and 150 black, the opposite of what an unscaled quad would give.
    system->SetViewport(window->DrawableSize(), 0.5f);
    ui.AddQuad(Quad({100, 100}, {200, 200}, {0, 1, 0, 1}));
    const Image image = RenderToPng("scaled");
    EXPECT_EQ(image.At(75, 75), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(image.At(150, 150), glm::ivec4(0, 0, 0, 255));
}

TEST_F(GlRenderTest, WithoutAFontTextIsSkippedAndTheRestDraws) {
    // The second argument lists the font files to try, and this one does not exist. Creation must
    // still succeed, just without a font.
    auto bare = GlRenderBackend::Create(&Window::GetProcAddress, {"/nonexistent/font.ttf"});
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->HasFont());
    RenderSystem bareSystem(*bare);
    bareSystem.Settings().Sky = SkyMode::SolidColour;
    bareSystem.Settings().SkyColour = {0, 0, 0, 1};
    bareSystem.SetViewport(window->DrawableSize());
    UiDrawList list;
    list.AddText(Text({0, 0}, {270, 100}, "No font", 48, {1, 1, 1, 1}));
    list.AddQuad(Quad({0, 200}, {50, 250}, {1, 1, 1, 1}));
    bareSystem.SetUiDrawList(&list);
    // Called directly, because a world tick would draw through the fixture's own system instead of
    // this one.
    bareSystem.OnRender(world);
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(bare->ReadPixels(width, height, rgba));
    size_t lit = 0;
    // Looks at the red channel of the top 100 rows, the area given to the text; the white text
    // would show there if it were drawn.
    for (size_t i = 0; i < static_cast<size_t>(width) * 100 * 4; i += 4) lit += rgba[i] > 0 ? 1 : 0;
    EXPECT_EQ(lit, 0u);
    // The middle of the white quad, (25, 225), proves that the skipped text did not stop the rest
    // of the list.
    EXPECT_EQ(rgba[(static_cast<size_t>(225) * width + 25) * 4], 255);
}

TEST_F(GlRenderTest, ScreenshotsFailCleanly) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    EXPECT_FALSE(backend->ReadPixels(width, height, rgba)) << "nothing drawn yet";
    EXPECT_FALSE(backend->SaveScreenshot(directory / "early.png"));
    // Once a frame exists, the failure that follows can be blamed on the path alone.
    world.Tick(1.0f / 60.0f);
    EXPECT_FALSE(backend->SaveScreenshot("/proc/no/such/place.png"));
    // The folder "nested" does not exist beforehand, so saving has to create it; the failed
    // attempt just before must not have spoiled the frame.
    EXPECT_TRUE(backend->SaveScreenshot(directory / "nested" / "late.png"));
}

}  // namespace
}  // namespace engine
