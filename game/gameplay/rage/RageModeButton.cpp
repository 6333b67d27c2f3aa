/*
 * Runs the rage gauge and its button. Fill moves the bar, and a bar that ends full calls Activate,
 * which makes the button pressable and, until rage has been used once, starts a slowed-down
 * lesson. A press goes through OnClick to EnableRageMode, which starts the controller's rage and
 * drains the bar over its duration; the end of that drain resets the button and stops the rage.
 * Once rage has been used, a press on a gauge that is not full offers a rewarded placement
 * instead, whose completion leads to the same EnableRageMode.
 */
#include "game/gameplay/rage/RageModeButton.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/rage/RageModeController.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/TutorialCanvas.h"

#include <cmath>

namespace game {

namespace {

constexpr float kActivateSeconds = 0.15f;
constexpr float kReadyPulseScale = 1.08f;
constexpr float kReadyPulseSeconds = 0.45f;
constexpr RewardedPlacement kRageModeOffer{RageModeButton::kRewardPlacement, RageModeButton::kRewardLabel};

}  // namespace

// Every call adds another click listener to the button it is given, so one press would run OnClick
// twice after two calls with the same button.
void RageModeButton::SetParts(const Parts& parts) {
    _button = parts.Button;
    _fillBar = parts.FillBar;
    _background = parts.Background;
    _highlite = parts.Highlite;
    _adIcon = parts.AdIcon;
    _tutorFinger = parts.TutorFinger;
    if (engine::Button* button = _button.Get()) {
        // The listener belongs to the button and may outlive this component, so it holds a Ref and
        // tests it before use.
        engine::Ref<RageModeButton> self(this);
        button->OnClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void RageModeButton::Construct(GameStateManager& gameStateManager, CameraController& cameraController,
                               UIFacade& uiFacade) {
    // Only addresses are kept, so the three objects must outlive this component.
    _gameStateManager = &gameStateManager;
    _cameraController = &cameraController;
    _uiFacade = &uiFacade;
}

void RageModeButton::OnCreated() {
    EventManager::Subscribe(EventName::LevelStart, this, &RageModeButton::OnLevelStart);
    EventManager::Subscribe(EventName::LevelComplete, this, &RageModeButton::OnLevelEnd);
    EventManager::Subscribe(EventName::LevelFail, this, &RageModeButton::OnLevelEnd);
}

// The subscriptions hold a raw this, so each one made in OnCreated is removed here with the same
// event and method.
void RageModeButton::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelStart, this, &RageModeButton::OnLevelStart);
    EventManager::Unsubscribe(EventName::LevelComplete, this, &RageModeButton::OnLevelEnd);
    EventManager::Unsubscribe(EventName::LevelFail, this, &RageModeButton::OnLevelEnd);
    // The time scale belongs to the world and would stay slowed after the button is gone.
    if (_isTutorActive) SetTutorTime(false);
}

void RageModeButton::OnFrame() {
    // The head-shot slow motion ends on its own clock and would give the lesson full speed back.
    if (_isTutorActive && GetWorld().GetTime().TimeScale() != kTutorTimeScale) SetTutorTime(true);
}

void RageModeButton::OnLevelStart() {
    // Covers a gauge that was already full when the level began, for which no Fill would call
    // Activate.
    if (IsFull() && !IsRageModeUsed()) ActivateTutor();
}

void RageModeButton::OnLevelEnd() {
    // A lesson the level's end cut short gives the game its speed back; the gauge stays full, so
    // the next level's start teaches it again.
    if (_isTutorActive) DeactivateTutor();
}

bool RageModeButton::IsRageModeUsed() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    // Without GameSystems the answer is false, as if rage had never been used.
    return systems && systems->Prefs().GetInt(kIsRageModeUsedKey, 0) == 1;
}

void RageModeButton::SetRageModeUsed() {
    if (GameSystems* systems = GameSystems::Of(GetWorld())) systems->Prefs().SetInt(kIsRageModeUsedKey, 1);
}

bool RageModeButton::IsFull() const { return std::abs(FillAmount() - 1.0f) < kFullTolerance; }

float RageModeButton::FillAmount() const {
    const engine::Image* bar = _fillBar.Get();
    return bar ? bar->FillAmount : 0.0f;
}

bool RageModeButton::IsPressable() const {
    const engine::Button* button = _button.Get();
    return button && button->Interactable;
}

bool RageModeButton::IsAdIconShown() const {
    const engine::Entity* badge = _adIcon.Get();
    return badge && badge->ActiveSelf();
}

// Despite its name, percents goes straight to the bar's fill amount, where 1 is full: half a gauge
// is 0.5, not 50.
void RageModeButton::Fill(float percents) {
    engine::Image* bar = _fillBar.Get();
    if (!bar) return;
    // An earlier fill still running would write to the same bar, so it is stopped first.
    _fill.Kill();
    engine::Ref<RageModeButton> self(this);
    _fill = engine::UiTweens::DoFillAmount(*bar, percents, FillDuration).OnComplete([self] {
        // Fullness is tested when the tween ends, so a fill to 0.5 finishes without activating
        // anything.
        if (self && self->IsFull()) self->Activate();
    });
}

void RageModeButton::Activate() {
    if (engine::Image* background = _background.Get()) {
        engine::UiTweens::DoColour(*background, ActiveColor, kActivateSeconds);
    }
    if (engine::Image* glow = _highlite.Get()) engine::UiTweens::DoFade(*glow, 1.0f, kActivateSeconds);
    // Brings the scale back to 1 before a new pulse starts, so a second activation does not begin
    // from a half-grown button. The pulse then swings between 1 and 1.08 until StopReadyAnimation
    // kills it.
    StopReadyAnimation();
    _activeAnimation = engine::Tweens::DoScale(GetTransform(), kReadyPulseScale, kReadyPulseSeconds)
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetUpdate(true);
    if (engine::Button* button = _button.Get()) button->Interactable = true;
    if (engine::Entity* badge = _adIcon.Get()) badge->SetActive(false);
    // Outside Gameplay the lesson is put off: OnLevelStart begins it if the gauge is still full
    // and rage still unused.
    if (!IsRageModeUsed() && _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay) {
        ActivateTutor();
    }
}

