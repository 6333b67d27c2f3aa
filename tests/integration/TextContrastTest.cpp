#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/base/GameState.h"
#include "game/base/GameSystems.h"
#include "game/core/GameStateManager.h"
#include "game/session/GameSession.h"
#include "tests/engine/content/TempContentFolder.h"
#include "tests/engine/render/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace game {
namespace {

// The program draws on a virtual display of its own at phone size.
[[maybe_unused]] ::testing::Environment* const kPhoneDisplay =
    ::testing::AddGlobalTestEnvironment(new testing_support::VirtualDisplayEnvironment("540x960x24"));

// Relative luminance of an sRGB colour (0..1 channels), as the contrast ratio of text legibility uses it.
double Luminance(const glm::dvec3& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double Contrast(const glm::dvec3& a, const glm::dvec3& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Fight {
    const char* environment;
    int tutorial;  // the save's counters: a level played in this environment
    int starting;
    int overall;
};

class TextContrastTest : public ::testing::TestWithParam<Fight> {};

// In a fight in each environment, every text of the HUD stands out from what is drawn behind it:
// at each pixel of its box, its fill or its rim (blended as drawn) is at least 3:1 from that pixel.
TEST_P(TextContrastTest, HudTextsReadOverTheScene) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) GTEST_SKIP() << "no display";
    testing_support::TempContentFolder data;
    const Fight& fight = GetParam();
    std::ofstream(data.Path() / "SaveData.json")
        << fmt::format(R"({{"TutorialLevel":{},"StartingLevel":{},"OverallLevel":{}}})", fight.tutorial, fight.starting, fight.overall);
    SessionOptions options;
    options.headless = false;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = data.Path();
    GameSession session(options);
    session.Boot();
    if (!session.HasWindow()) GTEST_SKIP() << "no window or GL context here";
    engine::World& world = session.GetWorld();
    double fightStart = -1.0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        session.Step();
        const auto* state = world.FindFirstOfType<GameStateManager>(true);
        if (fightStart < 0.0 && state && state->CurrentGameState() == GameState::Gameplay) fightStart = world.GetTime().GameTime();
        if (fightStart >= 0.0 && world.GetTime().GameTime() - fightStart > 1.5) break;
    }
    ASSERT_GE(fightStart, 0.0) << "the fight never started";

    GameSystems& systems = *GameSystems::Of(world);
    // The texts of the last frame, then the same frame's UI drawn without them: what is behind the texts.
    engine::UiDrawList texts;
    engine::UiDrawList withoutTexts;
    for (const engine::UiDrawItem& item : systems.Ui().DrawList().items) {
        (item.kind == engine::UiDrawItem::Kind::Text ? texts : withoutTexts).items.push_back(item);
    }
    systems.Render().SetUiProvider([&withoutTexts] { return &withoutTexts; });
    session.Step();
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(systems.Render().Backend().ReadPixels(width, height, rgba));
    const glm::vec2 scale = glm::vec2(width, height) / systems.Ui().ScreenSize();

    int checked = 0;
    for (const engine::UiDrawItem& item : texts.items) {
        const engine::UiText& text = item.text;
        if (text.colour.a < 0.5f) continue;
        const glm::ivec2 low = glm::max(glm::ivec2(text.min * scale), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(text.max * scale), glm::ivec2(width - 1, height - 1));
        int bad = 0, pixels = 0;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                const glm::dvec3 behind(rgba[i] / 255.0, rgba[i + 1] / 255.0, rgba[i + 2] / 255.0);
                const glm::dvec3 fill = glm::mix(behind, glm::dvec3(text.colour), double(text.colour.a));
                const glm::dvec3 rim = glm::mix(behind, glm::dvec3(text.outlineColour), double(text.outlineColour.a));
                ++pixels;
                if (std::max(Contrast(fill, behind), Contrast(rim, behind)) < 3.0) ++bad;
            }
        }
        if (pixels == 0) continue;
        ++checked;
        EXPECT_EQ(bad, 0) << fight.environment << ": \"" << text.text << "\" is less than 3:1 from " << bad << " of the "
                          << pixels << " pixels behind it";
    }
    EXPECT_GE(checked, 3) << "the HUD shows its texts in a fight";
}

INSTANTIATE_TEST_SUITE_P(Environments, TextContrastTest,
                         ::testing::Values(Fight{"Meadow", 1, 0, 1}, Fight{"Canyon", 3, 0, 3}, Fight{"Frost", 3, 3, 6}),
                         [](const ::testing::TestParamInfo<Fight>& info) { return std::string(info.param.environment); });

}  // namespace
}  // namespace game
