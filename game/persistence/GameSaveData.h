#pragma once

#include "game/persistence/BaseSaveData.h"
#include "game/persistence/CurrencyData.h"
#include "game/persistence/MetaDataSave.h"
#include "game/persistence/QuestDataSave.h"
#include "game/persistence/SkinDataSave.h"

#include <string>
#include <vector>

namespace game {

// The player's whole progress, written as one JSON object to SaveData.json. The fields are in the
// order of the keys in the file.
struct GameSaveData : BaseSaveData {
    // Index into the tutorial levels: min(OverallLevel, tutorial level count).
    int TutorialLevel = 0;
    // Index into the starting levels: min(OverallLevel - tutorial count, starting count); negative
    // while tutorial levels remain.
    int StartingLevel = 0;
    // Levels completed; the level shown to the player is OverallLevel + 1.
    int OverallLevel = 0;
    // One entry per currency met so far.
    std::vector<CurrencyData> Currencies;
    // 0 to 3.
    int KeysForChests = 0;
    // One entry per skin, in the shop's order.
    std::vector<SkinDataSave> WeaponDataSaves;
    std::vector<SkinDataSave> SkinDataSaves;
    int CurrentWeaponID = 0;
    int CurrentSkinID = 0;
    // One entry per piece of meta-room furniture.
    std::vector<MetaDataSave> MetaDataSaves;
    // The store transactions already granted, so a transaction delivered again is never paid twice.
    std::vector<std::string> GrantedPurchases;
    // The influencer codes already paid, so a link opened again pays nothing. A new game keeps them:
    // a code pays once per install.
    std::vector<std::string> RedeemedCodes;
    // The local calendar day ("2026-03-07") of the last daily reward claimed; empty before the first.
    std::string DailyRewardLastClaim;
    // Days claimed in a row up to that day, 0 to the calendar's length.
    int DailyRewardStreak = 0;
    // The day the quests below were drawn for; empty before the first draw.
    std::string QuestsDay;
    std::vector<QuestDataSave> Quests;

    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
};

}  // namespace game
