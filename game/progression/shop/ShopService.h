#pragma once

#include "engine/core/Component.h"
#include "game/persistence/SkinData.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace game {

// The skin catalogue: which weapons and body forms exist (the order of their save entries) and
// which the shop offers, in shop order. Read from content/shop/Skins.json when constructed, so the
// lists are there before any service's creation step.
class ShopService : public engine::Component {
public:
    static std::filesystem::path DefaultSkinsFile();

    // Throws engine::ContentError naming the file and the field when the catalogue is malformed.
    ShopService();
    explicit ShopService(const std::filesystem::path& skinsFile);
    ShopService(std::vector<SkinData> weapons, std::vector<SkinData> bodyForms);

    const std::vector<SkinData>& WeaponDataForSave() const { return _weaponDataForSave; }
    const std::vector<SkinData>& SkinDataForSave() const { return _skinDataForSave; }
    const std::vector<SkinData>& WeaponDataForShop() const { return _weaponDataForShop; }
    const std::vector<SkinData>& SkinDataForShop() const { return _skinDataForShop; }

    // The shop list of the type; another value is an std::out_of_range named "skinType".
    const std::vector<SkinData>& GetSkinDataByType(SkinType skinType) const;
    // The first skin of the type with the id, or null. The catalogue never changes, so the
    // pointer stays valid as long as the service.
    const SkinData* GetSkinDataByTypeAndID(SkinType skinType, int id) const;

private:
    using Catalogue = std::pair<std::vector<SkinData>, std::vector<SkinData>>;
    static Catalogue LoadCatalogue(const std::filesystem::path& skinsFile);
    explicit ShopService(Catalogue catalogue);

    std::vector<SkinData> _weaponDataForSave;
    std::vector<SkinData> _skinDataForSave;
    std::vector<SkinData> _weaponDataForShop;
    std::vector<SkinData> _skinDataForShop;
};

}  // namespace game
