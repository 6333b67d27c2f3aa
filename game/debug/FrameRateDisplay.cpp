/*
 * Builds the frame rate label on a canvas of its own and keeps a running average of frame times
 * for it. AddFrameTime updates that average whether or not the label is shown, so the number has
 * already settled when Toggle reveals it.
 */
#include "game/debug/FrameRateDisplay.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"

#include <fmt/format.h>

namespace game {

FrameRateDisplay& FrameRateDisplay::Build(engine::Scene& scene) {
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = scene.CreateEntity("FrameRateDisplay");
    root.AddComponent<engine::Canvas>().SortOrder = kSortOrder;
    root.AddComponent<engine::RectTransform>();
    FrameRateDisplay& display = root.AddComponent<FrameRateDisplay>();
    engine::Entity& label = factory.Label(root, "FrameRateText", "",
                                          UiPlacement{{0, 1}, {0, 1}, {0, 1}, {24.0f, -24.0f}, {360.0f, 80.0f}}, 48.0f,
                                          {1.0f, 1.0f, 0.3f, 1.0f});
    display._text = label.GetComponent<engine::Text>();
    // Hides the label and not the root, because Toggle and IsShown work on the label's own active
    // flag.
    label.SetActive(false);
    return display;
}

void FrameRateDisplay::Toggle() {
    if (_text) _text->GetEntity().SetActive(!_text->GetEntity().ActiveSelf());
}

bool FrameRateDisplay::IsShown() const { return _text && _text->GetEntity().ActiveSelf(); }

void FrameRateDisplay::AddFrameTime(double seconds) {
    // An average of zero means nothing has been measured, so the first frame is taken whole. After
    // that, an average of 0.020 s and a frame of 0.010 s give 0.020 + 0.1 * (0.010 - 0.020) =
    // 0.019 s, shown as 53 fps.
    _averageFrameSeconds =
        _averageFrameSeconds <= 0.0 ? seconds : _averageFrameSeconds + kSmoothing * (seconds - _averageFrameSeconds);
    if (IsShown()) _text->Value = fmt::format("{:.0f} fps", FramesPerSecond());
}

}  // namespace game
