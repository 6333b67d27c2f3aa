/*
 * Reads the look of the screens from JSON over built-in defaults. LoadDefault leads to Load, which
 * parses the file and calls Read; Read starts from a default UiStyle and lets one helper per
 * section overwrite the fields the document gives. Each helper first lists the keys it accepts,
 * then passes the current value as the fallback for a missing one. Bad content throws out of Read,
 * and Load then logs it and returns the default style as a whole. Screen answers later lookups by
 * name.
 */
#include "game/ui/framework/UiStyle.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Reads a pair of sizes, so both numbers must be above 0: [1080, 1920] is accepted, while [1080,
// 0] and [1080] fail. A missing key returns the fallback without these checks.
glm::vec2 Vec2(const engine::ContentNode& node, std::string_view key, const glm::vec2& fallback) {
    std::optional<engine::ContentNode> member = node.Find(key);
    if (!member) return fallback;
    const std::vector<engine::ContentNode> elements = member->Elements();
    if (elements.size() != 2) member->Fail("expected an array of 2 numbers");
    const glm::vec2 value(static_cast<float>(elements[0].AsNumber()), static_cast<float>(elements[1].AsNumber()));
    if (value.x <= 0.0f || value.y <= 0.0f) member->Fail("both numbers must be above 0");
    return value;
}

void ReadCanvas(const engine::ContentNode& node, UiStyle& style) {
    node.RequireOnly({"referenceResolution", "matchWidthOrHeight"});
    style.ReferenceResolution = Vec2(node, "referenceResolution", style.ReferenceResolution);
    style.MatchWidthOrHeight = node.Number("matchWidthOrHeight", style.MatchWidthOrHeight);
    // Both ends are allowed: 0 and 1 pass, 1.2 fails.
    if (style.MatchWidthOrHeight < 0.0f || style.MatchWidthOrHeight > 1.0f) {
        node.Member("matchWidthOrHeight").Fail("must be between 0 and 1");
    }
}

void ReadColours(const engine::ContentNode& node, UiStyle& style) {
    // A new colour needs its key in this list as well as a line below; the list is what admits it
    // to the section.
    node.RequireOnly({"text", "title", "button", "secondaryButton", "dim", "panel", "place", "coin", "block"});
    style.TextColour = node.Colour("text", style.TextColour);
    style.TitleColour = node.Colour("title", style.TitleColour);
    style.ButtonColour = node.Colour("button", style.ButtonColour);
    style.SecondaryButtonColour = node.Colour("secondaryButton", style.SecondaryButtonColour);
    style.DimColour = node.Colour("dim", style.DimColour);
    style.PanelColour = node.Colour("panel", style.PanelColour);
    style.CoinColour = node.Colour("coin", style.CoinColour);
    style.BlockColour = node.Colour("block", style.BlockColour);
}

void ReadFontSizes(const engine::ContentNode& node, UiStyle& style) {
    node.RequireOnly({"title", "header", "button", "body", "small"});
    style.TitleFontSize = node.Positive("title", style.TitleFontSize);
    style.HeaderFontSize = node.Positive("header", style.HeaderFontSize);
    style.ButtonFontSize = node.Positive("button", style.ButtonFontSize);
    style.BodyFontSize = node.Positive("body", style.BodyFontSize);
    style.SmallFontSize = node.Positive("small", style.SmallFontSize);
}

void ReadButton(const engine::ContentNode& node, UiStyle& style) {
    node.RequireOnly({"size", "iconSize", "sprite", "pressDuration", "pressedScale"});
    style.ButtonSize = Vec2(node, "size", style.ButtonSize);
    style.IconButtonSize = Vec2(node, "iconSize", style.IconButtonSize);
    style.ButtonSprite = node.String("sprite", style.ButtonSprite);
    style.ButtonPressDuration = node.Positive("pressDuration", style.ButtonPressDuration);
    style.ButtonPressedScale = node.Positive("pressedScale", style.ButtonPressedScale);
}

void ReadWidgets(const engine::ContentNode& node, UiStyle& style) {
    node.RequireOnly({"fadeDuration", "scaleDuration", "margin", "topBarHeight"});
    style.FadeDuration = node.Positive("fadeDuration", style.FadeDuration);
    style.ScaleDuration = node.Positive("scaleDuration", style.ScaleDuration);
    style.Margin = node.Number("margin", style.Margin);
    style.TopBarHeight = node.Positive("topBarHeight", style.TopBarHeight);
}

// Starts from ScreenStyle's own defaults, not from another screen or the shared colours, so an
// entry needs to give only the fields that differ.
ScreenStyle ReadScreen(const engine::ContentNode& node) {
    node.RequireOnly({"sortOrder", "title", "button", "colour"});
    ScreenStyle screen;
    screen.SortOrder = node.Int("sortOrder", screen.SortOrder);
    screen.Title = node.String("title", screen.Title);
    screen.Button = node.String("button", screen.Button);
    screen.Colour = node.Colour("colour", screen.Colour);
    return screen;
}

