#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/CurrencyType.h"

#include <glm/vec2.hpp>

namespace engine {
class Entity;
class RectTransform;
}  // namespace engine

namespace game {

class AudioSourceManager;
class ConstantScreen;
class UIFacade;

// Flies collected currency to its counter: a burst of small icons appears where the gain happened,
// scatters, then flies into the currency bar's coin or key icon, which pulses on each arrival with
// a sound and a haptic tick. Keys are CurrencyType::IAP; blocks have no burst.
class CurrencyAnimator : public engine::Component {
public:
    static constexpr const char* kCoinIconsPool = "CoinIcons";
    static constexpr const char* kKeyIconsPool = "KeyIcons";
    static constexpr int kMaxCountedIcons = 50;

    float AnimationDuration = 1.0f;  // seconds of the flight to the counter; half of it scatters
    float CircleRadius = 150.0f;  // canvas units of the scatter around the start

    void Construct(UIFacade& uiFacade, AudioSourceManager& audioSourceManager);
    // Takes its tuning from the fight feedback's content.
    void OnCreated() override;
    void OnEnabled() override;

    // A burst sized by the amount gained: lead digit + 9 icons, coins larger past three digits.
    // startPixel is a window position (a world position goes through the main camera first).
    void AnimateCollected(const glm::vec2& startPixel, double amount, CurrencyType currencyType);
    // One icon per unit, at most kMaxCountedIcons.
    void AnimateCollected(const glm::vec2& startPixel, int count, CurrencyType currencyType);

    // The burst rule of the amount-based form.
    static int BurstCount(double amount);
    static float BurstScale(double amount);

    // Icons on their way, and icons landed since the start.
    int FlightsInAir() const { return _flightsInAir; }
    int Arrivals() const { return _arrivals; }

private:
    void TakeTargets();
    void StartFlights(const glm::vec2& startPixel, int count, float scale, CurrencyType currencyType);
    void Fly(ConstantScreen& bar, const glm::vec2& startPixel, float scale, bool isKey);
    void Arrive(engine::Entity& icon, bool isKey);

    UIFacade* _uIFacade = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    engine::Ref<ConstantScreen> _bar;
    engine::Ref<engine::RectTransform> _coinEndTarget;
    engine::Ref<engine::RectTransform> _gemEndTarget;
    engine::Ref<engine::RectTransform> _keyEndTarget;
    bool _targetsTaken = false;
    int _flightsInAir = 0;
    int _arrivals = 0;
};

}  // namespace game
