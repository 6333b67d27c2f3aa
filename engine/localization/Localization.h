#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Term tables by language and the language the game currently shows. Each table comes from a file
// {"language": "English", "terms": {"KEY": "text", ...}}; keys are the English terms themselves.
//
// Translate looks in the current language, then in the fallback language (English unless set), and
// otherwise returns the key unchanged, warning once per key. A file that does not read or does not
// hold the shape above is refused with an error naming the file and the field; whatever was loaded
// before stays. Subscribers hear of every change of the current language (and of a reload of its
// table) to re-translate what they show.
class Localization {
public:
    using LanguageChangedHandler = std::function<void(const std::string& language)>;
    using Token = uint64_t;

    // Loads every .json file of the folder, in name order. False when the folder is missing or a file
    // was refused; the good files are kept all the same, and `error` lists each problem.
    bool LoadFolder(const std::filesystem::path& folder, std::string& error);
    bool LoadFile(const std::filesystem::path& file, std::string& error);
    // `source` names the text in errors (a file name, "remote", ...).
    bool LoadText(std::string_view text, std::string_view source, std::string& error);

    std::vector<std::string> Languages() const;
    bool HasLanguage(std::string_view language) const;
    const std::string& CurrentLanguage() const { return _current; }
    // False (and a warning) when no table of that language is loaded; the language stays as it was.
    bool SetLanguage(std::string_view language);
    const std::string& FallbackLanguage() const { return _fallback; }
    void SetFallbackLanguage(std::string language) { _fallback = std::move(language); }

    std::string Translate(std::string_view key) const;
    // Whether the current or the fallback language has the term.
    bool HasTerm(std::string_view key) const;

    Token SubscribeLanguageChanged(LanguageChangedHandler handler);
    void Unsubscribe(Token token);

    static constexpr const char* kDefaultLanguage = "English";

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    bool Accept(const nlohmann::ordered_json& root, std::string_view source, std::string& error);
    const std::string* Find(std::string_view language, std::string_view key) const;
    void RaiseLanguageChanged();

    std::map<std::string, Table, std::less<>> _tables;
    std::string _current = kDefaultLanguage;
    std::string _fallback = kDefaultLanguage;
    std::vector<std::pair<Token, LanguageChangedHandler>> _handlers;
    Token _nextToken = 1;
    // Keys already warned about, per language, so a missing term on a label updated every frame
    // does not flood the log.
    mutable std::set<std::pair<std::string, std::string>, std::less<>> _warned;
};

}  // namespace engine
