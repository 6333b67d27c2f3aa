#pragma once

#include "engine/content/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <array>
#include <string>

namespace engine {
class Entity;
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingCanvas;
class UIFade;

// The logo screen of the run's first load: the logo, a progress bar that follows the load and a
// "loading" text whose dots count up while it runs.
class GameLoadingScreen : public engine::Component {
public:
    static constexpr const char* kLoadingTerm = "LOADING";
    float DotSeconds = 0.3f;  // scaled seconds between the dots

    struct Parts {
        UIFade* Fade = nullptr;
        engine::Entity* LogoGlobal = nullptr;
        engine::Entity* LogoCN = nullptr;
        engine::Entity* ProgressBar = nullptr;
        engine::Image* ProgressBarFilling = nullptr;
        engine::Text* LoadingText = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetLoadingCanvas(LoadingCanvas& loadingCanvas) { _loadingCanvas = loadingCanvas; }

    void OnCreated() override;
    void OnFrame() override;

    void Open();
    void Close();
    void Reset();
    void SetAsyncOperationHandle(const engine::AsyncOperation& operation);
    void AsyncOperationHandleFinish();

    float FadeDuration() const;
    bool IsLevelLoading() const { return _isLevelLoading; }

private:
    void ResetProgressBar();
    engine::Sequence TextSequence();
    engine::Sequence CloseSequence();

    engine::Ref<UIFade> _uiFade;
    engine::Ref<engine::Entity> _logoGlobal;
    engine::Ref<engine::Entity> _logoCN;
    engine::Ref<engine::Entity> _progressBar;
    engine::Ref<engine::Image> _progressBarFilling;
    engine::Ref<engine::Text> _loadingText;
    std::array<std::string, 3> _loadingTextDots{".", ".", "."};
    engine::AsyncOperation _asyncOperationHandle;
    bool _isLevelLoading = false;
    engine::SequenceHandle _textSequence;
    engine::Ref<LoadingCanvas> _loadingCanvas;
};

}  // namespace game
