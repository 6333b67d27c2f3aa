/*
 * Runs the meta house: tapping rooms and furniture, buying looks and claiming the income that has
 * built up. Open captures the play area's pointer events, and OnPointer turns them into a room
 * selection, or a furniture selection once a room is selected. The manager holds the selection and
 * the income; this screen moves the camera and the buttons to match, and redraws when the manager
 * reports a changed building. Claims go through PayIncome, which credits the coins and empties the
 * store. Close runs as a sequence, so that the house is swapped for the main menu behind the
 * loading canvas.
 */
#include "game/ui/screens/MetaScreen.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/meta/MetaCameraController.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/meta/MetaRoom.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/progression/meta/MetaRoomFurnitureSelectButton.h"
#include "game/progression/rewards/RewardedOffer.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/ui/PlayAreaInput.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/MetaBuildingButton.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

// The finger's bob on screen, window pixels.
constexpr float kFingerBobPixels = 14.0f;

// Calls a method on a part if the part is there, and otherwise does nothing. T is deduced from
// both arguments, so the method has to be declared in the part's own class, not inherited.
template <typename T>
void With(const engine::Ref<T>& part, void (T::*operation)()) {
    if (T* found = part.Get()) (found->*operation)();
}

}  // namespace

void MetaScreen::SetParts(const Parts& parts) {
    _background = parts.Background;
    _incomePanelUIScale = parts.IncomePanelUIScale;
    _incomePerMinuteText = parts.IncomePerMinuteText;
    _baseBuildingButton = parts.BaseBuildingButton;
    _premiumBuildingButton = parts.PremiumBuildingButton;
    _claimButtonUIScale = parts.ClaimButtonUIScale;
    _accumulatedIncomeText = parts.AccumulatedIncomeText;
    _accumulatedIncomeIcon = parts.AccumulatedIncomeIcon;
    _claimButtonUIScaleAD = parts.ClaimButtonUIScaleAD;
    _accumulatedIncomeTextAD = parts.AccumulatedIncomeTextAD;
    _accumulatedIncomeIconAD = parts.AccumulatedIncomeIconAD;
    _closeMetaButtonUIScale = parts.CloseMetaButtonUIScale;
    _closeRoomButtonUIScale = parts.CloseRoomButtonUIScale;
    _tutorFinger = parts.TutorFinger;
}

void MetaScreen::Construct(CurrencyAnimator& currencyAnimator, MetaManager& metaManager, UIFacade& uiFacade,
                           LoadingCanvas& loadingCanvas, GameSaveManager& gameSaveManager) {
    _gameSaveManager = &gameSaveManager;
    _currencyAnimator = &currencyAnimator;
    _metaManager = &metaManager;
    _uiFacade = &uiFacade;
    _loadingCanvas = &loadingCanvas;
}

void MetaScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    // The manager keeps this callback, so it holds a Ref and does nothing once the screen is gone.
    engine::Ref<MetaScreen> self(*this);
    _metaManager->SetOnBuildingChanged([self] {
        if (MetaScreen* screen = self.Get()) screen->OnBuildingChanged();
    });
}

MetaCameraController* MetaScreen::CameraControl() const {
    return _metaManager->GetComponent<MetaCameraController>();
}

PlayAreaInput* MetaScreen::PlayArea() const { return GetScene().FindFirstOfType<PlayAreaInput>(true); }

// Rounds to the nearest whole number, with halves going to the even one by default: 2.5 gives 2
// and 3.5 gives 4. It is used for the texts only; PayIncome credits the unrounded amount.
long long MetaScreen::RoundedIncome(double income) { return std::llrint(income); }

bool MetaScreen::IsTutorFingerShown() const {
    const engine::Entity* finger = _tutorFinger.Get();
    return finger && finger->ActiveSelf();
}

void MetaScreen::Open() {
    BaseMenuScreen::Open();
    _metaManager->ShowHouse(true);
    if (MetaCameraController* camera = CameraControl()) camera->ResetView();
    engine::Ref<MetaScreen> self(*this);
    if (PlayAreaInput* playArea = PlayArea()) {
        playArea->Capture([self](const engine::UiPointerEvent& event) {
            if (MetaScreen* screen = self.Get()) screen->OnPointer(event);
        });
    }
    if (engine::Text* text = _incomePerMinuteText.Get()) text->Value = fmt::format("{}", RoundedIncome(_metaManager->IncomePerMinute()));
    // The finger points the way only while nothing earns income yet.
    if (engine::Entity* finger = _tutorFinger.Get()) finger->SetActive(_metaManager->IncomePerMinute() == 0.0f);
    With(_incomePanelUIScale, &UIScale::Play);
    With(_closeMetaButtonUIScale, &UIScale::Play);
    With(_closeRoomButtonUIScale, &UIScale::ResetToDefault);
    With(_background, &UIFade::ResetFrom);
    HideBuyButtons();
    // ShowClaimButtons returns early while this flag is set, so it is cleared first. The scales go
    // back to their start look so that both buttons pop in again on each opening.
    _isClaimButtonActive = false;
    With(_claimButtonUIScale, &UIScale::ResetToDefault);
    With(_claimButtonUIScaleAD, &UIScale::ResetToDefault);
    ShowClaimButtons();
    UpdateClaimTexts();
}

