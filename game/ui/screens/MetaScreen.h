#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiPointerEvent.h"
#include "game/progression/meta/MetaManager.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyAnimator;
class GameSaveManager;
class LoadingCanvas;
class MetaBuildingButton;
class MetaCameraController;
class MetaRoom;
class MetaRoomFurniture;
class PlayAreaInput;
class UIFacade;
class UIFade;
class UIScale;

// The meta house on screen. Over the whole house it shows the income per minute, the income
// waiting to be claimed (once, or doubled by a rewarded video) and the way back to the menu; a
// finger points at the first room while nothing yields coins yet. A tap on a room that is open
// zooms into it; a tap on a piece there shows its buy buttons. Leaving goes back behind the
// loading overlay: the house and its light go, the level's light comes back and the main menu opens.
class MetaScreen : public BaseMenuScreen {
public:
    // Real seconds of the room fade and the tutorial finger's bob.
    static constexpr float kFingerBobSeconds = 0.6f;
    // How far a tap's ray reaches into the house, world units.
    static constexpr float kTapReach = 200.0f;

    struct Parts {
        UIFade* Background = nullptr;
        UIScale* IncomePanelUIScale = nullptr;
        engine::Text* IncomePerMinuteText = nullptr;
        MetaBuildingButton* BaseBuildingButton = nullptr;
        MetaBuildingButton* PremiumBuildingButton = nullptr;
        UIScale* ClaimButtonUIScale = nullptr;
        engine::Text* AccumulatedIncomeText = nullptr;
        engine::Image* AccumulatedIncomeIcon = nullptr;
        UIScale* ClaimButtonUIScaleAD = nullptr;
        engine::Text* AccumulatedIncomeTextAD = nullptr;
        engine::Image* AccumulatedIncomeIconAD = nullptr;
        UIScale* CloseMetaButtonUIScale = nullptr;
        UIScale* CloseRoomButtonUIScale = nullptr;
        engine::Entity* TutorFinger = nullptr;
    };
    void SetParts(const Parts& parts);

    void Construct(CurrencyAnimator& currencyAnimator, MetaManager& metaManager, UIFacade& uiFacade,
                   LoadingCanvas& loadingCanvas, GameSaveManager& gameSaveManager);
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

    void Open() override;
    using BaseMenuScreen::Close;
    void Close() override;

    void ClaimAccumulatedIncome();
    void ClaimAccumulatedIncomeRewardCall();
    void CloseRoom();
    // A building button was pressed.
    void TryBuild(MetaBuildingButtonType type);

    // The taps on the house, as the play area hands them over while the screen is open.
    void OnPointer(const engine::UiPointerEvent& event);
    // The room or piece whose tap target is at the pixel, if any.
    MetaRoom* RoomAt(const glm::vec2& pixel) const;
    MetaRoomFurniture* FurnitureAt(const glm::vec2& pixel) const;
    // Where a room or a piece is on screen, in window pixels (for the bot and tests).
    std::optional<glm::vec2> ScreenPointOf(const glm::vec3& world) const;

    bool IsClaimButtonActive() const { return _isClaimButtonActive; }
    bool IsTutorFingerShown() const;
    static long long RoundedIncome(double income);

private:
    void UpdateClaimTexts();
    void ShowClaimButtons();
    void HideClaimButtons();
    void SelectRoom(MetaRoom& room);
    void SelectFurniture(MetaRoomFurniture& piece);
    void ShowBuyButtons(MetaRoomFurniture& piece);
    void HideBuyButtons();
    void RefreshBuyButtons();
    void OnBuildingChanged();
    void ClaimAccumulatedIncomeRewardComplete();
    void PayIncome(double amount, UIScale* from);
    void PlaceTutorFinger();
    MetaCameraController* CameraControl() const;
    PlayAreaInput* PlayArea() const;
    engine::Sequence LeaveRoomSequence();

    CurrencyAnimator* _currencyAnimator = nullptr;
    MetaManager* _metaManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;

    engine::Ref<UIFade> _background;
    engine::Ref<UIScale> _incomePanelUIScale;
    engine::Ref<engine::Text> _incomePerMinuteText;
    engine::Ref<MetaBuildingButton> _baseBuildingButton;
    engine::Ref<MetaBuildingButton> _premiumBuildingButton;
    engine::Ref<UIScale> _claimButtonUIScale;
    engine::Ref<engine::Text> _accumulatedIncomeText;
    engine::Ref<engine::Image> _accumulatedIncomeIcon;
    engine::Ref<UIScale> _claimButtonUIScaleAD;
    engine::Ref<engine::Text> _accumulatedIncomeTextAD;
    engine::Ref<engine::Image> _accumulatedIncomeIconAD;
    engine::Ref<UIScale> _closeMetaButtonUIScale;
    engine::Ref<UIScale> _closeRoomButtonUIScale;
    engine::Ref<engine::Entity> _tutorFinger;
    bool _isClaimButtonActive = false;

    // What the finger went down on, until it comes up.
    engine::Ref<MetaRoom> _metaRoom;
    engine::Ref<MetaRoomFurniture> _metaRoomFurniture;
    std::optional<int> _pressedPointer;
    glm::vec2 _fingerHome{0.0f};
};

}  // namespace game
