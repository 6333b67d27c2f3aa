#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace engine {
class ContentNode;
}

namespace game {

// How one screen looks: where it sorts among the canvases, its title and button texts
// (translation keys) and its panel colour.
struct ScreenStyle {
    int SortOrder = 10;
    std::string Title;
    std::string Button = "Close";
    glm::vec4 Colour{0.13f, 0.15f, 0.22f, 0.94f};
};

// The look and the timings of the loading overlay.
struct LoadingStyle {
    int SortOrder = 100;
    float ShowDuration = 0.5f;  // seconds the curtains take to close
    float HideDuration = 1.0f;  // seconds they take to open
    float UpperCurtainPosY = -200.0f;  // closed positions, canvas units from the screen's edges
    float DownCurtainPosY = -200.0f;
    float LogoFadeDuration = 0.35f;
    float DotSeconds = 0.3f;
    int DecorationSets = 3;
    glm::vec4 Background{0.06f, 0.07f, 0.1f, 1.0f};
    glm::vec4 Curtain{0.55f, 0.12f, 0.14f, 1.0f};
    glm::vec4 Logo{1.0f, 0.85f, 0.3f, 1.0f};
    glm::vec4 Bar{0.2f, 0.22f, 0.3f, 1.0f};
    glm::vec4 BarFill{0.3f, 0.8f, 0.4f, 1.0f};
};

// The look of every screen, read from content ("ui/UiStyle.json"). Sizes are canvas units of a
// 1080 x 1920 portrait reference screen. Every field may be left out; unknown fields are errors.
struct UiStyle {
    static constexpr const char* kDefaultFile = "ui/UiStyle.json";

    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    float MatchWidthOrHeight = 0.5f;

    glm::vec4 TextColour{1.0f};
    glm::vec4 TitleColour{1.0f, 0.93f, 0.55f, 1.0f};
    glm::vec4 ButtonColour{0.18f, 0.62f, 0.28f, 1.0f};
    glm::vec4 SecondaryButtonColour{0.22f, 0.42f, 0.78f, 1.0f};
    glm::vec4 DimColour{0.0f, 0.0f, 0.0f, 0.62f};
    glm::vec4 PanelColour{0.13f, 0.15f, 0.22f, 0.94f};
    // The faint fill of the places other features put their widgets into.
    glm::vec4 CoinColour{1.0f, 0.8f, 0.2f, 1.0f};
    glm::vec4 BlockColour{0.45f, 0.85f, 1.0f, 1.0f};

    float TitleFontSize = 104.0f;
    float HeaderFontSize = 84.0f;
    float ButtonFontSize = 60.0f;
    float BodyFontSize = 48.0f;
    float SmallFontSize = 36.0f;

    // Every label's rim and drop shadow, so texts read over any part of the scene.
    glm::vec4 TextOutlineColour{0.04f, 0.04f, 0.08f, 0.92f};
    float TextOutlineWidth = 0.1f;  // of the font size
    glm::vec2 TextShadowOffset{0.0f, 0.06f};  // of the font size, y down

    glm::vec2 ButtonSize{620.0f, 180.0f};
    glm::vec2 IconButtonSize{210.0f, 210.0f};
    std::string ButtonSprite = "RoundedRect";
    float ButtonPressDuration = 0.15f;
    float ButtonPressedScale = 0.9f;

    float FadeDuration = 0.35f;
    float ScaleDuration = 0.35f;
    float Margin = 48.0f;
    float TopBarHeight = 150.0f;

    std::map<std::string, ScreenStyle, std::less<>> Screens;
    LoadingStyle Loading;

    // The screen's entry, or the default look when the file has none.
    ScreenStyle Screen(std::string_view name) const;

    // Throws engine::ContentError naming the file and the field.
    static UiStyle Read(const engine::ContentNode& root);
    // On any problem logs it and returns the built-in look.
    static UiStyle Load(const std::filesystem::path& file);
    static UiStyle LoadDefault();
};

}  // namespace game