void MetaScreen::OnFrame() {
    // Read again every frame, so the texts follow the income as it changes and drop to 0 after a
    // claim.
    UpdateClaimTexts();
    if (IsTutorFingerShown()) PlaceTutorFinger();
}

void MetaScreen::OnDisabled() {
    // Covers a screen switched off without LeaveRoomSequence, which would otherwise keep the play
    // area's events. The press is forgotten too, so a later release cannot complete it.
    if (PlayAreaInput* playArea = PlayArea()) playArea->ReleaseCapture();
    _pressedPointer.reset();
}

void MetaScreen::UpdateClaimTexts() {
    const long long claim = RoundedIncome(_metaManager->AccumulatedIncome());
    if (engine::Text* text = _accumulatedIncomeText.Get()) text->Value = fmt::format("{}", claim);
    // Doubled after rounding, so the two buttons always agree: 10.4 shows as 10 and 20.
    if (engine::Text* text = _accumulatedIncomeTextAD.Get()) text->Value = fmt::format("{}", 2 * claim);
}

void MetaScreen::ShowClaimButtons() {
    if (_isClaimButtonActive) return;
    // With nothing stored and nothing earning there is nothing to claim now or soon. Either one is
    // enough to show the buttons.
    if (_metaManager->AccumulatedIncome() <= 0.0f && _metaManager->IncomePerMinute() <= 0.0f) return;
    _isClaimButtonActive = true;
    With(_claimButtonUIScale, &UIScale::Play);
    With(_claimButtonUIScaleAD, &UIScale::Play);
}

void MetaScreen::HideClaimButtons() {
    if (!_isClaimButtonActive) return;
    _isClaimButtonActive = false;
    With(_claimButtonUIScale, &UIScale::Hide);
    With(_claimButtonUIScaleAD, &UIScale::Hide);
}

void MetaScreen::PlaceTutorFinger() {
    engine::Entity* finger = _tutorFinger.Get();
    const MetaRoom* first = _metaManager->RoomById(0);
    auto* rect = finger ? finger->GetComponent<engine::RectTransform>() : nullptr;
    // The finger keeps its last place when the first room is missing or its rect has no layout
    // yet.
    if (!first || !rect || !rect->HasLayout()) return;
    const std::optional<glm::vec2> point = ScreenPointOf(first->CameraTargetPosition());
    if (!point) return;
    // A sine over real time: one full swing every kFingerBobSeconds, up to 14 pixels to either
    // side of the room's point.
    const auto bob = static_cast<float>(std::sin(GetTime().RealTime() * 2.0 * M_PI / kFingerBobSeconds));
    rect->SetPivotInWindow(*point + glm::vec2(0.0f, kFingerBobPixels * bob));
}

std::optional<glm::vec2> MetaScreen::ScreenPointOf(const glm::vec3& world) const {
    const MetaCameraController* camera = CameraControl();
    return camera ? camera->WorldToScreenPoint(world) : std::nullopt;
}

namespace {

// Casts a ray from the camera through the pixel and returns the entity of the collider it hits.
// Only the default and selected-room layers take part. The callers look for their component on
// that very entity, so it must sit beside the collider.
engine::Entity* HitAt(const engine::World& world, const MetaCameraController* camera, const glm::vec2& pixel) {
    GameSystems* systems = GameSystems::Of(world);
    if (!camera || !systems) return nullptr;
    const std::optional<engine::Ray> ray = camera->ScreenPointToRay(pixel);
    if (!ray) return nullptr;
    const uint32_t mask = engine::LayerBit(PhysicsLayers::Default) | engine::LayerBit(PhysicsLayers::MetaSelectedRoom);
    const std::optional<engine::RaycastHit> hit =
        systems->Physics().Raycast(ray->Origin, ray->Direction, MetaScreen::kTapReach, mask, true);
    return hit && hit->HitCollider ? &hit->HitCollider->GetEntity() : nullptr;
}

}  // namespace

