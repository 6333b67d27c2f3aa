/*
 * Plays the furniture building screen by tapping rooms and pieces and pressing buttons. WantsVisit
 * says whether to go in, VisitStarted then marks the level and clears the visit's flags, and Step
 * is called repeatedly, taking at most one action each time. With no room open it taps the room of
 * the cheapest affordable piece, claims income or leaves; inside a room it builds, selects the
 * next piece or closes the room.
 */
#include "game/bot/MetaPilot.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiQuery.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/meta/MetaRoom.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/progression/meta/MetaRoomFurnitureSelectButton.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/screens/MetaScreen.h"

namespace game {

namespace {

// A piece without settings costs 0, so it counts as affordable.
float PriceOf(const MetaManager& meta, const MetaRoomFurniture& piece) {
    const MetaConfig::BuildingSettings* settings = meta.GetMetaConfig().GetBuildingSettingsByID(piece.Id());
    return settings ? settings->PriceInBlocks : 0.0f;
}

// The middle of a piece's tap box, which a tap on its picture hits.
std::optional<glm::vec3> TapPointOf(const MetaRoomFurniture& piece) {
    for (const auto* button : piece.GetEntity().GetComponentsInChildren<MetaRoomFurnitureSelectButton>(true)) {
        if (const engine::Collider* box = button->TapCollider()) return box->WorldCenter();
    }
    return std::nullopt;
}

}  // namespace

// Returns null when nothing can be paid for; a null onlyIn searches every selectable room. The
// comparison is strict, so the first of equal prices wins: with 50 blocks and prices of 60, 40 and
// 40 the second piece is returned.
MetaRoomFurniture* MetaPilot::AffordablePiece(const MetaManager& meta, double blocks, const MetaRoom* onlyIn) {
    MetaRoomFurniture* cheapest = nullptr;
    for (const auto& room : meta.MetaRooms()) {
        if (!room || !meta.CanSelectRoom(*room) || (onlyIn && room.Get() != onlyIn)) continue;
        for (MetaRoomFurniture* piece : room->Furniture()) {
            if (piece->IsBuilt() || PriceOf(meta, *piece) > blocks) continue;
            if (!cheapest || PriceOf(meta, *piece) < PriceOf(meta, *cheapest)) cheapest = piece;
        }
    }
    return cheapest;
}

bool MetaPilot::WantsVisit(const MetaManager& meta, GameSaveManager& save) {
    // One visit per overall level, so blocks or income left over do not send the bot straight back
    // in.
    if (save.OverallLevel() == _visitedLevel) return false;
    return AffordablePiece(meta, save.GetCurrency(CurrencyType::Hard)) != nullptr ||
           meta.AccumulatedIncome() >= kIncomeWorthAVisit;
}

void MetaPilot::VisitStarted(int overallLevel) {
    _visitedLevel = overallLevel;
    _claimed = false;
    _gaveUpBuilding = false;
    _lastTap.clear();
    _sameTaps = 0;
}

bool MetaPilot::Tap(engine::UiSystem& ui, MetaScreen& screen, const glm::vec3& world, const std::string& what) {
    const std::optional<glm::vec2> pixel = screen.ScreenPointOf(world);
    if (!pixel) return false;
    // Counts taps in a row on the same name; another name starts again at 1, and a point with no
    // pixel has already returned uncounted. Going over the limit stops building until the next
    // VisitStarted, so the bot can still claim and leave.
    _sameTaps = what == _lastTap ? _sameTaps + 1 : 1;
    _lastTap = what;
    if (_sameTaps > kTapsBeforeGivingUp) {
        engine::Log::Warning("autoplay: tapping {} selects nothing; no more building this visit", what);
        _gaveUpBuilding = true;
        return false;
    }
    engine::UiQuery::Tap(ui, *pixel);
    return true;
}

std::optional<std::string> MetaPilot::Step(engine::UiSystem& ui, MetaScreen& screen, MetaManager& meta,
                                           GameSaveManager& save, double now) {
    if (now - _lastAction < kActionInterval) return std::nullopt;
    // As a player waits for the curtains to open: the way out shows once the screen takes taps.
    const char* wayOut = meta.SelectedMetaRoom() ? "MetaCloseRoomButton" : "MetaCloseButton";
    if (!ScreenQuery::FindPressableButton(ui, wayOut)) return std::nullopt;
    const double blocks = save.GetCurrency(CurrencyType::Hard);
    std::optional<std::string> done = meta.SelectedMetaRoom() ? BuildInRoom(ui, screen, meta, blocks)
                                                              : ChooseRoomOrLeave(ui, screen, meta, blocks);
    // Only an action that was carried out starts the interval; a step that did nothing is tried
    // again on the next call.
    if (done) _lastAction = now;
    return done;
}

std::optional<std::string> MetaPilot::BuildInRoom(engine::UiSystem& ui, MetaScreen& screen, MetaManager& meta,
                                                  double blocks) {
    MetaRoomFurniture* selected = meta.SelectedMetaRoomFurniture();
    // A selected piece that can be paid for is built first, even when another one is cheaper.
    if (!_gaveUpBuilding && selected && !selected->IsBuilt() && PriceOf(meta, *selected) <= blocks &&
        ScreenQuery::PressButton(ui, "BaseBuildingButton")) {
        return "BaseBuildingButton";
    }
    MetaRoomFurniture* next = _gaveUpBuilding ? nullptr : AffordablePiece(meta, blocks, meta.SelectedMetaRoom());
    // Tapping the piece already selected would gain nothing, so in that case, or when the tap
    // fails, the step goes on to close the room.
    if (next && next != selected) {
        const std::optional<glm::vec3> point = TapPointOf(*next);
        if (point && Tap(ui, screen, *point, next->GetEntity().Name())) return next->GetEntity().Name();
    }
    if (ScreenQuery::PressButton(ui, "MetaCloseRoomButton")) return "MetaCloseRoomButton";
    return std::nullopt;
}

std::optional<std::string> MetaPilot::ChooseRoomOrLeave(engine::UiSystem& ui, MetaScreen& screen, MetaManager& meta,
                                                        double blocks) {
    const MetaRoomFurniture* wanted = _gaveUpBuilding ? nullptr : AffordablePiece(meta, blocks);
    const MetaRoom* room = wanted ? wanted->Room() : nullptr;
    if (room && room->TapCollider()) {
        const std::string what = room->GetEntity().Name();
        if (Tap(ui, screen, room->TapCollider()->WorldCenter(), what)) return what;
    }
    // Reached when there is no room to tap or the tap failed. The claim is made once per visit, so
    // income that builds up again does not keep the bot here.
    if (!_claimed && meta.AccumulatedIncome() >= 1.0f && ScreenQuery::PressButton(ui, "ClaimIncomeButton")) {
        _claimed = true;
        return "ClaimIncomeButton";
    }
    if (ScreenQuery::PressButton(ui, "MetaCloseButton")) return "MetaCloseButton";
    return std::nullopt;
}

}  // namespace game