// Takes only the loading part of the style, so nothing read here can change the shared look.
void ReadLoading(const engine::ContentNode& node, LoadingStyle& loading) {
    node.RequireOnly({"sortOrder", "showDuration", "hideDuration", "upperCurtainPosY", "downCurtainPosY",
                      "logoFadeDuration", "dotSeconds", "decorationSets", "background", "curtain", "logo", "bar",
                      "barFill"});
    loading.SortOrder = node.Int("sortOrder", loading.SortOrder);
    loading.ShowDuration = node.Positive("showDuration", loading.ShowDuration);
    loading.HideDuration = node.Positive("hideDuration", loading.HideDuration);
    loading.UpperCurtainPosY = node.Number("upperCurtainPosY", loading.UpperCurtainPosY);
    loading.DownCurtainPosY = node.Number("downCurtainPosY", loading.DownCurtainPosY);
    loading.LogoFadeDuration = node.Positive("logoFadeDuration", loading.LogoFadeDuration);
    loading.DotSeconds = node.Positive("dotSeconds", loading.DotSeconds);
    loading.DecorationSets = node.Int("decorationSets", loading.DecorationSets);
    // Zero and negative counts are refused here, after the fallback has been applied.
    if (loading.DecorationSets < 1) node.Member("decorationSets").Fail("must be at least 1");
    loading.Background = node.Colour("background", loading.Background);
    loading.Curtain = node.Colour("curtain", loading.Curtain);
    loading.Logo = node.Colour("logo", loading.Logo);
    loading.Bar = node.Colour("bar", loading.Bar);
    loading.BarFill = node.Colour("barFill", loading.BarFill);
}

void ReadTextOutline(const engine::ContentNode& node, UiStyle& style) {
    node.RequireOnly({"colour", "width", "shadowOffset"});
    style.TextOutlineColour = node.Colour("colour", style.TextOutlineColour);
    style.TextOutlineWidth = node.Number("width", style.TextOutlineWidth);
    // The width is a fraction of the font size: at size 50 the limit of 0.12 is an outline of 6
    // units.
    if (style.TextOutlineWidth < 0.0f || style.TextOutlineWidth > 0.12f) {
        node.Member("width").Fail("must be from 0 to 0.12 (of the font size)");
    }
    // Parsed here and not through Vec2, which refuses zero and negative numbers; a shadow offset
    // may have either, as in [0.05, -0.05]. Without the key the default offset stays.
    if (std::optional<engine::ContentNode> offset = node.Find("shadowOffset")) {
        const std::vector<engine::ContentNode> elements = offset->Elements();
        if (elements.size() != 2) offset->Fail("expected an array of 2 numbers");
        style.TextShadowOffset = {static_cast<float>(elements[0].AsNumber()), static_cast<float>(elements[1].AsNumber())};
        // The limit holds for each axis by its absolute value: [0.1, -0.25] fails because 0.25 is
        // above 0.2, while [0.2, -0.2] passes.
        if (glm::any(glm::greaterThan(glm::abs(style.TextShadowOffset), glm::vec2(0.2f)))) {
            offset->Fail("each number must be within 0.2 (of the font size)");
        }
    }
}

}  // namespace

// Returns a copy, so changing the result does not alter the style. A name not in Screens gets the
// default ScreenStyle with the name itself as title, and the lookup adds no entry to the map.
ScreenStyle UiStyle::Screen(std::string_view name) const {
    auto found = Screens.find(name);
    if (found != Screens.end()) return found->second;
    ScreenStyle fallback;
    fallback.Title = std::string(name);
    return fallback;
}

UiStyle UiStyle::Read(const engine::ContentNode& root) {
    root.RequireOnly({"canvas", "colours", "fontSizes", "textOutline", "button", "widgets", "screens", "loading"});
    // Starting from the defaults makes every section optional; an empty object yields the built-in
    // look. The sections write separate fields, so their order here does not affect the result.
    UiStyle style;
    if (auto node = root.Find("canvas")) ReadCanvas(*node, style);
    if (auto node = root.Find("colours")) ReadColours(*node, style);
    if (auto node = root.Find("fontSizes")) ReadFontSizes(*node, style);
    if (auto node = root.Find("textOutline")) ReadTextOutline(*node, style);
    if (auto node = root.Find("button")) ReadButton(*node, style);
    if (auto node = root.Find("widgets")) ReadWidgets(*node, style);
    if (auto node = root.Find("loading")) ReadLoading(*node, style.Loading);
    if (auto screens = root.Find("screens")) {
        // Must come before items(), which would walk an array too and turn its indices into screen
        // names.
        if (!screens->IsObject()) screens->Fail("expected an object of screens by name");
        for (const auto& [name, value] : screens->Value().items()) {
            // The entry is fetched again through Member because ReadScreen needs a ContentNode,
            // whereas items() yields bare JSON values.
            style.Screens[name] = ReadScreen(screens->Member(name));
        }
    }
    return style;
}

UiStyle UiStyle::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("screen look: {}; the built-in look is used", error);
        return {};
    }
    try {
        // The file name is given to the root node for use in error messages. A throw discards the
        // style Read was filling, so one bad field means the whole file is ignored, including
        // sections already read.
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("screen look: {}; the built-in look is used", bad.what());
        return {};
    }
}

UiStyle UiStyle::LoadDefault() { return Load(engine::ContentRoot::Path() / kDefaultFile); }

}  // namespace game
