/*
 * Runs the consent dialog from opening to acceptance. Show checks the links, keeps the callback
 * and marks the dialog as showing; Accept is the one way to close it, whether a view calls it or
 * the dialog does so itself a frame later. The showing flag ties them together, so one Show leads
 * to at most one callback.
 */
#include "game/services/vexaro/ConsentDialog.h"

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/vexaro/VexaroContext.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

// Empty text counts as blank too. The unsigned char matters, because isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ConsentDialog::Construct(VexaroContext& context) { _context = &context; }

std::string ConsentDialog::TermsLink() const {
    // Without a context or settings asset the link is empty, which Show treats as not set.
    return _context && _context->SettingsAsset() ? _context->SettingsAsset()->termsOfServiceLink : std::string();
}

std::string ConsentDialog::PrivacyLink() const {
    return _context && _context->SettingsAsset() ? _context->SettingsAsset()->privacyPolicyLink : std::string();
}

std::string ConsentDialog::BuildText(const std::string& productName, const std::string& termsOfServiceLink,
                                     const std::string& privacyPolicyLink) {
    return "To use \"" + productName + "\" you must agree to our <link=\"" + termsOfServiceLink +
           "\"><u>Terms Of Conditions</u></link> and <link=\"" + privacyPolicyLink +
           "\"><u>Privacy Policy</u></link>.";
}

std::string ConsentDialog::Text() const {
    const std::string product = _context ? _context->Build().ProductName : std::string();
    return BuildText(product, TermsLink(), PrivacyLink());
}

std::vector<ConsentLink> ConsentDialog::Links() const {
    return {{"Terms Of Conditions", TermsLink()}, {"Privacy Policy", PrivacyLink()}};
}

bool ConsentDialog::WasAccepted() const {
    return _context && _context->Preferences().GetInt(kAcceptedKey, 0) == 1;
}

void ConsentDialog::Show(std::function<void()> onClosed) {
    // Both links are checked before any state changes, so a throw leaves the dialog as it was.
    if (IsBlank(TermsLink())) {
        engine::Log::Error("[Vexaro SDK] Terms of Service link must be filled in Vexaro Settings");
        throw MissingArgumentError("Terms of Service");
    }
    if (IsBlank(PrivacyLink())) {
        engine::Log::Error("[Vexaro SDK] Privacy Policy link must be filled in Vexaro Settings");
        throw MissingArgumentError("Privacy Policy");
    }
    _onClosed = std::move(onClosed);
    _showing = true;
    // Terms accepted before close the dialog as soon as it opens.
    if (WasAccepted()) {
        // Goes through Accept like a fresh answer, so onClosed still runs, but a frame later and
        // not inside Show.
        StartSequence(AcceptOnNextFrame());
        return;
    }
    // A view takes precedence over the headless auto-accept.
    if (_view) {
        _view->ShowDialog(*this);
    } else if (_context && _context->Headless() && _context->Build().HeadlessConsentAutoAccept) {
        StartSequence(AcceptOnNextFrame());
    } else {
        engine::Log::Info("[Vexaro SDK] The consent dialog waits for the player's answer");
    }
}

engine::Sequence ConsentDialog::AcceptOnNextFrame() {
    co_await engine::NextFrame();
    Accept();
}

void ConsentDialog::SetView(IConsentDialogView* view) {
    _view = view;
    // A view set after Show still gets the waiting dialog. With terms already accepted it is not
    // shown, as the pending Accept will close it.
    if (_view && _showing && !WasAccepted()) _view->ShowDialog(*this);
}

void ConsentDialog::Accept() {
    // A second call, such as a double tap, does nothing.
    if (!_showing) return;
    _showing = false;
    if (_context) _context->Preferences().SetInt(kAcceptedKey, 1);
    if (_view) _view->HideDialog();
    // The callback is moved out and the member cleared before the call, so onClosed may call Show
    // again without its new callback being lost.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    if (onClosed) onClosed();
}

void ConsentDialog::OpenLink(const std::string& address) {
    if (_linkOpener) {
        _linkOpener(address);
        return;
    }
    engine::Log::Info("[Vexaro SDK] Open link {}", address);
}

}  // namespace game
