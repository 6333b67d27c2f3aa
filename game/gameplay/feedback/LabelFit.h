#pragma once

namespace engine {
class Text;
}

namespace game {

// Sizes a label's font to its text once, as a translation of a new length comes in: from the base
// size down until the line fits the label's width, then the size is kept until the next fit.
// The width is estimated from an average glyph width, which is all a headless run can know.
class LabelFit {
public:
    static constexpr float kAverageGlyphWidth = 0.55f;  // of the font size

    static void FitOnce(engine::Text& text, float baseFontSize);
};

}  // namespace game
