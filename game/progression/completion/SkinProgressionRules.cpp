/*
 * Picks the next skin to earn and moves its saved percent on by one won level. Advance gets the
 * skin from NextTarget, then works on two preference values, the percent and the level last
 * counted, and hands a finished skin to the save. The target itself is not stored; it is found
 * again from the save on each call.
 */
#include "game/progression/completion/SkinProgressionRules.h"

#include "engine/prefs/Preferences.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/shop/ShopService.h"

#include <algorithm>

namespace game {

namespace {

// A skin the save has no entry for counts as not locked, so it does not become a target.
bool IsLocked(const GameSaveManager& save, const SkinData& skin) {
    const std::optional<SkinDataSave> state = save.GetSkinDataSaveByID(skin.ID, skin.SkinType);
    return state && state->SkinState == SkinState::Lock;
}

}  // namespace

std::optional<SkinProgressionRules::Target> SkinProgressionRules::NextTarget(const GameSaveManager& save,
                                                                             const ShopService& shop) {
    const std::vector<SkinData>& weapons = shop.GetSkinDataByType(SkinType::Weapon);
    const std::vector<SkinData>& bodies = shop.GetSkinDataByType(SkinType::Skin);
    // Runs to the end of the longer list: with 3 weapons and 1 body the order is weapon, body,
    // weapon, weapon.
    for (size_t i = 0; i < std::max(weapons.size(), bodies.size()); ++i) {
        for (const std::vector<SkinData>* list : {&weapons, &bodies}) {
            if (i >= list->size()) continue;
            const SkinData& skin = (*list)[i];
            if (skin.ProgressPerLevel > 0 && IsLocked(save, skin)) return Target{skin.SkinType, skin.ID, skin.ProgressPerLevel};
        }
    }
    return std::nullopt;
}

std::optional<SkinProgressionRules::Step> SkinProgressionRules::Advance(engine::Preferences& prefs, GameSaveManager& save,
                                                                        const ShopService& shop, int overallLevel) {
    const std::optional<Target> target = NextTarget(save, shop);
    if (!target) return std::nullopt;
    // A hand-edited value outside 0..100 is read as the nearest end.
    const int percent = std::clamp(prefs.GetInt(kPercentKey, 0), 0, 100);
    // The default of -1 lets level 0 count the first time. A repeat call after an unlock gives the
    // following skin, if one is left, from 0 to 0 and not the unlock again.
    if (prefs.GetInt(kCountedLevelKey, -1) == overallLevel) return Step{*target, percent, percent, false};
    prefs.SetInt(kCountedLevelKey, overallLevel);
    // What goes past 100 is dropped: 90 with 25 per level gives 100, and 0 is saved for the next
    // skin, not 15.
    Step step{*target, percent, std::min(100, percent + target->ProgressPerLevel), false};
    step.Unlocked = step.ToPercent >= 100;
    prefs.SetInt(kPercentKey, step.Unlocked ? 0 : step.ToPercent);
    if (step.Unlocked) save.UseSkin(target->Id, target->Type);
    return step;
}

}  // namespace game
