/*
 * Reads the skin catalogue from JSON, checks it and answers lookups from memory. The constructors
 * form a chain: the default one picks the file, the next loads it into a pair of lists, and the
 * one taking two lists fills the members. A malformed file throws before the members are set;
 * lists passed in directly skip those checks.
 */
#include "game/progression/shop/ShopService.h"

#include "engine/content/ContentRoot.h"
#include "game/persistence/JsonRecordReader.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace game {

namespace {

// The key decides the type, since it is set here and not read from the entry. An empty list fails
// as well, for want of skin 0.
std::vector<SkinData> ReadSkins(const JsonRecordReader& catalogue, const char* key, SkinType type) {
    std::vector<SkinData> skins;
    std::set<int> ids;
    catalogue.RequireObjects(key, [&](const JsonRecordReader& entry, size_t) {
        SkinData skin;
        skin.SkinType = type;
        entry.Require("ID", skin.ID, 0);
        entry.Require("Name", skin.Name);
        entry.Require("Price", skin.Price);
        entry.Read("Icon", skin.Icon);
        entry.Read("ProgressPerLevel", skin.ProgressPerLevel, 0, 100);
        if (skin.Price < 0) throw entry.Error("Price", "expected a price of 0 or more");
        // The set is new for each call, so a weapon and a body form may share an ID, but two
        // weapons may not.
        if (!ids.insert(skin.ID).second) throw entry.Error("ID", fmt::format("{} is used twice", skin.ID));
        skins.push_back(std::move(skin));
    });
    // A new game starts with skin 0 of each type in use.
    if (!ids.count(0)) throw catalogue.Error(key, "no skin with ID 0, the one a new game starts with");
    return skins;
}

}  // namespace

std::filesystem::path ShopService::DefaultSkinsFile() {
    return engine::ContentRoot::Path() / "shop" / "Skins.json";
}

ShopService::ShopService() : ShopService(DefaultSkinsFile()) {}

ShopService::Catalogue ShopService::LoadCatalogue(const std::filesystem::path& skinsFile) {
    Catalogue catalogue;
    JsonRecordReader::ReadContentFile(skinsFile, [&catalogue](const JsonRecordReader& file) {
        catalogue = {ReadSkins(file, "weapons", SkinType::Weapon), ReadSkins(file, "bodyForms", SkinType::Skin)};
    });
    return catalogue;
}

ShopService::ShopService(const std::filesystem::path& skinsFile) : ShopService(LoadCatalogue(skinsFile)) {}

ShopService::ShopService(Catalogue catalogue) : ShopService(std::move(catalogue.first), std::move(catalogue.second)) {}

ShopService::ShopService(std::vector<SkinData> weapons, std::vector<SkinData> bodyForms)
    : _weaponDataForSave(std::move(weapons)), _skinDataForSave(std::move(bodyForms)) {
    // The shop offers every skin, in catalogue order: the save lists and the shop lists match
    // position by position.
    _weaponDataForShop = _weaponDataForSave;
    _skinDataForShop = _skinDataForSave;
}

const std::vector<SkinData>& ShopService::GetSkinDataByType(SkinType skinType) const {
    switch (skinType) {
        case SkinType::Weapon: return _weaponDataForShop;
        case SkinType::Skin: return _skinDataForShop;
    }
    throw std::out_of_range("skinType");
}

const SkinData* ShopService::GetSkinDataByTypeAndID(SkinType skinType, int id) const {
    // This test comes first because the conditional below would take any value other than Weapon
    // for Skin.
    if (skinType != SkinType::Weapon && skinType != SkinType::Skin) throw std::out_of_range("skinType");
    const std::vector<SkinData>& all = skinType == SkinType::Weapon ? _weaponDataForSave : _skinDataForSave;
    // A linear search by ID: an ID need not equal the skin's position in the list.
    for (const SkinData& skin : all) {
        if (skin.ID == id) return &skin;
    }
    return nullptr;
}

}  // namespace game
