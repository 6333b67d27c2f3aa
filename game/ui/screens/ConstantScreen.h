#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <array>

#include <glm/vec3.hpp>

namespace engine {
class Entity;
class ObjectPool;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameSaveManager;
class UIFade;
class UIScale;

// The currency bar over the other screens: the coin and block counters, the three chest-key slots
// with a key counter that fades in when a key is collected, and the settings list's place. The
// shop hides the block counter and the settings list while it is open. Flying currency icons
// (CurrencyAnimator) are drawn on its fly layer and land on its icons, which pulse.
class ConstantScreen : public BaseMenuScreen {
public:
    struct Parts {
        engine::Text* CoinsAmountText = nullptr;
        engine::Text* BlocksAmountText = nullptr;
        UIScale* BlocksCounterUIScale = nullptr;
        UIScale* SettingsListUIScale = nullptr;
    };
    void SetParts(const Parts& parts);

    // The collect animation's parts, added once the bar is built.
    struct CollectParts {
        engine::RectTransform* CoinIcon = nullptr;
        engine::RectTransform* BlockIcon = nullptr;
        engine::RectTransform* KeyIcon = nullptr;
        std::array<engine::Entity*, 3> KeySlots{};
        UIFade* KeyCounterUIFade = nullptr;
        // A full-screen layer on top of the bar that the flying icons are children of.
        engine::RectTransform* FlyLayer = nullptr;
        // Holds the icon pools "CoinIcons" and "KeyIcons".
        engine::ObjectPool* IconPools = nullptr;
    };
    void SetCollectParts(const CollectParts& parts);

    float CoinIconCollectScale = 1.2f;
    float KeyIconCollectScale = 1.2f;
    float CollectAnimationDuration = 0.1f;  // seconds of one pulse, half up and half down
    float KeyCounterShowSeconds = 0.5f;  // scaled seconds from the fade-in to the slots growing
    float KeyCounterHoldSeconds = 2.5f;  // scaled seconds the counter then stays
    float KeySlotGrowSeconds = 0.5f;

    void Construct(GameSaveManager& gameSaveManager);
    void OnCreated() override;
    void OnDestroyed() override;

    void Open() override;
    void SetCurrencyText();
    // The slots at once from the keys held: the first n held, the rest empty.
    void ResetKeyIcons();
    void PlayCoinCollectEffect();
    void PlayKeyCollectEffect();
    // Fades the key counter in, grows the held slots, and fades it out again.
    engine::Sequence PlayCollectKeyAnim();
    // Starts PlayCollectKeyAnim on the shared runner, so it outlives the pickup that asked for it.
    void StartCollectKeyAnim();
    void PlayAddKeyAnimate();

    UIScale* BlocksCounterUIScale() const { return _blocksCounterUIScale.Get(); }
    UIScale* SettingsListUIScale() const { return _settingsListUIScale.Get(); }
    engine::RectTransform* CoinIcon() const { return _coinIcon.Get(); }
    engine::RectTransform* BlockIcon() const { return _blockIcon.Get(); }
    engine::RectTransform* KeyIcon() const { return _keyIcon.Get(); }
    engine::Entity* KeySlot(int index) const;
    UIFade* KeyCounterUIFade() const { return _keyCounterUIFade.Get(); }
    engine::RectTransform* FlyLayer() const { return _flyLayer.Get(); }
    engine::ObjectPool* IconPools() const { return _iconPools.Get(); }
    float HalfCollectAnimationDuration() const { return CollectAnimationDuration * 0.5f; }

private:
    static engine::Sequence CollectKeySequence(engine::Ref<ConstantScreen> screen);
    void HideKeyCounter();
    void Pulse(engine::RectTransform* icon, const glm::vec3& initScale, float collectScale, engine::Tween& pulse);

    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<engine::Text> _coinsAmountText;
    engine::Ref<engine::Text> _blocksAmountText;
    engine::Ref<UIScale> _blocksCounterUIScale;
    engine::Ref<UIScale> _settingsListUIScale;
    engine::Ref<engine::RectTransform> _coinIcon;
    engine::Ref<engine::RectTransform> _blockIcon;
    engine::Ref<engine::RectTransform> _keyIcon;
    std::array<engine::Ref<engine::Entity>, 3> _keySlots;
    engine::Ref<UIFade> _keyCounterUIFade;
    engine::Ref<engine::RectTransform> _flyLayer;
    engine::Ref<engine::ObjectPool> _iconPools;
    glm::vec3 _coinIconInitScale{1.0f};
    glm::vec3 _keyIconInitScale{1.0f};
    engine::Tween _coinPulse;
    engine::Tween _keyPulse;
    std::array<engine::Tween, 3> _slotGrowth;
};

}  // namespace game
