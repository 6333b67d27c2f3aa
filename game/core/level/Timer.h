#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

namespace game {

// A small countdown shown over explosive enemies and barrels: a filled image that empties as the
// time runs out and turns red in the last third. Its content is a child of the timer's entity,
// so hiding it leaves the countdown running.
class Timer : public engine::Component {
public:
    static constexpr glm::vec4 kWarningColour{1.0f, 0.0f, 0.0f, 1.0f};

    void SetParts(engine::Entity& content, engine::Image& fill);
    void OnCreated() override;

    // The countdown, one step per frame, for the owner to start: shows the content, empties the
    // fill over time seconds of scaled time and hides the content at the end.
    engine::Sequence SetTimeAndStart(float time);
    void Show();
    void Hide();

    engine::Entity* Content() const { return _content.Get(); }
    engine::Image* Fill() const { return _fill.Get(); }

private:
    engine::Ref<engine::Entity> _content;
    engine::Ref<engine::Image> _fill;
    glm::vec4 _baseColour{1.0f};
    engine::Tween _colourTween;
};

}  // namespace game
