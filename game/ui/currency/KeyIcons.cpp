/*
 * Keeps a count of keys and paints three images to match, the count also telling which slot is
 * used next.
 */
#include "game/ui/currency/KeyIcons.h"

#include "engine/ui/Image.h"

namespace game {

void KeyIcons::SetImages(engine::Image& first, engine::Image& second, engine::Image& third) {
    _keys = {engine::Ref<engine::Image>(first), engine::Ref<engine::Image>(second), engine::Ref<engine::Image>(third)};
}

// The count doubles as the position: with 3 keys left, slot 2 turns grey and 2 remain. An empty
// slot still costs a key.
void KeyIcons::UseTheKey() {
    if (_numberOfKeys < 1) return;
    if (engine::Image* key = _keys[static_cast<size_t>(_numberOfKeys - 1)].Get()) key->Colour = KeyGray;
    --_numberOfKeys;
}

void KeyIcons::RestoreKeys() {
    _numberOfKeys = kSlots;
    for (const auto& key : _keys) {
        if (engine::Image* image = key.Get()) image->Colour = KeyGold;
    }
}

// Compares with the current KeyGold exactly, so changing that colour makes painted slots read as
// not gold until RestoreKeys runs.
bool KeyIcons::IsGold(int slot) const {
    if (slot < 0 || slot >= kSlots) return false;
    const engine::Image* image = _keys[static_cast<size_t>(slot)].Get();
    return image && image->Colour == KeyGold;
}

}  // namespace game
