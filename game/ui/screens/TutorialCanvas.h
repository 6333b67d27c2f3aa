#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

namespace game {

class UIFade;

// The hint over the play area that shows a new player how to fight: it fades in on Show and out on Hide.
class TutorialCanvas : public engine::Component {
public:
    void SetFade(UIFade& fade);

    void Show();
    void Hide();
    bool IsShown() const;

private:
    engine::Sequence HideSequence();

    engine::Ref<UIFade> _fade;
};

}  // namespace game
