#pragma once

#include "engine/core/Component.h"
#include "game/services/vexaro/ConsentDialog.h"

#include <string>
#include <string_view>

namespace engine {
class Entity;
class Scene;
class Text;
}  // namespace engine

namespace game {

// Draws the consent dialog of first launch in a window: its paragraph, a button for each of its
// two links (opening the address) and Accept, which answers the dialog. Touches do not reach the
// game under it while it shows.
class ConsentDialogView : public engine::Component, public IConsentDialogView {
public:
    static constexpr int kSortOrder = 950;

    // Builds the view, hidden, as a top-level object of the scene; it draws the dialog once created.
    static ConsentDialogView& Build(engine::Scene& scene);

    void OnCreated() override;
    void OnDestroyed() override;

    void ShowDialog(ConsentDialog& dialog) override;
    void HideDialog() override;

    bool IsShowing() const;
    std::string ShownText() const;
    // The dialog's rich text as the label shows it: the link and underline tags taken out.
    static std::string PlainText(std::string_view richText);

private:
    void Accept();
    void OpenLink(size_t index);

    engine::Ref<ConsentDialog> _dialog;
    engine::Ref<engine::Entity> _panel;
    engine::Ref<engine::Text> _text;
};

}  // namespace game
