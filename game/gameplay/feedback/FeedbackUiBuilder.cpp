/*
 * Builds the fight feedback widgets onto screens that already exist in the scene and wires each
 * group to the component that drives it. Every build step looks up its own screen or place and
 * returns early when that is missing, so one absent part does not stop the others. A step makes
 * its panels through the factory, then hands them to its component with SetParts or
 * SetCollectParts. Timings and limits for the texts, the currency bar and rage mode are copied
 * from FeedbackSettings::Default() as the widgets are built. Later siblings draw over earlier
 * ones, so the order of creation is also the drawing order.
 */
#include "game/gameplay/feedback/FeedbackUiBuilder.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/feedback/ComboText.h"
#include "game/gameplay/feedback/FeedbackSettings.h"
#include "game/gameplay/feedback/SlowMoText.h"
#include "game/gameplay/enemy/BossHealthHud.h"
#include "game/gameplay/player/DragHint.h"
#include "game/persistence/GameSaveManager.h"
#include "game/gameplay/player/HeroHealthHud.h"
#include "game/gameplay/rage/RageModeButton.h"
#include "game/gameplay/rage/RageModeController.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/GameplayScreen.h"

namespace game {

namespace {

// A holder between the label and its parent, without a rect of its own so the label's layout does
// not change: the feedback component lives on it and shows and hides the label below it.
template <typename Feedback>
Feedback* WrapLabel(engine::Scene& scene, engine::Text* label, const char* name) {
    // The null result tells the caller to skip its tuning; the other label is still wrapped.
    if (!label) {
        engine::Log::Warning("the gameplay screen has no place for the {}", name);
        return nullptr;
    }
    // The holder must take the label's parent before the label moves below it. The component
    // cannot sit on the label itself: SlowMoText::Show ignores the event unless its own entity is
    // active, so a hidden label could never show itself again.
    engine::Entity& content = label->GetEntity();
    engine::Entity& holder = scene.CreateEntity(name, content.GetTransform().Parent());
    content.GetTransform().SetParent(&holder.GetTransform(), false);
    auto& feedback = holder.AddComponent<Feedback>();
    feedback.SetParts(content, *label);
    return &feedback;
}

// Depth first, below the entity.
engine::Entity* FindBelow(const engine::Entity& entity, std::string_view name) {
    // A child's name is tested before its subtree, but the whole subtree of one child comes before
    // the next sibling. With duplicate names the first in that order wins. The starting entity
    // itself is not tested.
    for (engine::Transform* child : entity.GetTransform().Children()) {
        if (child->GetEntity().Name() == name) return &child->GetEntity();
        if (engine::Entity* found = FindBelow(child->GetEntity(), name)) return found;
    }
    return nullptr;
}

// Null means either no entity of that name or one without a rect; callers cannot tell the two
// apart.
engine::RectTransform* RectBelow(const engine::Entity& entity, std::string_view name) {
    engine::Entity* found = FindBelow(entity, name);
    return found ? found->GetComponent<engine::RectTransform>() : nullptr;
}

// One flying icon, made by its pool on the bar's fly layer: anchored at the layer's lower-left
// corner, so its anchored position is a point of the layer.
engine::ObjectPool::Factory FlyingIcon(engine::RectTransform& layer, std::string name, std::string sprite, glm::vec4 colour,
                                       float size) {
    // The pool calls the factory long after this function has returned, so the lambda holds a Ref
    // it can test and its own copies of the strings. If the layer is gone by then, the icon is
    // made without a parent.
    engine::Ref<engine::RectTransform> layerRef(layer);
    return [layerRef, name, sprite, colour, size](engine::Scene& scene) -> engine::Entity& {
        engine::Entity& icon = scene.CreateEntity(name, layerRef ? &layerRef->GetTransform() : nullptr);
        auto& rect = icon.AddComponent<engine::RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        // Both anchors are the same point, so nothing is stretched and the size delta is the whole
        // size: 70 gives a 70 by 70 icon.
        rect.SizeDelta = glm::vec2(size);
        auto& image = icon.AddComponent<engine::Image>();
        image.Sprite = sprite;
        image.Colour = colour;
        // Icons fly across the counters and must not catch presses on their way.
        image.RaycastTarget = false;
        return icon;
    };
}

}  // namespace

// Meant to run once per scene, as no step looks for widgets of an earlier run. The drag hint comes
// after the health bars and shares their parent, so it draws over them.
void FeedbackUiBuilder::Build(UiFactory& factory) {
    BuildFightTexts(factory);
    BuildCurrencyBar(factory);
    BuildRageMode(factory);
    BuildHealthHud(factory);
    BuildDragHint(factory);
}

// Missing content is passed over without a warning here, unlike in the health, rage and currency
// steps. The component goes on the holder and gets the content below it as a separate part.
void FeedbackUiBuilder::BuildDragHint(UiFactory& factory) {
    engine::Scene& scene = factory.GetScene();
    GameplayScreen* hud = scene.FindFirstOfType<GameplayScreen>(true);
    engine::Transform* found = hud ? hud->GetTransform().Find("Content") : nullptr;
    if (!found) return;
    const UiStyle& style = factory.Style();
    engine::Entity& holder = factory.Rect(found->GetEntity(), "DragHint", UiPlacement::Fill());
    engine::Entity& content = factory.Rect(holder, "DragHintContent", UiPlacement::Fill());
    factory.Label(content, "DragHintText", "Drag to swing", UiPlacement::At({0.5f, 0.3f}, {900.0f, 120.0f}),
                  style.HeaderFontSize, style.TextColour);
    engine::Entity& track = factory.Panel(content, "DragHintTrack", UiPlacement::At({0.5f, 0.22f}, {600.0f, 14.0f}),
                                          glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
    // The hand uses the track's anchor, so the two stay together at any screen size. Made after
    // the track, it draws over it.
    engine::Entity& hand = factory.Panel(content, "DragHintHand", UiPlacement::At({0.5f, 0.22f}, {150.0f, 150.0f}, {0.0f, -70.0f}),
                                         style.TextColour, "Icons/Hand");
    // The hint lies over the area the player drags on, so these panels must let the touch through.
    for (engine::Entity* part : {&track, &hand}) part->GetComponent<engine::Image>()->RaycastTarget = false;
    holder.AddComponent<DragHint>().SetParts(content, hand);
}

// Both bars go below the gameplay screen's "Content", each with its own HUD component, which
// receives the parts directly and need not search for them by name.
void FeedbackUiBuilder::BuildHealthHud(UiFactory& factory) {
    engine::Scene& scene = factory.GetScene();
    GameplayScreen* hud = scene.FindFirstOfType<GameplayScreen>(true);
    engine::Transform* found = hud ? hud->GetTransform().Find("Content") : nullptr;
    if (!found) {
        engine::Log::Warning("the gameplay screen has no place for the health bars");
        return;
    }
    engine::Entity& content = found->GetEntity();
    const UiStyle& style = factory.Style();
    const glm::vec4 back = style.PanelColour;
    // Distance from the top edge to just below the currency bar; the hero's bar starts here and
    // the boss bar 112 units further down.
    const float top = style.Margin + style.TopBarHeight + 30.0f;

    // The hero's health: a heart and a bar at the right under the currency bar (the key counter
    // hangs under the coin counter on the left).
    engine::Entity& hero =
        factory.Rect(content, "HeroHealth", UiPlacement{{1, 1}, {1, 1}, {1, 1}, {-style.Margin, -top}, {380.0f, 84.0f}});
    // Stretched across the parent, then moved 60 units right and made 60 narrower: in the 380 wide
    // holder it runs from 60 to 380. The 84 wide heart covers its first 24 units, and has to be
    // made later to lie on top.
    engine::Entity& heroBar = factory.Panel(hero, "HeroHealthBack", UiPlacement{{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {60.0f, 0}, {-60.0f, 46.0f}}, back);
    engine::Entity& heroFill = factory.Panel(heroBar, "HeroHealthFill", UiPlacement::Fill(6.0f), glm::vec4(0.35f, 0.85f, 0.35f, 1.0f));
    // Starts with zero alpha, so the flash is invisible until its alpha is raised.
    engine::Entity& heroFlash = factory.Panel(heroBar, "HeroHealthFlash", UiPlacement::Fill(), glm::vec4(1.0f, 0.35f, 0.3f, 0.0f));
    engine::Entity& heroAmount = factory.Label(heroBar, "HeroHealthAmount", "100", UiPlacement::Fill(), style.SmallFontSize, style.TextColour);
    engine::Entity& heart = factory.Panel(hero, "HeroHealthHeart", UiPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {84.0f, 84.0f}},
                                          glm::vec4(0.95f, 0.25f, 0.3f, 1.0f), "Icons/Heart");
    auto& heroFillImage = *heroFill.GetComponent<engine::Image>();
    // With a horizontal fill the bar shortens through its fill amount while its rect stays as laid
    // out.
    heroFillImage.Fill = engine::FillMethod::Horizontal;
    hero.AddComponent<HeroHealthHud>().SetParts(heroFillImage, *heroFlash.GetComponent<engine::Image>(),
                                                *heroAmount.GetComponent<engine::Text>(), heart.GetTransform());

    // The boss bar: across the top under the level's name, with the boss's name on it.
    engine::Entity& bossHolder = factory.Rect(content, "BossHealth", UiPlacement::TopBand(top + 112.0f, 76.0f, 70.0f));
    // The component sits on the holder and this child carries the visible parts, so the bar can be
    // hidden without switching off the component that has to show it again.
    engine::Entity& boss = factory.Rect(bossHolder, "BossHealthContent", UiPlacement::Fill());
    // The centred pivot makes the offset of 40 and the size of -80 add up to a gap of 80 on the
    // left and none on the right. The 92 wide skull fills that gap and overlaps the bar by 12.
    engine::Entity& bossBar = factory.Panel(boss, "BossHealthBack", UiPlacement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {40.0f, 0}, {-80.0f, 0}}, back);
    engine::Entity& bossFill = factory.Panel(bossBar, "BossHealthFill", UiPlacement::Fill(7.0f), glm::vec4(0.78f, 0.16f, 0.55f, 1.0f));
    engine::Entity& bossName = factory.Label(bossBar, "BossHealthName", "", UiPlacement::Fill(), style.SmallFontSize, style.TextColour);
    factory.Panel(boss, "BossHealthSkull", UiPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {92.0f, 92.0f}},
                  glm::vec4(0.95f, 0.92f, 0.85f, 1.0f), "Icons/Boss");
    auto& bossFillImage = *bossFill.GetComponent<engine::Image>();
    bossFillImage.Fill = engine::FillMethod::Horizontal;
    bossHolder.AddComponent<BossHealthHud>().SetParts(boss, bossFillImage, *bossName.GetComponent<engine::Text>());
    // The search starts at the screen's whole content, which may hold images that need their
    // presses, so only names starting with one of the two prefixes are changed. A new health part
    // must keep such a prefix, or it will block touches.
    for (engine::Image* image : content.GetComponentsInChildren<engine::Image>(true)) {
        if (image->GetEntity().Name().rfind("HeroHealth", 0) == 0 || image->GetEntity().Name().rfind("BossHealth", 0) == 0) {
            image->RaycastTarget = false;
        }
    }
}