MetaRoom* MetaScreen::RoomAt(const glm::vec2& pixel) const {
    engine::Entity* hit = HitAt(GetWorld(), CameraControl(), pixel);
    return hit ? hit->GetComponent<MetaRoom>() : nullptr;
}

MetaRoomFurniture* MetaScreen::FurnitureAt(const glm::vec2& pixel) const {
    engine::Entity* hit = HitAt(GetWorld(), CameraControl(), pixel);
    // A piece is tapped through its select button, which leads back to the furniture.
    const auto* button = hit ? hit->GetComponent<MetaRoomFurnitureSelectButton>() : nullptr;
    return button ? button->Furniture() : nullptr;
}

// A tap counts when the same pointer goes down and up on the same target; what happens in between
// is not checked. A second pointer going down takes over the press, and the first one's release is
// then ignored.
void MetaScreen::OnPointer(const engine::UiPointerEvent& event) {
    if (!Opened()) return;
    const bool roomSelected = _metaManager->SelectedMetaRoom() != nullptr;
    if (event.phase == engine::UiPointerEvent::Phase::Down) {
        _pressedPointer = event.id;
        // Only the kind that can be tapped now is remembered, and the other is null. If a room is
        // selected or closed between press and release, the release finds no match and does
        // nothing.
        _metaRoom = roomSelected ? nullptr : RoomAt(event.position);
        _metaRoomFurniture = roomSelected ? FurnitureAt(event.position) : nullptr;
        return;
    }
    // An empty _pressedPointer equals no id, so a release without a press stops here.
    if (event.phase != engine::UiPointerEvent::Phase::Up || event.id != _pressedPointer) return;
    _pressedPointer.reset();
    if (!roomSelected) {
        MetaRoom* room = RoomAt(event.position);
        if (room && room == _metaRoom.Get() && _metaManager->CanSelectRoom(*room)) SelectRoom(*room);
    } else {
        MetaRoomFurniture* piece = FurnitureAt(event.position);
        if (piece && piece == _metaRoomFurniture.Get()) SelectFurniture(*piece);
    }
    _metaRoom = nullptr;
    _metaRoomFurniture = nullptr;
}

// Swaps the house controls for the room's: the claim buttons and the button that leaves the house
// go, and the one that closes the room comes. CloseRoom undoes this, except for the finger, which
// is set again by Open.
void MetaScreen::SelectRoom(MetaRoom& room) {
    _metaManager->SelectMetaRoom(room);
    if (engine::Entity* finger = _tutorFinger.Get()) finger->SetActive(false);
    With(_closeMetaButtonUIScale, &UIScale::Hide);
    HideClaimButtons();
    if (MetaCameraController* camera = CameraControl()) camera->ZoomToRoom(room.CameraTargetPosition());
    With(_background, &UIFade::Play);
    With(_closeRoomButtonUIScale, &UIScale::Play);
}

void MetaScreen::CloseRoom() {
    _metaManager->DeselectMetaRoom();
    if (MetaCameraController* camera = CameraControl()) camera->ZoomOut();
    With(_background, &UIFade::Hide);
    With(_closeRoomButtonUIScale, &UIScale::Hide);
    HideBuyButtons();
    _metaManager->DeselectMetaRoomFurniture();
    // Checks the income again, so the first piece built in this room can bring up claim buttons
    // that Open left hidden.
    ShowClaimButtons();
    With(_closeMetaButtonUIScale, &UIScale::Play);
}

void MetaScreen::SelectFurniture(MetaRoomFurniture& piece) {
    const MetaRoom* selected = _metaManager->SelectedMetaRoom();
    MetaRoomFurniture* previous = _metaManager->SelectedMetaRoomFurniture();
    // Takes only pieces of the selected room, and a second tap on the selected piece changes
    // nothing.
    if (!selected || piece.Room() != selected || previous == &piece) return;
    piece.BounceSelectIcon();
    // MetaBuildingButton::Show skips a button that counts as shown, so the old piece's buttons are
    // hidden before the new piece's are asked for.
    if (previous) HideBuyButtons();
    _metaManager->SelectMetaRoomFurniture(piece);
    ShowBuyButtons(piece);
}

// The buttons follow what was bought: nothing yet shows both, the base look leaves only the
// premium one, and the premium look hides both whether or not the base was bought. A piece without
// settings leaves the buttons as they are.
void MetaScreen::ShowBuyButtons(MetaRoomFurniture& piece) {
    const MetaConfig::BuildingSettings* settings = _metaManager->GetMetaConfig().GetBuildingSettingsByID(piece.Id());
    if (!settings) return;
    // Filled before the checks below, so a button that hides after its purchase already carries
    // the bought mark.
    for (const auto& button : {_baseBuildingButton, _premiumBuildingButton}) {
        if (MetaBuildingButton* found = button.Get()) found->UpdateUI(*settings, piece);
    }
    if (piece.IsPremiumFurnitureBuying()) {
        HideBuyButtons();
        return;
    }
    With(_premiumBuildingButton, &MetaBuildingButton::Show);
    if (piece.IsBaseFurnitureBuying()) {
        With(_baseBuildingButton, &MetaBuildingButton::Hide);
    } else {
        With(_baseBuildingButton, &MetaBuildingButton::Show);
    }
}

