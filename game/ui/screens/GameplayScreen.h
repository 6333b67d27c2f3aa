#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The HUD while a level is played: the level number and the places of the rage button, the combo
// and praise texts, the reward popup and the low-health vignette, which their features fill. A
// level reload hides it.
class GameplayScreen : public BaseMenuScreen {
public:
    struct Parts {
        engine::Entity* RageButtonPlace = nullptr;
        engine::Text* ComboText = nullptr;
        engine::Text* PraiseText = nullptr;
        engine::Entity* RewardPopupPlace = nullptr;
        engine::Image* Vignette = nullptr;
    };
    void SetParts(const Parts& parts);

    // A level reload starts in the main menu: the HUD goes at once, behind the curtains.
    void Reset() override;

    engine::Entity* RageButtonPlace() const { return _rageButtonPlace.Get(); }
    engine::Text* ComboText() const { return _comboText.Get(); }
    engine::Text* PraiseText() const { return _praiseText.Get(); }
    engine::Entity* RewardPopupPlace() const { return _rewardPopupPlace.Get(); }
    engine::Image* Vignette() const { return _vignette.Get(); }

private:
    engine::Ref<engine::Entity> _rageButtonPlace;
    engine::Ref<engine::Text> _comboText;
    engine::Ref<engine::Text> _praiseText;
    engine::Ref<engine::Entity> _rewardPopupPlace;
    engine::Ref<engine::Image> _vignette;
};

}  // namespace game
