/*
 * Draws a ConsentDialog and hands the player's answers back to it. Build lays out the hidden
 * window, and OnCreated looks for the dialog in the world and registers as its view. ShowDialog
 * remembers the dialog it is given, fills in the text and shows the window; Accept and OpenLink
 * then act on that remembered dialog. Consent itself isn't stored here.
 */
#include "game/ui/overlays/ConsentDialogView.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UiFactory.h"
#include "game/ui/framework/UiStyle.h"
#include "game/ui/overlays/OverlayCanvas.h"

namespace game {

ConsentDialogView& ConsentDialogView::Build(engine::Scene& scene) {
    static const UiStyle style = UiStyle::LoadDefault();
    UiFactory factory(scene, style);
    engine::Entity& root = OverlayCanvas(scene, "ConsentDialog", kSortOrder, style);
    scene.BeginBatch();
    ConsentDialogView& view = root.AddComponent<ConsentDialogView>();
    engine::Entity& dim = factory.Dim(root, "ConsentDim");
    engine::Entity& panel = factory.Panel(dim, "ConsentPanel", UiPlacement::At({0.5f, 0.5f}, {940.0f, 1150.0f}),
                                          style.PanelColour);
    factory.Label(panel, "ConsentTitle", "Terms and privacy", UiPlacement::TopBand(70.0f, 140.0f, 40.0f),
                  style.HeaderFontSize, style.TitleColour);
    view._text = factory.Label(panel, "ConsentText", "", UiPlacement::TopBand(250.0f, 330.0f, 60.0f),
                               style.BodyFontSize, style.TextColour)
                     .GetComponent<engine::Text>();
    engine::Ref<ConsentDialogView> self(view);
    const char* links[] = {"ConsentTermsLink", "ConsentPrivacyLink"};
    const char* labels[] = {"Terms Of Conditions", "Privacy Policy"};
    // The loop index sets both the row and the link: 0 is the terms at height 0.42, 1 the privacy
    // policy at 0.29. The dialog's Links must come in that same order.
    for (size_t i = 0; i < 2; ++i) {
        factory.TextButton(panel, links[i], labels[i],
                           UiPlacement::At({0.5f, 0.42f - 0.13f * static_cast<float>(i)}, {640.0f, 120.0f}),
                           style.SecondaryButtonColour,
                           [self, i] {
                               if (self) self->OpenLink(i);
                           },
                           style.BodyFontSize);
    }
    factory.TextButton(panel, "ConsentAcceptButton", "Accept",
                       UiPlacement{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f}, style.ButtonSize},
                       style.ButtonColour, [self] {
                           if (self) self->Accept();
                       });
    // The panel is a child of the dim, so switching the dim shows or hides the whole window,
    // including the cover behind it.
    view._panel = dim;
    dim.SetActive(false);
    scene.EndBatch();
    return view;
}

void ConsentDialogView::OnCreated() {
    // With no dialog in the world nothing is registered and the window stays hidden as built.
    if (ConsentDialog* dialog = GetWorld().FindFirstOfType<ConsentDialog>(true)) dialog->SetView(this);
}

void ConsentDialogView::OnDestroyed() {
    if (ConsentDialog* dialog = _dialog.Get()) dialog->SetView(nullptr);
}

void ConsentDialogView::ShowDialog(ConsentDialog& dialog) {
    _dialog = dialog;
    if (engine::Text* text = _text.Get()) text->Value = PlainText(dialog.Text());
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(true);
}

void ConsentDialogView::HideDialog() {
    if (engine::Entity* panel = _panel.Get()) panel->SetActive(false);
}

bool ConsentDialogView::IsShowing() const { return _panel && _panel->ActiveSelf(); }

std::string ConsentDialogView::ShownText() const { return _text ? _text->Value : std::string(); }

void ConsentDialogView::Accept() {
    if (ConsentDialog* dialog = _dialog.Get()) dialog->Accept();
}

void ConsentDialogView::OpenLink(size_t index) {
    ConsentDialog* dialog = _dialog.Get();
    if (!dialog) return;
    const std::vector<ConsentLink> links = dialog->Links();
    // The links are read at the press, not when the window opens. If the dialog has fewer links
    // than there are buttons, the extra button does nothing.
    if (index < links.size()) dialog->OpenLink(links[index].Address);
}

// Drops everything from "<" to ">", so "Read <u>terms</u>" becomes "Read terms". A "<" that is
// never closed drops the rest of the text, while a ">" outside a tag is kept.
std::string ConsentDialogView::PlainText(std::string_view richText) {
    std::string plain;
    bool inTag = false;
    for (char c : richText) {
        // The opening test comes before the append and the closing test after it, which keeps both
        // brackets out of the result.
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

}  // namespace game
