#pragma once

namespace engine {
class Entity;
}

namespace game {

class UiFactory;

// Builds the store's screens: the products screen, the no-ads offer and, for a window, the store's
// confirmation of a purchase.
void BuildStoreUi(UiFactory& factory, engine::Entity& uiRoot);

}  // namespace game
