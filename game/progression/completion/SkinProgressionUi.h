#pragma once

#include "engine/core/Entity.h"

namespace game {

class SkinProgression;
class UiFactory;

// The level-complete screen's row of the skin progression, under the screen's title: the next
// skin's picture, its bar and percent, and the "New skin!" label; hidden until the screen shows it.
SkinProgression& BuildSkinProgression(UiFactory& factory, engine::Entity& content);

}  // namespace game
