#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/progression/completion/SkinProgressionRules.h"

#include <optional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameSaveManager;
class LevelCompleteRewards;
class ShopService;
class SkinIconView;
class UIScale;

// The level-complete screen's bar towards the next skin (SkinProgressionRules). Each won level
// fills it a step; when it is full the skin is the player's and shows with "New skin!". Then the
// coin payout follows; with no skin left to earn the payout comes at once.
class SkinProgression : public engine::Component {
public:
    // Scaled seconds: the bar's fill, and the pause on a new skin before the payout.
    static constexpr float kFillSeconds = 0.8f;
    static constexpr double kNewSkinSeconds = 1.2;

    struct Parts {
        engine::Entity* Panel = nullptr;
        UIScale* PanelUIScale = nullptr;
        SkinIconView* Icon = nullptr;
        engine::Image* Fill = nullptr;
        engine::Text* PercentText = nullptr;
        engine::Entity* NewSkinLabel = nullptr;
        UIScale* NewSkinUIScale = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetLevelCompleteRewards(LevelCompleteRewards& levelCompleteRewards);
    void Construct(GameSaveManager& gameSaveManager, ShopService& shopService);

    void Reset();
    // Counts the level won and shows the bar when a skin is still to earn, then the payout.
    void CheckStateAndShowUI();
    void HideSkinProgression();

    const std::optional<SkinProgressionRules::Step>& LastStep() const { return _lastStep; }

private:
    engine::Sequence ShowSequence(SkinProgressionRules::Step step);
    void SetFill(float fraction);
    void ShowPayout();

    GameSaveManager* _gameSaveManager = nullptr;
    ShopService* _shopService = nullptr;
    engine::Ref<LevelCompleteRewards> _levelCompleteRewards;
    engine::Ref<engine::Entity> _panel;
    engine::Ref<UIScale> _panelUIScale;
    engine::Ref<SkinIconView> _icon;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Text> _percentText;
    engine::Ref<engine::Entity> _newSkinLabel;
    engine::Ref<UIScale> _newSkinUIScale;
    engine::Tween _fillTween;
    std::optional<SkinProgressionRules::Step> _lastStep;
};

}  // namespace game
