/*
 * Turns a gain of currency into pooled icons that fly to the currency bar. Both public calls
 * settle on an icon count and a scale, then run one flight per icon. Each flight takes an icon
 * from the bar's pools, moves it under the bar's fly layer and gives it a tween sequence whose
 * last callback hands the icon back and sets off the bar's effect. The bar comes from the facade,
 * so Construct has to run before any burst can start.
 */
#include "game/ui/currency/CurrencyAnimator.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/VibrationService.h"
#include "game/gameplay/feedback/FeedbackSettings.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/ConstantScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace game {

namespace {

constexpr int kLeadDigitExtraIcons = 9;
constexpr int kDigitsBeforeGrowth = 3;
constexpr float kGrowthPerDigit = 0.2f;

std::string WholeNumberText(double amount) { return fmt::format("{:.0f}", std::nearbyint(amount)); }

// A window pixel in the fly layer's own space, measured from its lower-left corner, which is where
// the icons' anchors sit.
glm::vec2 InLayer(const engine::RectTransform& layer, const glm::vec2& pixel) {
    // Two steps: window pixel to canvas, then the inverse of the layer's own matrix to local
    // space. Subtracting rect.min moves the origin from the layer's pivot to its lower-left
    // corner.
    const engine::UiBox& box = layer.Box();
    const glm::vec3 local = glm::inverse(box.toCanvas) * glm::vec3(box.WindowToCanvas(pixel), 1.0f);
    return glm::vec2(local) - box.rect.min;
}

// Dropping z from a point in a sphere crowds the results towards the centre, unlike an even draw
// over a disc. Points outside the sphere are drawn again; about half of the tries succeed.
glm::vec2 RandomInsideUnitCircleOfSphere(engine::Random& random) {
    // The x and y of a point drawn uniformly inside the unit sphere.
    while (true) {
        const glm::vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return glm::vec2(point);
    }
}

}  // namespace

void CurrencyAnimator::Construct(UIFacade& uiFacade, AudioSourceManager& audioSourceManager) {
    _uIFacade = &uiFacade;
    _audioSourceManager = &audioSourceManager;
}

void CurrencyAnimator::OnCreated() {
    // Replaces whatever the two public fields held before creation.
    const FeedbackSettings::Currency& tuning = FeedbackSettings::Default().CurrencyAnimation;
    AnimationDuration = tuning.AnimationDuration;
    CircleRadius = tuning.CircleRadius;
}

void CurrencyAnimator::OnEnabled() { TakeTargets(); }

// The flag is set only once a bar has been found, so an early call without a facade or bar costs
// nothing and a later one tries again.
void CurrencyAnimator::TakeTargets() {
    if (_targetsTaken || !_uIFacade) return;
    ConstantScreen* bar = _uIFacade->GetConstantScreen();
    if (!bar) return;
    _targetsTaken = true;
    _bar = bar;
    _coinEndTarget = bar->CoinIcon();
    _gemEndTarget = bar->BlockIcon();
    _keyEndTarget = bar->KeyIcon();
}

// Works on the rounded text: 250 gives 2 + 9 = 11 icons, 999.6 becomes "1000" and gives 1 + 9 =
// 10. Zero still gives 9, while negative or non-finite amounts give none.
int CurrencyAnimator::BurstCount(double amount) {
    if (!std::isfinite(amount) || amount < 0.0) return 0;
    const std::string digits = WholeNumberText(amount);
    return (digits.front() - '0') + kLeadDigitExtraIcons;
}

// Up to three digits keep the normal size, then each further digit adds 0.2: 1234 gives 1.2 and
// 25000 gives 1.4.
float CurrencyAnimator::BurstScale(double amount) {
    if (!std::isfinite(amount) || amount < 0.0) return 1.0f;
    const int digits = static_cast<int>(WholeNumberText(amount).size());
    return digits > kDigitsBeforeGrowth ? 1.0f + static_cast<float>(digits - kDigitsBeforeGrowth) * kGrowthPerDigit
                                        : 1.0f;
}

void CurrencyAnimator::AnimateCollected(const glm::vec2& startPixel, double amount, CurrencyType currencyType) {
    switch (currencyType) {
        case CurrencyType::Soft: StartFlights(startPixel, BurstCount(amount), BurstScale(amount), currencyType); break;
        case CurrencyType::IAP: StartFlights(startPixel, BurstCount(amount), 1.0f, currencyType); break;
        case CurrencyType::Hard: break;
    }
}

