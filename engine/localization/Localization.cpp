/*
 * Keeps a table of terms for each language and answers lookups from the current one, then the
 * fallback. Files and texts alike are parsed, then checked by ReadTable into a local table, and
 * Accept swaps that in only when it is whole, so a refused source changes nothing. Subscribers are
 * called after a new current language or table is in place, so a handler that calls Translate
 * already gets the new text.
 */
#include "engine/localization/Localization.h"

#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

// Checks the shape of one language file and reads it into a table.
bool ReadTable(const nlohmann::ordered_json& root, std::string_view source, std::string& language,
               std::map<std::string, std::string, std::less<>>& table, std::string& error) {
    // Filled as the terms are read, so on failure the table may hold some of them; Accept then
    // throws it away.
    if (!root.is_object()) {
        error = fmt::format("{}: the top level must be an object", source);
        return false;
    }
    const auto languageField = root.find("language");
    if (languageField == root.end() || !languageField->is_string() || languageField->get_ref<const std::string&>().empty()) {
        error = fmt::format("{}: field \"language\" must be a non-empty string", source);
        return false;
    }
    const auto terms = root.find("terms");
    if (terms == root.end() || !terms->is_object()) {
        error = fmt::format("{}: field \"terms\" must be an object of strings", source);
        return false;
    }
    for (const auto& [key, text] : terms->items()) {
        if (key.empty()) {
            error = fmt::format("{}: field \"terms\" has an empty key", source);
            return false;
        }
        if (!text.is_string()) {
            error = fmt::format("{}: field \"terms.{}\" must be a string", source, key);
            return false;
        }
        table[key] = text.get<std::string>();
    }
    // Set last, once every term has passed.
    language = languageField->get<std::string>();
    return true;
}

}  // namespace

bool Localization::LoadFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the iterator equals the end and the loop does not run; the
    // code is looked at afterwards. The extension must match exactly, so a name ending in .JSON is
    // passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (code) {
        error = fmt::format("{}: cannot list the folder ({})", folder.string(), code.message());
        return false;
    }
    // Directory order is unspecified. Sorting settles which file wins when two name the same
    // language: the later one replaces the earlier one's table.
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    for (const auto& file : files) {
        std::string fileError;
        if (!LoadFile(file, fileError)) problems.push_back(std::move(fileError));
    }
    // A folder without language files counts as a failure too.
    if (files.empty()) problems.push_back(fmt::format("{}: no language files", folder.string()));
    error.clear();
    for (const std::string& problem : problems) error += (error.empty() ? "" : "; ") + problem;
    return problems.empty();
}

bool Localization::LoadFile(const std::filesystem::path& file, std::string& error) {
    nlohmann::ordered_json root;
    // The error already starts with the path here, while LoadText has to add its source itself.
    if (!ReadJsonFile(file, root, error)) {
        Log::Error("localization: {}", error);
        return false;
    }
    return Accept(root, file.string(), error);
}

bool Localization::LoadText(std::string_view text, std::string_view source, std::string& error) {
    nlohmann::ordered_json root;
    std::string parseError;
    if (!ParseJsonSafe(text, root, parseError)) {
        error = fmt::format("{}: {}", source, parseError);
        Log::Error("localization: {}", error);
        return false;
    }
    return Accept(root, source, error);
}

bool Localization::Accept(const nlohmann::ordered_json& root, std::string_view source, std::string& error) {
    std::string language;
    Table table;
    if (!ReadTable(root, source, language, table, error)) {
        Log::Error("localization: {}", error);
        return false;
    }
    // The old table is replaced, not merged: a term absent from the new one is gone.
    _tables[language] = std::move(table);
    // Forgets the warnings for this language, so a term still missing after the reload is reported
    // again.
    std::erase_if(_warned, [&](const auto& warned) { return warned.first == language; });
    if (language == _current) RaiseLanguageChanged();
    return true;
}

// In the map's order, sorted by name.
std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, table] : _tables) languages.push_back(language);
    return languages;
}

bool Localization::HasLanguage(std::string_view language) const { return _tables.find(language) != _tables.end(); }

// The table is checked before the name is compared, so even the current language is refused while
// it has no table. Choosing the current one again succeeds without calling the handlers.
bool Localization::SetLanguage(std::string_view language) {
    if (!HasLanguage(language)) {
        Log::Warning("localization: no terms for the language '{}'; staying with '{}'", language, _current);
        return false;
    }
    if (language == _current) return true;
    _current = std::string(language);
    RaiseLanguageChanged();
    return true;
}

// The result points into the table and holds only until Accept replaces that table, so Translate
// copies the text at once.
const std::string* Localization::Find(std::string_view language, std::string_view key) const {
    const auto table = _tables.find(language);
    if (table == _tables.end()) return nullptr;
    const auto term = table->second.find(key);
    return term != table->second.end() ? &term->second : nullptr;
}

std::string Localization::Translate(std::string_view key) const {
    // The pointer is tested, not the text, so a term translated as an empty string counts as
    // found.
    if (const std::string* text = Find(_current, key)) return *text;
    if (const std::string* text = Find(_fallback, key)) return *text;
    // emplace reports true only for a pair not yet in the set, which limits the warning to one for
    // each language and key.
    if (_warned.emplace(_current, std::string(key)).second) {
        Log::Warning("localization: no term '{}' in '{}'", key, _current);
    }
    return std::string(key);
}

bool Localization::HasTerm(std::string_view key) const { return Find(_current, key) || Find(_fallback, key); }

Localization::Token Localization::SubscribeLanguageChanged(LanguageChangedHandler handler) {
    // Tokens count up from 1 and are not reused, so an old token cannot remove a later subscriber.
    const Token token = _nextToken++;
    _handlers.emplace_back(token, std::move(handler));
    return token;
}

void Localization::Unsubscribe(Token token) {
    std::erase_if(_handlers, [token](const auto& entry) { return entry.first == token; });
}

void Localization::RaiseLanguageChanged() {
    // Handlers may subscribe or unsubscribe while we call them: walk a copy of the tokens and call
    // only those still subscribed; new subscribers hear the next change.
    std::vector<Token> tokens;
    for (const auto& [token, handler] : _handlers) tokens.push_back(token);
    // A handler may call SetLanguage; the copy keeps the string passed to the handlers unchanged
    // during this walk.
    const std::string language = _current;
    for (Token token : tokens) {
        auto entry = std::find_if(_handlers.begin(), _handlers.end(), [token](const auto& e) { return e.first == token; });
        if (entry == _handlers.end()) continue;
        // Called through a copy, because a handler that unsubscribes itself would destroy the
        // function while it runs, and one that subscribes may make the vector move its entries.
        LanguageChangedHandler handler = entry->second;
        handler(language);
    }
}

}  // namespace engine
