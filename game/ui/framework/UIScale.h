#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace game {

// Pops a part of a screen in (from ScaleFrom to ScaleTo) and out (to nothing), on unscaled time.
// The part is Content, or this entity itself with UseThisTransform.
class UIScale : public engine::Component {
public:
    engine::Ref<engine::Entity> Content;
    bool UseThisTransform = false;
    glm::vec3 ScaleFrom{0.0f};
    glm::vec3 ScaleTo{1.0f};
    engine::Ease ScaleEase = engine::Ease::OutBack;
    float ScaleDuration = 0.35f;  // seconds; a hide takes half of it

    // True between Play and Hide.
    bool IsActive() const { return _isActive; }
    bool IsScaling() const { return _tween.IsActive(); }

    void OnCreated() override;

    void Play();
    void Hide();
    // Back to ScaleFrom at once.
    void ResetToDefault();
    // At ScaleTo at once, as after a Play.
    void SetShown();

private:
    engine::Transform* Target() const;

    bool _isActive = false;
    engine::Tween _tween;
};

}  // namespace game
