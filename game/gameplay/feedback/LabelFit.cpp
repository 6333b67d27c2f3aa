/*
 * Shrinks a label's font in proportion when its estimated line is wider than its rect.
 */
#include "game/gameplay/feedback/LabelFit.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace game {

namespace {

// Skips UTF-8 continuation bytes, so a two-byte "É" counts once.
size_t CodePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
    return count;
}

}  // namespace

void LabelFit::FitOnce(engine::Text& text, float baseFontSize) {
    // Starting from the base size lets a label shrunk earlier grow back.
    text.FontSize = baseFontSize;
    const engine::RectTransform* rect = text.GetComponent<engine::RectTransform>();
    if (!rect || !rect->HasLayout()) return;
    const float width = rect->Size().x;
    // Ten letters at size 40 need 220 units; a width of 110 halves the font to 20.
    const float needed = static_cast<float>(CodePoints(text.Value)) * baseFontSize * kAverageGlyphWidth;
    if (needed > width && needed > 0.0f) text.FontSize = baseFontSize * width / needed;
}

}  // namespace game
