#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

class ConsentDialog;
class VexaroContext;

// A required link of the dialog is not set.
class MissingArgumentError : public std::invalid_argument {
public:
    explicit MissingArgumentError(const std::string& parameterName)
        : std::invalid_argument("missing argument: " + parameterName), _parameterName(parameterName) {}
    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

struct ConsentLink {
    std::string Label;
    std::string Address;
};

// How the game's UI draws the dialog: it shows Text() (rich text with two links), calls OpenLink
// when a link is tapped and Accept when the terms are accepted.
class IConsentDialogView {
public:
    virtual ~IConsentDialogView() = default;
    virtual void ShowDialog(ConsentDialog& dialog) = 0;
    virtual void HideDialog() = 0;
};

// The consent dialog of first launch: the terms of service and the privacy policy. Accepting
// stores the acceptance in its own preference and closes it. Headless runs accept it by themselves
// when the build settings allow; otherwise it waits for a view, or for a test, to answer.
class ConsentDialog : public engine::Component {
public:
    static constexpr const char* kAcceptedKey = "GDPR_Terms";

    void Construct(VexaroContext& context);

    // Opens the dialog; onClosed runs once it is accepted. Throws MissingArgumentError when a link
    // is not set (after logging which one).
    void Show(std::function<void()> onClosed);
    void Accept();
    void OpenLink(const std::string& address);

    bool IsShowing() const { return _showing; }
    bool WasAccepted() const;
    std::string Text() const;
    std::vector<ConsentLink> Links() const;

    void SetView(IConsentDialogView* view);
    void SetLinkOpener(std::function<void(const std::string&)> opener) { _linkOpener = std::move(opener); }

    static std::string BuildText(const std::string& productName, const std::string& termsOfServiceLink,
                                 const std::string& privacyPolicyLink);

private:
    engine::Sequence AcceptOnNextFrame();
    std::string TermsLink() const;
    std::string PrivacyLink() const;

    VexaroContext* _context = nullptr;
    IConsentDialogView* _view = nullptr;
    std::function<void()> _onClosed;
    std::function<void(const std::string&)> _linkOpener;
    bool _showing = false;
};

}  // namespace game
