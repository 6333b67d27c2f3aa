#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/base/Singleton.h"
#include "game/services/crosspromo/CrossPromoConfig.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseMenuScreen;
class VexaroContext;

// The "more games" card: shows the configured games one at a time, a new one each time it is shown,
// on the main menu and the level-complete screen, and hides where those screens give way. A tap
// reports the card and opens its link in the browser. With no cards in content it never shows.
class CrossPromoController : public Singleton<CrossPromoController> {
public:
    struct Card {
        BaseMenuScreen* Screen = nullptr;
        engine::Text* Title = nullptr;
        engine::Text* Text = nullptr;
        engine::Image* Icon = nullptr;
        engine::Button* Button = nullptr;
    };
    static constexpr const char* kShownKey = "CrossPromo_Shown";

    void Construct(VexaroContext& vexaroContext) { _context = &vexaroContext; }
    // Reads the cards from content; a bad file leaves the card off (logged).
    void OnCreated() override;
    void SetCard(const Card& card);
    void SetConfig(CrossPromoConfig config) { _config = std::move(config); }

    void Show();
    // Shows the card after that many real seconds, unless it is hidden before.
    void ShowAfter(double realSeconds);
    void Hide();
    bool IsShown() const;
    // The card on show (or shown last); empty before any.
    const std::string& ShownId() const { return _shownId; }

    void OnCardClick();

private:
    engine::Sequence ShowAfterSequence(double realSeconds);

    VexaroContext* _context = nullptr;
    CrossPromoConfig _config;
    engine::Ref<BaseMenuScreen> _screen;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _icon;
    std::string _shownId;
    std::string _shownLink;
};

}  // namespace game
