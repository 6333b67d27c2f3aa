#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <vector>

namespace game {

class GameSaveManager;

// Shows the equipped weapon and body form on the character: every model of every skin id is
// present under the character, and exactly those of the id in use are active. The choice follows
// the save record's current ids when the component starts and on each skin update event.
class PlayerSkinController : public engine::Component {
public:
    // One skin id and the objects that show it (a body form spans every limb).
    struct SkinData {
        int Id = 0;
        std::vector<engine::Ref<engine::Entity>> Model;
    };
    struct WeaponData {
        int Id = 0;
        std::vector<engine::Ref<engine::Entity>> Model;
    };

    void Construct(GameSaveManager& gameSaveManager);

    void AddSkinData(SkinData skin) { _skinDatas.push_back(std::move(skin)); }
    void AddWeaponData(WeaponData weapon) { _weaponDatas.push_back(std::move(weapon)); }
    const std::vector<SkinData>& SkinDatas() const { return _skinDatas; }
    const std::vector<WeaponData>& WeaponDatas() const { return _weaponDatas; }

    // An id that has no model (a save from another catalogue) shows the first one, so the
    // character never goes without a weapon or a body.
    void UpdateWeaponSkin();
    void UpdateBodyForm();

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    template <typename Data>
    static void ShowOnly(const std::vector<Data>& datas, int id);

    GameSaveManager* _gameSaveManager = nullptr;
    std::vector<SkinData> _skinDatas;
    std::vector<WeaponData> _weaponDatas;
};

}  // namespace game
