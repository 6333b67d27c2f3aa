#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Entity;
class Image;
class Text;
}  // namespace engine

namespace game {

class EnemyHealthController;

// The boss bar across the top of the fight: shown while a living enemy with a title (a boss) is
// in the level, with its name and its health against its maximum.
class BossHealthHud : public engine::Component {
public:
    void SetParts(engine::Entity& content, engine::Image& fill, engine::Text& name);
    void OnFrame() override;

    bool IsShown() const;
    const std::string& ShownName() const { return _name; }

private:
    EnemyHealthController* FindBoss();

    engine::Ref<engine::Entity> _content;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<EnemyHealthController> _boss;
    std::string _name;
};

}  // namespace game
