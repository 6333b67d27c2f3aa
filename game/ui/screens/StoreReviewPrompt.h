#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

class GameSaveManager;
class UIFacade;

// Opens the review popup on a level load when the review manager says it is due, once the main
// menu is free of other popups (the daily reward, a code's reward, the store): one popup at a time.
// A level started before then leaves the question to a later load.
class StoreReviewPrompt : public engine::Component {
public:
    void Construct(UIFacade& uiFacade, GameSaveManager& gameSaveManager);
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLevelLoadingCompleted();
    engine::Sequence OpenWhenFree();
    bool OtherPopupOpen() const;
    bool InMainMenu() const;

    UIFacade* _uiFacade = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
};

}  // namespace game
