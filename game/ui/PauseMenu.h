#pragma once

#include "engine/core/Component.h"
#include "engine/localization/Localization.h"
#include "game/common/settings/SettingsPanelBuilder.h"

namespace engine {
class Button;
class Scene;
class Text;
}  // namespace engine

namespace game {

class ContentLoader;
class GameStateManager;

// The menu over the game that the HUD's pause button (or Escape) opens during play, and the main
// menu's settings button opens as the settings panel: the game's clock stands still while it is
// open. It holds the settings rows (Sound, Vibration, Language, High quality) and, below them, Home (paused play
// only: back to the main menu with the level loaded afresh) and Resume. Further rows go into
// BuildRows.
class PauseMenu : public engine::Component {
public:
    static constexpr int kSortOrder = 900;

    // Paused play, or the settings panel opened from the main menu.
    enum class Mode { Pause, Settings };

    // Builds the menu, closed, as a top-level object of the scene.
    static PauseMenu& Build(engine::Scene& scene);

    void Construct(ContentLoader& contentLoader, GameStateManager& gameStateManager);
    void OnCreated() override;
    void OnDestroyed() override;

    bool IsOpen() const { return _open; }
    Mode CurrentMode() const { return _mode; }
    void Open(Mode mode);
    void Close();
    // Escape: closes an open menu, else opens it as fits the game's state (paused play, settings).
    void Toggle();
    // Back to the main menu: the level loads again from its start.
    void GoHome();

    const SettingsPanel& Panel() const { return _settings; }

private:
    static void BuildRows(SettingsPanelBuilder& builder, PauseMenu& menu);
    void ShowMode();

    ContentLoader* _contentLoader = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    engine::Ref<engine::Entity> _panel;
    SettingsPanel _settings;
    engine::Ref<engine::Button> _home;
    engine::Ref<engine::Button> _resume;
    engine::Ref<engine::Button> _restore;
    engine::Localization::Token _languageListener = 0;
    Mode _mode = Mode::Pause;
    bool _open = false;
};

}  // namespace game
