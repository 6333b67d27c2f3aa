#pragma once

#include "engine/core/Component.h"
#include "engine/render/Light.h"
#include "game/core/level/EnvironmentFile.h"

#include <optional>

namespace game {

// The root component of an environment: its main directional light (the meta screen switches it
// off while the meta room is shown) and the sky and ambient light it gives the scene.
class EnviromentFacade : public engine::Component {
public:
    engine::Light* BaseDirectionalLight() const { return _baseDirectionalLight.Get(); }
    void SetBaseDirectionalLight(engine::Light& light) { _baseDirectionalLight = light; }

    const std::optional<EnvironmentSky>& Sky() const { return _sky; }
    const glm::vec3& Ambient() const { return _ambient; }
    void SetLook(std::optional<EnvironmentSky> sky, const glm::vec3& ambient) {
        _sky = std::move(sky);
        _ambient = ambient;
    }

private:
    engine::Ref<engine::Light> _baseDirectionalLight;
    std::optional<EnvironmentSky> _sky;
    glm::vec3 _ambient{0.5f};
};

}  // namespace game