void RageModeButton::ActivateTutor() {
    // A head-shot's slow motion may be running: the lesson's own time scale takes over, and OnFrame
    // keeps it when the head-shot's ends.
    _isTutorActive = true;
    SetTutorTime(true);
    if (engine::Entity* finger = _tutorFinger.Get()) finger->SetActive(true);
    if (TutorialCanvas* tutorial = _uiFacade ? _uiFacade->GetTutorialCanvas() : nullptr) tutorial->Show(kTutorHint);
}

void RageModeButton::DeactivateTutor() {
    _isTutorActive = false;
    SetTutorTime(false);
    if (engine::Entity* finger = _tutorFinger.Get()) finger->SetActive(false);
    if (TutorialCanvas* tutorial = _uiFacade ? _uiFacade->GetTutorialCanvas() : nullptr) tutorial->Hide();
}

// The physics step shrinks with the time scale, so the number of steps per real second stays the
// same. For instance, a scale of 0.1 turns a step of 0.02 into 0.002, and both give 50 steps a
// second.
void RageModeButton::SetTutorTime(bool slowed) {
    engine::Time& time = GetWorld().GetTime();
    time.SetTimeScale(slowed ? kTutorTimeScale : 1.0f);
    time.SetFixedDeltaTime(slowed ? kTutorTimeScale * kPhysicsStepSeconds : kPhysicsStepSeconds);
}

void RageModeButton::OnClick() {
    // This must come before EnableRageMode, which marks rage as used; tested afterwards, the
    // condition would be false and the lesson would keep the game slowed.
    if (!IsRageModeUsed()) DeactivateTutor();
    if (IsFull()) {
        EnableRageMode();
    } else if (IsRageModeUsed()) {
        RageModeReward();
    }
}

void RageModeButton::EnableRageMode() {
    // Stored before the event is raised, so a handler that asks IsRageModeUsed already gets true.
    if (!IsRageModeUsed()) SetRageModeUsed();
    EventManager::Raise(EventName::RageModeUsed);
    RageModeController* controller = Controller.Get();
    if (controller) controller->EnableRageMode();
    if (engine::Button* button = _button.Get()) button->Interactable = false;
    StopReadyAnimation();
    // A fill still running would fight the drain over the bar.
    _fill.Kill();
    engine::Image* bar = _fillBar.Get();
    // After a reward the bar may be empty, so it is set to full for the drain to start from the
    // top.
    if (bar) bar->FillAmount = 1.0f;

    // Without a controller the duration is 0, so the drain has no length.
    const float duration = controller ? controller->Duration() : 0.0f;
    _rage.Kill();
    _rage = engine::Tweens::NewSequence();
    // The glow and the bar are joined, so they fade and drain side by side over the same duration.
    if (engine::Image* glow = _highlite.Get()) _rage.Join(engine::UiTweens::DoFade(*glow, 0.0f, duration));
    if (bar) _rage.Join(engine::UiTweens::DoFillAmount(*bar, 0.0f, duration));
    engine::Ref<RageModeButton> self(this);
    _rage.OnComplete([self] {
        if (!self) return;
        self->Reset();
        if (RageModeController* rage = self->Controller.Get()) rage->DisableRageMode();
    });
}

void RageModeButton::RageModeReward() {
    engine::Ref<RageModeButton> self(this);
    RewardedOffer::Call(kRageModeOffer, [self] {
        if (self) self->RageModeRewardComplete();
    });
}

void RageModeButton::RageModeRewardComplete() {
    RewardedOffer::Report(kRageModeOffer);
    // The colours are set at once rather than tweened, because EnableRageMode starts fading the
    // glow straight away and needs it at full alpha.
    if (engine::Image* background = _background.Get()) background->Colour = ActiveColor;
    if (engine::Image* glow = _highlite.Get()) glow->Colour = glm::vec4(glm::vec3(ActiveColor), 1.0f);
    if (engine::Entity* badge = _adIcon.Get()) badge->SetActive(false);
    EnableRageMode();
}

void RageModeButton::StopReadyAnimation() {
    _activeAnimation.Kill();
    // Killing the pulse leaves the button at whatever size it had reached, so the scale is
    // restored by hand.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

// Returns the button to an empty gauge. Tweens are killed before the values they drive are
// written, or they would overwrite them.
void RageModeButton::Reset() {
    _fill.Kill();
    _rage.Kill();
    if (engine::Image* bar = _fillBar.Get()) bar->FillAmount = 0.0f;
    StopReadyAnimation();
    if (engine::Image* glow = _highlite.Get()) {
        // A glow still fading in would write over the reset.
        engine::Tweens::KillAll(*glow);
        glow->Colour.a = 0.0f;
    }
    if (engine::Image* background = _background.Get()) {
        engine::Tweens::KillAll(*background);
        background->Colour = IdleColor;
    }
    if (engine::Entity* finger = _tutorFinger.Get()) finger->SetActive(false);
    const bool used = IsRageModeUsed();
    // After the first use an empty button stays pressable and shows the badge, since a press then
    // leads to RageModeReward. Before it, the button stays disabled until Activate.
    if (engine::Button* button = _button.Get()) button->Interactable = used;
    if (engine::Entity* badge = _adIcon.Get()) badge->SetActive(used);
}

}  // namespace game
