#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/Localization.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class GameSaveManager;

// The "Level N" header: the number of the level loaded, counted from 1, refreshed on every load
// and in every language the player picks.
class LevelHeader : public engine::Component {
public:
    static constexpr const char* kLevelTerm = "Level";

    void Construct(GameSaveManager& gameSaveManager);
    void OnCreated() override;
    void OnDestroyed() override;

    void Refresh();
    std::string HeaderText() const;

private:
    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<engine::Text> _text;
    engine::Localization::Token _languageListener = 0;
};

}  // namespace game
