#pragma once

namespace engine {
class Entity;
}

namespace game {

class MetaScreen;
class UiFactory;

// Builds the meta screen's parts by code: the room fade, the income panel, the claim buttons, the
// way back, the close-room button, the two buy buttons and the tutorial finger.
class MetaScreenBuilder {
public:
    static MetaScreen& Build(UiFactory& factory, engine::Entity& uiRoot);
};

}  // namespace game
