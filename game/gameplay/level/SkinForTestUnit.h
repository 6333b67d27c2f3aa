#pragma once

#include "engine/core/Component.h"
#include "game/persistence/SkinType.h"

#include <string>

namespace game {

// One skin model of a try-a-skin pickup, with the skin it stands for.
class SkinForTestUnit : public engine::Component {
public:
    SkinForTestUnit(int id, std::string icon, game::SkinType skinType)
        : _id(id), _icon(std::move(icon)), _skinType(skinType) {}

    int ID() const { return _id; }
    const std::string& Icon() const { return _icon; }
    game::SkinType SkinType() const { return _skinType; }

private:
    int _id = 0;
    std::string _icon;
    game::SkinType _skinType = game::SkinType::Weapon;
};

}  // namespace game