// Builds the button from back to front, hands its parts over, and then creates the controller that
// holds the kill count, boost and duration.
void FeedbackUiBuilder::BuildRageMode(UiFactory& factory) {
    engine::Scene& scene = factory.GetScene();
    GameplayScreen* hud = scene.FindFirstOfType<GameplayScreen>(true);
    engine::Entity* place = hud ? hud->RageButtonPlace() : nullptr;
    // Without the place rage mode is left out entirely, since the return also skips the controller
    // created at the end.
    if (!place) {
        engine::Log::Warning("the gameplay screen has no place for the rage button");
        return;
    }
    const UiStyle& style = factory.Style();
    const FeedbackSettings::Rage& tuning = FeedbackSettings::Default().RageMode;

    engine::Entity& root = factory.Rect(*place, "RageModeButton", UiPlacement::Fill());
    // Added before the panels because their colours are read from this component's ActiveColor and
    // IdleColor.
    auto& rage = root.AddComponent<RageModeButton>();
    rage.FillDuration = tuning.FillDuration;
    // The negative inset lets the glow stick out 18 units on each side, and being first it lies
    // behind the rest. On a place 200 wide the glow is 236, the background 200 and the gauge 172,
    // which leaves a rim of background around the gauge.
    engine::Entity& glow = factory.Panel(root, "RageGlow", UiPlacement::Fill(-18.0f), rage.ActiveColor, "Circle");
    engine::Entity& background = factory.Panel(root, "RageBackground", UiPlacement::Fill(), rage.IdleColor, "Circle");
    engine::Entity& gauge = factory.Panel(root, "RageGauge", UiPlacement::Fill(14.0f), style.TitleColour, "Circle");
    auto& gaugeImage = *gauge.GetComponent<engine::Image>();
    // The gauge fills around its centre and starts empty.
    gaugeImage.Fill = engine::FillMethod::Radial360;
    gaugeImage.FillAmount = 0.0f;
    factory.Label(root, "RageLabel", "RAGE", UiPlacement::Fill(), style.BodyFontSize, style.TextColour);
    // Centred 30 units in from the top right corner, so the 80 unit badge reaches 10 units past
    // both edges.
    engine::Entity& badge = factory.Panel(
        root, "RageAdIcon", UiPlacement{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-30.0f, -30.0f}, {80.0f, 80.0f}},
        style.ButtonColour, "Circle");
    engine::Entity& video = factory.Panel(badge, "RageAdVideoIcon", UiPlacement::Fill(16.0f), style.TextColour, "Icons/Video");
    engine::Entity& finger = factory.Panel(root, "RageTutorFinger",
                                           UiPlacement{{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 20.0f}, {120.0f, 120.0f}},
                                           style.TextColour, "Icons/Hand");
    // These overlap the background or stand out around it and would otherwise take presses meant
    // for the button.
    for (engine::Entity* part : {&glow, &gauge, &badge, &video, &finger}) part->GetComponent<engine::Image>()->RaycastTarget = false;
    // The background takes the presses.
    auto& button = background.AddComponent<engine::Button>();

    RageModeButton::Parts parts;
    parts.Button = &button;
    parts.FillBar = &gaugeImage;
    parts.Background = background.GetComponent<engine::Image>();
    parts.Highlite = glow.GetComponent<engine::Image>();
    parts.AdIcon = &badge;
    parts.TutorFinger = &finger;
    rage.SetParts(parts);
    // The button starts at rest: the glow keeps its colour and loses only its alpha, while the
    // finger is switched off as an entity.
    parts.Highlite->Colour.a = 0.0f;
    finger.SetActive(false);

    // The controller gets an entity of its own instead of sitting on the button, so hiding the
    // button does not switch it off. With the built-in defaults 5 kills fill the gauge and the
    // mode lasts 5 seconds.
    auto& controller = scene.CreateEntity("RageMode").AddComponent<RageModeController>();
    controller.KillsCountToFill = tuning.KillsCountToFill;
    controller.BoostFactor = tuning.DamageBoost;
    controller.SetDuration(tuning.Duration);
}

