#pragma once

#include "engine/content/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class LoadingCanvas;

// The curtains of every load after the first: they close over the level from above and below, with
// one of several decoration sets, and open again while the whole set zooms away.
class LevelTransitionScreen : public engine::Component {
public:
    float ShowDuration = 0.5f;  // seconds the curtains take to close
    float HideDuration = 1.0f;  // seconds they take to open
    // The closed positions: where the upper curtain's lower edge and the lower curtain's upper edge
    // come to rest, in canvas units from the middle of the screen.
    float UpperCurtainPosY = -200.0f;
    float DownCurtainPosY = -200.0f;
    static constexpr float kOpenScale = 7.0f;

    struct Parts {
        engine::RectTransform* UpperCurtain = nullptr;
        engine::RectTransform* DownCurtain = nullptr;
        engine::RectTransform* CurtainsParent = nullptr;
        engine::Image* BackgroundFade = nullptr;
        engine::RectTransform* TransitionScreen = nullptr;
        // Decoration sets by index: the lower, middle and upper decorations of each set.
        std::vector<engine::Entity*> Down, Middle, Upper;
    };
    void SetParts(const Parts& parts);
    void SetLoadingCanvas(LoadingCanvas& loadingCanvas) { _loadingCanvas = loadingCanvas; }

    void OnCreated() override;

    // The curtains' colours: the upper one the sky's, the lower one the ground's, of the
    // environment the player is in, so the wipe belongs to the world it closes over.
    void SetCurtainColours(const glm::vec4& upper, const glm::vec4& lower);

    // Closes the curtains over ShowDuration.
    void Show();
    // Starts opening them; the screen goes when they are open.
    void PlayHide();
    // Open, zoomed away and transparent at once; touches pass; the screen goes.
    void Reset();
    void SetAsyncOperationHandle(const engine::AsyncOperation& operation);
    void AsyncOperationHandleFinish();

    bool IsLevelLoading() const { return _isLevelLoading; }
    int DecorationIndex() const { return _decorationIndex; }

private:
    engine::Sequence HideSequence();
    void ShowDecorations(int index);
    float ScreenHeight() const;
    void KillTweens();

    engine::Ref<engine::RectTransform> _upperCurtainNew;
    engine::Ref<engine::RectTransform> _downCurtainNew;
    engine::Ref<engine::RectTransform> _curtainsParent;
    engine::Ref<engine::Image> _backgroundFade;
    engine::Ref<engine::RectTransform> _transitionScreen;
    std::vector<engine::Ref<engine::Entity>> _down, _middle, _upper;
    engine::AsyncOperation _asyncOperationHandle;
    bool _isLevelLoading = false;
    int _decorationIndex = -1;
    engine::Ref<LoadingCanvas> _loadingCanvas;
};

}  // namespace game