void CurrencyAnimator::AnimateCollected(const glm::vec2& startPixel, int count, CurrencyType currencyType) {
    if (currencyType == CurrencyType::Hard) return;
    // Only the upper end is limited here; a zero or negative count simply starts no flights.
    StartFlights(startPixel, std::min(count, kMaxCountedIcons), 1.0f, currencyType);
}

void CurrencyAnimator::StartFlights(const glm::vec2& startPixel, int count, float scale, CurrencyType currencyType) {
    // Tried again here because the bar may not have been there when the component was enabled.
    TakeTargets();
    ConstantScreen* bar = _bar.Get();
    if (!bar || !bar->IconPools() || !bar->FlyLayer()) return;
    for (int i = 0; i < count; ++i) Fly(*bar, startPixel, scale, currencyType == CurrencyType::IAP);
}

void CurrencyAnimator::Fly(ConstantScreen& bar, const glm::vec2& startPixel, float scale, bool isKey) {
    const engine::RectTransform* target = (isKey ? _keyEndTarget : _coinEndTarget).Get();
    engine::RectTransform& layer = *bar.FlyLayer();
    // Checked before the pool is asked, so leaving here has no icon to give back.
    if (!target || !layer.HasLayout()) return;
    engine::Entity* icon = bar.IconPools()->Get(isKey ? kKeyIconsPool : kCoinIconsPool, glm::vec3(0.0f));
    if (!icon) return;
    auto* rect = icon->GetComponent<engine::RectTransform>();
    if (!rect) {
        bar.IconPools()->Release(*icon);
        return;
    }
    engine::Transform& transform = icon->GetTransform();
    transform.SetParent(&layer.GetTransform(), false);
    // Needed for reused icons, since a finished flight leaves its icon at scale zero.
    transform.SetLocalScale(glm::vec3(scale));
    const glm::vec2 start = InLayer(layer, startPixel);
    rect->AnchoredPosition = start;

    engine::Random& random = GetWorld().GetRandom();
    const float half = AnimationDuration * 0.5f;
    // With a duration of 1 and draws of 0.2 and 0.3, the scatter ends at 0.7 s, the flight runs
    // from 1.0 to 2.0 s, and the shrink fills its second half from 1.5 s. The random parts keep
    // the icons of a burst from moving in step.
    const float scatterSeconds = half + random.Range(0.15f, 0.35f);
    const float delay = isKey ? random.Range(0.15f, 0.35f) : random.Range(0.15f, 0.55f);
    const glm::vec2 scatterEnd = start + RandomInsideUnitCircleOfSphere(random) * CircleRadius;
    // Fixed at the start of the flight: an icon does not follow a counter that moves afterwards.
    const glm::vec2 end = InLayer(layer, target->PivotInWindow());

    ++_flightsInAir;
    // The callback runs seconds later, when the component or the icon may be gone, so it holds
    // Refs and tests both.
    engine::Ref<CurrencyAnimator> self(this);
    engine::Ref<engine::Entity> iconRef(icon);
    engine::TweenSequence flight = engine::Tweens::NewSequence();
    flight.Append(engine::UiTweens::DoAnchorPos(*rect, scatterEnd, scatterSeconds))
        .Insert(scatterSeconds + delay, engine::UiTweens::DoAnchorPos(*rect, end, AnimationDuration))
        .Insert(scatterSeconds + delay + half, engine::Tweens::DoScale(transform, 0.0f, half))
        .InsertCallback(scatterSeconds + delay + AnimationDuration, [self, iconRef, isKey] {
            if (self && iconRef) self->Arrive(*iconRef, isKey);
        });
    flight.SetTarget(*icon);
}

void CurrencyAnimator::Arrive(engine::Entity& icon, bool isKey) {
    --_flightsInAir;
    ++_arrivals;
    // Sound and haptics below do not depend on the bar; the pulse and the return to the pool do.
    if (ConstantScreen* bar = _bar.Get()) {
        if (isKey) {
            bar->PlayKeyCollectEffect();
        } else {
            bar->PlayCoinCollectEffect();
        }
        if (engine::ObjectPool* pools = bar->IconPools()) pools->Release(icon);
    }
    VibrationService::AddInCounter();
    if (_audioSourceManager) _audioSourceManager->LandInCounterSound();
}

}  // namespace game
