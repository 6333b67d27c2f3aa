#pragma once

#include "engine/core/Component.h"
#include "engine/localization/Localization.h"

#include <string>

namespace game {

// Keeps a label in the current language: on every change of language the label of its entity
// shows its term's new translation, unless the label was meanwhile given other text by code (a
// counter, a hint of the moment), which it then leaves alone.
class LocalizedText : public engine::Component {
public:
    // Before the component is created: the term the label shows.
    void SetTerm(std::string term) { _term = std::move(term); }
    const std::string& Term() const { return _term; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLanguageChanged();

    std::string _term;
    std::string _lastShown;
    engine::Localization::Token _languageListener = 0;
};

}  // namespace game