void MetaScreen::HideBuyButtons() {
    With(_baseBuildingButton, &MetaBuildingButton::Hide);
    With(_premiumBuildingButton, &MetaBuildingButton::Hide);
}

// Nothing is redrawn here; that happens when the manager calls OnBuildingChanged.
void MetaScreen::TryBuild(MetaBuildingButtonType type) { _metaManager->TrySetMetaBuilding(type); }

void MetaScreen::OnBuildingChanged() {
    if (engine::Text* text = _incomePerMinuteText.Get()) text->Value = fmt::format("{}", RoundedIncome(_metaManager->IncomePerMinute()));
    if (MetaRoomFurniture* piece = _metaManager->SelectedMetaRoomFurniture()) ShowBuyButtons(*piece);
}

// The amount is passed by value, so emptying the store afterwards does not change what is paid or
// animated. An amount below 1, such as 0.6, is still credited but flies no coins. The coins start
// from the pressed button, which needs a layout to have a place.
void MetaScreen::PayIncome(double amount, UIScale* from) {
    _gameSaveManager->AddCurrency(CurrencyType::Soft, amount);
    _metaManager->SetAccumulatedIncome(0.0f);
    if (!from || amount < 1.0) return;
    if (auto* rect = from->GetEntity().GetComponent<engine::RectTransform>(); rect && rect->HasLayout()) {
        _currencyAnimator->AnimateCollected(rect->PivotInWindow(), amount, CurrencyType::Soft);
    }
}

void MetaScreen::ClaimAccumulatedIncome() {
    AnalyticsEventSender::SendDesignEvent("WithdrawIncome", static_cast<float>(_gameSaveManager->OverallLevel() + 1));
    PayIncome(_metaManager->AccumulatedIncome(), _claimButtonUIScale.Get());
}

void MetaScreen::ClaimAccumulatedIncomeRewardCall() {
    // The reward can arrive after the screen is gone, so the callback checks the Ref first.
    engine::Ref<MetaScreen> self(*this);
    RewardedOffer::Call(RewardedPlacements::ClaimAccumulatedIncome, [self] {
        if (MetaScreen* screen = self.Get()) screen->ClaimAccumulatedIncomeRewardComplete();
    });
}

void MetaScreen::ClaimAccumulatedIncomeRewardComplete() {
    RewardedOffer::Report(RewardedPlacements::ClaimAccumulatedIncome);
    AnalyticsEventSender::SendDesignEvent("WithdrawIncomeX2", static_cast<float>(_gameSaveManager->OverallLevel() + 1));
    // The income is read when the reward arrives, not when the button was pressed: if 110 is
    // stored by then, 220 is paid.
    PayIncome(2.0 * _metaManager->AccumulatedIncome(), _claimButtonUIScaleAD.Get());
}

void MetaScreen::Close() {
    // On an inactive screen the sequence would raise the loading canvas and open the main menu for
    // nothing.
    if (GetEntity().ActiveSelf()) StartSequence(LeaveRoomSequence());
}

engine::Sequence MetaScreen::LeaveRoomSequence() {
    // Released first, so that no tap selects a room while the screen is leaving.
    if (PlayAreaInput* playArea = PlayArea()) playArea->ReleaseCapture();
    _metaManager->DeselectMetaRoom();
    _metaManager->DeselectMetaRoomFurniture();
    HideBuyButtons();
    With(_incomePanelUIScale, &UIScale::Hide);
    With(_closeMetaButtonUIScale, &UIScale::Hide);
    With(_closeRoomButtonUIScale, &UIScale::Hide);
    HideClaimButtons();
    _loadingCanvas->Show();
    // Waits until the canvas has finished showing, so the changes to the lighting, the house and
    // the camera happen behind it.
    co_await engine::Wait(_loadingCanvas->ShowDuration());
    // Names the base class because this class's own Close would start the sequence again.
    BaseMenuScreen::Close();
    _uiFacade->SetMetaLighting(false);
    _metaManager->ShowHouse(false);
    if (MetaCameraController* camera = CameraControl()) camera->ResetView();
    _loadingCanvas->Hide();
    _uiFacade->OpenMainMenuScreen();
}

}  // namespace game
