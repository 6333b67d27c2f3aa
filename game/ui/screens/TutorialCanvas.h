#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class UIFade;

// The hint over the play area that shows a new player how to fight: it fades in on Show and out on
// Hide. It shows its own hint (how to swing) unless the lesson that opens it names another.
class TutorialCanvas : public engine::Component {
public:
    void SetFade(UIFade& fade);
    // The label of the hint and the term it shows by default.
    void SetHint(engine::Text& hint, std::string defaultTerm);

    // `hintTerm` empty: the default hint.
    void Show(std::string_view hintTerm = {});
    void Hide();
    bool IsShown() const;
    std::string HintText() const;

private:
    engine::Sequence HideSequence();

    engine::Ref<UIFade> _fade;
    engine::Ref<engine::Text> _hint;
    std::string _defaultTerm;
};

}  // namespace game
