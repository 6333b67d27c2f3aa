/*
 * Builds the upgrade buttons in code and ties them to one UpgradeStatsSystem. BuildUpgradeButtons
 * adds the system to the row, describes each button with a Look, finds its place with PlaceIn and
 * has BuildButton assemble the panel, press feedback, captions and two bottom strips. Presses
 * travel from engine::Button through a guarded callback to the system's handlers; levels and
 * prices travel back through the UpgradeButton references given to SetButtons.
 */
#include "game/progression/upgrades/UpgradeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/upgrades/UpgradeButton.h"
#include "game/progression/upgrades/UpgradeStatsSystem.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/UiFactory.h"

#include <functional>
#include <stdexcept>

namespace game {

namespace {

// What differs between the buttons: Place is the child of the row to fill, Name is both the
// entity's name and the prefix for its parts' names, Title is the caption's key and Icon the
// sprite.
struct Look {
    const char* Place;
    const char* Name;
    const char* Title;
    const char* Icon;
    glm::vec4 IconColour;
};

// Pictures and labels on a button let its presses through to it.
engine::Entity& Decoration(UiFactory& factory, engine::Entity& parent, const std::string& name,
                           const UiPlacement& placement, const glm::vec4& colour, const std::string& sprite) {
    engine::Entity& entity = factory.Panel(parent, name, placement, colour, sprite);
    entity.GetComponent<engine::Image>()->RaycastTarget = false;
    return entity;
}

engine::Text& Caption(UiFactory& factory, engine::Entity& parent, const std::string& name, std::string_view key,
                      const UiPlacement& placement, float fontSize, const glm::vec4& colour) {
    return *factory.Label(parent, name, key, placement, fontSize, colour).GetComponent<engine::Text>();
}

// A strip along the button's bottom: an icon and a text.
engine::Entity& Fill(UiFactory& factory, engine::Entity& button, const std::string& name, const glm::vec4& colour,
                     const std::string& icon, const glm::vec4& iconColour, std::string_view textKey, engine::Text*& text) {
    const UiStyle& style = factory.Style();
    engine::Entity& fill = Decoration(factory, button, name, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 12.0f}, {-24.0f, 96.0f}},
                                      colour, style.ButtonSprite);
    Decoration(factory, fill, name + "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12.0f, 0}, {72.0f, 72.0f}},
               iconColour, icon);
    // The text stretches over the strip, 96 narrower and shifted 40 right. Its left edge is
    // therefore at 40 + 48 = 88, past the icon's right edge at 12 + 72 = 84, and 48 - 40 = 8 stays
    // free on the right.
    text = &Caption(factory, fill, name + "Text", textKey, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40.0f, 0}, {-96.0f, 0}},
                    style.BodyFontSize, style.TextColour);
    return fill;
}

UpgradeButton& BuildButton(UiFactory& factory, engine::Entity& place, const Look& look, std::function<void()> onClick) {
    const UiStyle& style = factory.Style();
    engine::Entity& entity = factory.Panel(place, look.Name, UiPlacement::Fill(), style.PanelColour, style.ButtonSprite);
    auto& button = entity.AddComponent<engine::Button>();
    button.OnClick.AddListener(std::move(onClick));
    auto& feedback = entity.AddComponent<ButtonAnimationController>();
    feedback.AnimationDuration = style.ButtonPressDuration;
    feedback.SetPressedScale(glm::vec3(style.ButtonPressedScale));

    const std::string name = look.Name;
    Decoration(factory, entity, name + "Icon", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14.0f}, {84.0f, 84.0f}},
               look.IconColour, look.Icon);
    Caption(factory, entity, name + "Title", look.Title, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.0f}, {-16.0f, 56.0f}},
            style.SmallFontSize, style.TitleColour);
    // The header starts at -156, where the title ends: -100 less its height of 56.
    engine::Text& header = Caption(factory, entity, name + "Header", "", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -156.0f}, {-16.0f, 48.0f}},
                                   style.SmallFontSize, style.TextColour);
    UpgradeButton::Parts parts;
    parts.Header = &header;
    // Fill gives both strips the same placement, so they cover each other; UpgradeButton receives
    // both entities in its parts. The price label arrives through the last argument, written
    // straight into parts.Price.
    parts.PriceFill = &Fill(factory, entity, name + "PriceFill", style.ButtonColour, "Coin", style.CoinColour, "", parts.Price);
    // Fill needs somewhere to put the label, but this one is not passed on in the parts.
    engine::Text* free = nullptr;
    parts.AdFill = &Fill(factory, entity, name + "AdFill", style.SecondaryButtonColour, "Ring", glm::vec4(1.0f), "Free", free);
    auto& upgrade = entity.AddComponent<UpgradeButton>();
    upgrade.SetParts(parts);
    return upgrade;
}

engine::Entity& PlaceIn(engine::Entity& row, const char* name) {
    engine::Transform* place = row.GetTransform().Find(name);
    // The row has no child of that name. Throwing here reports which place is missing, where the
    // dereference below could not.
    if (!place) throw std::logic_error(std::string("the main menu has no ") + name);
    return place->GetEntity();
}

}  // namespace

UpgradeStatsSystem& BuildUpgradeButtons(UiFactory& factory, engine::Entity& row) {
    const UiStyle& style = factory.Style();
    auto& stats = row.AddComponent<UpgradeStatsSystem>();
    engine::Ref<UpgradeStatsSystem> statsRef(stats);
    // Turns a member function into a click callback. The Ref is tested at each press, so a button
    // that outlives the system does nothing.
    auto call = [statsRef](void (UpgradeStatsSystem::*handler)()) {
        return [statsRef, handler] {
            if (statsRef) ((*statsRef).*handler)();
        };
    };
    const Look health{"HealthUpgradePlace", "HealthUpgradeButton", "Health", "Heart", {1.0f, 0.35f, 0.4f, 1.0f}};
    const Look damage{"DamageUpgradePlace", "DamageUpgradeButton", "Damage", "Block", {0.85f, 0.88f, 0.95f, 1.0f}};
    const Look coins{"CoinUpgradePlace", "CoinUpgradeButton", "Coins", "Coin", style.CoinColour};
    UpgradeButton& healthButton =
        BuildButton(factory, PlaceIn(row, health.Place), health, call(&UpgradeStatsSystem::UpgradeHealth));
    UpgradeButton& damageButton =
        BuildButton(factory, PlaceIn(row, damage.Place), damage, call(&UpgradeStatsSystem::UpgradeDamage));
    UpgradeButton& coinButton = BuildButton(factory, PlaceIn(row, coins.Place), coins, call(&UpgradeStatsSystem::UpgradeCoin));
    // Until this call the system's button references are empty and its refreshes skip them.
    stats.SetButtons(healthButton, damageButton, coinButton);
    return stats;
}

}  // namespace game
