#pragma once

namespace game {

class UiFactory;

// Adds the fight feedback to the game scene's user interface once its screens are built: the
// combo and praise texts on the gameplay screen, the key slots, key counter and flying icons of
// the currency bar, rage mode with its button, the hero's health, the boss bar and the
// first level's drag hint.
class FeedbackUiBuilder {
public:
    static void Build(UiFactory& factory);

private:
    static void BuildFightTexts(UiFactory& factory);
    static void BuildCurrencyBar(UiFactory& factory);
    static void BuildRageMode(UiFactory& factory);
    static void BuildHealthHud(UiFactory& factory);
    static void BuildDragHint(UiFactory& factory);
};

}  // namespace game
