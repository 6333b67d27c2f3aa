#include "game/gameplay/feedback/FeedbackUiBuilder.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/gameplay/feedback/ComboText.h"
#include "game/gameplay/feedback/FeedbackSettings.h"
#include "game/gameplay/feedback/SlowMoText.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/screens/GameplayScreen.h"

namespace game {

namespace {

// A holder between the label and its parent, without a rect of its own so the label's layout does
// not change: the feedback component lives on it and shows and hides the label below it.
template <typename Feedback>
Feedback* WrapLabel(engine::Scene& scene, engine::Text* label, const char* name) {
    if (!label) {
        engine::Log::Warning("the gameplay screen has no place for the {}", name);
        return nullptr;
    }
    engine::Entity& content = label->GetEntity();
    engine::Entity& holder = scene.CreateEntity(name, content.GetTransform().Parent());
    content.GetTransform().SetParent(&holder.GetTransform(), false);
    auto& feedback = holder.AddComponent<Feedback>();
    feedback.SetParts(content, *label);
    return &feedback;
}

}  // namespace

void FeedbackUiBuilder::Build(UiFactory& factory) { BuildFightTexts(factory); }

void FeedbackUiBuilder::BuildFightTexts(UiFactory& factory) {
    engine::Scene& scene = factory.GetScene();
    GameplayScreen* hud = scene.FindFirstOfType<GameplayScreen>(true);
    if (!hud) return;
    const FeedbackSettings& settings = FeedbackSettings::Default();
    if (auto* combo = WrapLabel<ComboText>(scene, hud->ComboText(), "ComboFeedback")) {
        combo->ComboTerm = settings.ComboText.Term;
        combo->DelayToReset = settings.ComboText.DelayToReset;
        combo->AppearSeconds = settings.ComboText.AppearSeconds;
    }
    if (auto* praise = WrapLabel<SlowMoText>(scene, hud->PraiseText(), "PraiseFeedback")) {
        praise->Praises = settings.PraiseText.Terms;
        praise->AppearSeconds = settings.PraiseText.AppearSeconds;
        praise->ShowSeconds = settings.PraiseText.ShowSeconds;
    }
}

}  // namespace game