void FeedbackUiBuilder::BuildCurrencyBar(UiFactory& factory) {
    ConstantScreen* bar = factory.GetScene().FindFirstOfType<ConstantScreen>(true);
    // A null strip covers both a missing screen and a missing "CurrencyBar"; past the check below,
    // bar is known to be valid too.
    engine::Entity* strip = bar ? FindBelow(bar->GetEntity(), "CurrencyBar") : nullptr;
    if (!strip) {
        engine::Log::Warning("the currency bar has no strip for the key counter");
        return;
    }
    const UiStyle& style = factory.Style();
    const FeedbackSettings::Currency& tuning = FeedbackSettings::Default().CurrencyAnimation;
    const glm::vec4 keyColour = style.TitleColour;

    // The key counter hangs under the coin counter: the target of flying keys and three slots.
    engine::Entity& keys = factory.Panel(
        *strip, "KeyCounter", UiPlacement{{0, 0}, {0, 0}, {0, 1}, {0, -12.0f}, {340.0f, 100.0f}}, style.PanelColour);
    // The fade sits on the counter's root, above the icon and the slots, and is handed over with
    // the collect parts.
    UIFade& keyFade = factory.AddFade(keys);
    engine::Entity& keyIcon =
        factory.Panel(keys, "KeyCounterIcon", UiPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14.0f, 0}, {72.0f, 72.0f}},
                      keyColour, "Icons/Key");
    ConstantScreen::CollectParts parts;
    // Slots start at 110, 186 and 262. Each is 64 wide, which leaves gaps of 12, and the last ends
    // at 326, 14 short of the 340 wide panel, matching the icon's margin on the left.
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and the array from 0, so "KeySlot1" is KeySlots[0].
        const std::string name = "KeySlot" + std::to_string(i + 1);
        engine::Entity& socket = factory.Panel(
            keys, name + "Socket",
            UiPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110.0f + 76.0f * static_cast<float>(i), 0}, {64.0f, 64.0f}},
            style.PanelColour * glm::vec4(1.6f, 1.6f, 1.6f, 1.0f), "Circle");
        // Only the key picture is handed over as the slot; its socket stays behind as the empty
        // place.
        engine::Entity& slot = factory.Panel(socket, name, UiPlacement::Fill(8.0f), keyColour, "Icons/Key");
        parts.KeySlots[static_cast<size_t>(i)] = &slot;
    }
    for (engine::Entity* part : {&keys, &keyIcon}) part->GetComponent<engine::Image>()->RaycastTarget = false;

    // Last under the bar's content, so the flying icons draw over the counters and fade with the bar.
    engine::Transform* barContent = bar->GetEntity().GetTransform().Find("Content");
    // A bar without a "Content" child gets the layer on its own entity.
    engine::Entity& content = barContent ? barContent->GetEntity() : bar->GetEntity();
    engine::Entity& flyLayer = factory.Rect(content, "CurrencyFlyLayer", UiPlacement::Fill());
    auto& layerRect = *flyLayer.GetComponent<engine::RectTransform>();
    auto& pools = flyLayer.AddComponent<engine::ObjectPool>();
    // The pools must be registered under CurrencyAnimator's own constants, as these are the names
    // it knows them by.
    pools.AddPool(CurrencyAnimator::kCoinIconsPool, FlyingIcon(layerRect, "FlyingCoin", "Icons/Coin", style.CoinColour, tuning.IconSize));
    pools.AddPool(CurrencyAnimator::kKeyIconsPool, FlyingIcon(layerRect, "FlyingKey", "Icons/Key", keyColour, tuning.IconSize));

    // The coin and block icons were built with the strip and are found by name, so either may be
    // null here.
    parts.CoinIcon = RectBelow(*strip, "CoinsCounterIcon");
    parts.BlockIcon = RectBelow(*strip, "BlocksCounterIcon");
    parts.KeyIcon = keyIcon.GetComponent<engine::RectTransform>();
    parts.KeyCounterUIFade = &keyFade;
    parts.FlyLayer = &layerRect;
    parts.IconPools = &pools;
    bar->SetCollectParts(parts);
    // One setting drives the pulse of both icons.
    bar->CoinIconCollectScale = tuning.CollectScale;
    bar->KeyIconCollectScale = tuning.CollectScale;
    bar->CollectAnimationDuration = tuning.CollectAnimationDuration;
    bar->KeyCounterShowSeconds = tuning.KeyCounterShowSeconds;
    bar->KeyCounterHoldSeconds = tuning.KeyCounterHoldSeconds;
    bar->KeySlotGrowSeconds = tuning.KeySlotGrowSeconds;
}

// A missing screen ends this step silently, while a missing label is logged by WrapLabel and costs
// only its own text.
void FeedbackUiBuilder::BuildFightTexts(UiFactory& factory) {
    engine::Scene& scene = factory.GetScene();
    GameplayScreen* hud = scene.FindFirstOfType<GameplayScreen>(true);
    if (!hud) return;
    const FeedbackSettings& settings = FeedbackSettings::Default();
    if (auto* combo = WrapLabel<ComboText>(scene, hud->ComboText(), "ComboFeedback")) {
        combo->ComboTerm = settings.ComboText.Term;
        combo->DelayToReset = settings.ComboText.DelayToReset;
        combo->AppearSeconds = settings.ComboText.AppearSeconds;
    }
    if (auto* praise = WrapLabel<SlowMoText>(scene, hud->PraiseText(), "PraiseFeedback")) {
        // Replaces the component's built-in words; with an empty list the praise label keeps the
        // text it already has.
        praise->Praises = settings.PraiseText.Terms;
        praise->AppearSeconds = settings.PraiseText.AppearSeconds;
        praise->ShowSeconds = settings.PraiseText.ShowSeconds;
    }
}

}  // namespace game
