/*
 * Splits a link into an action and parameters, checking each piece against a small set of
 * characters before it is stored. Parse goes from left to right: length, scheme, slashes, action,
 * then one parameter per turn of the loop. The first broken rule ends it through Refuse, so a
 * caller gets a whole link or a reason, never part of a link. For example, play?mode=fast&level=3
 * after the slashes gives the action play, with mode as fast and level as 3.
 */
#include "game/services/attribution/Deeplink.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr size_t kPrintableLength = 80;

bool IsLowerWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsValue(std::string_view text) {
    return !text.empty() && text.size() <= Deeplink::kMaxValueLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has; the
    // casts keep negative values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<Deeplink> Refuse(std::string& whyNot, std::string reason) {
    whyNot = std::move(reason);
    return std::nullopt;
}

}  // namespace

bool Deeplink::HasGameScheme(std::string_view text) {
    // Only the text before the first colon counts, so BrimWarden:x is accepted here, although
    // Parse then refuses it for the missing slashes.
    const size_t colon = text.find(':');
    return colon != std::string_view::npos && EqualsIgnoringCase(text.substr(0, colon), kScheme);
}

std::optional<Deeplink> Deeplink::Parse(std::string_view text, std::string& whyNot) {
    if (text.size() > kMaxLength) return Refuse(whyNot, "longer than " + std::to_string(kMaxLength) + " characters");
    if (!HasGameScheme(text)) return Refuse(whyNot, "not a brimwarden:// link");
    // HasGameScheme has shown that the colon directly follows the ten-letter scheme, so the rest
    // starts at index 11, which is at most the end of the text.
    std::string_view rest = text.substr(kScheme.size() + 1);
    if (rest.substr(0, 2) != "//") return Refuse(whyNot, "the scheme is not followed by //");
    rest.remove_prefix(2);

    const size_t query = rest.find('?');
    std::string_view action = rest.substr(0, query);
    // Some launchers add a slash after the action; it names nothing.
    if (!action.empty() && action.back() == '/') action.remove_suffix(1);
    if (!IsLowerWord(action)) return Refuse(whyNot, "the action must be lower-case letters only");

    Deeplink link;
    link.Action = std::string(action);
    if (query == std::string_view::npos) return link;
    std::string_view parameters = rest.substr(query + 1);
    // An empty query or a trailing & yields an empty pair, which is refused for having no '='.
    while (true) {
        const size_t amp = parameters.find('&');
        const std::string_view pair = parameters.substr(0, amp);
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return Refuse(whyNot, "a parameter has no '='");
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        if (!IsLowerWord(key)) return Refuse(whyNot, "a parameter name must be lower-case letters only");
        if (!IsValue(value)) {
            return Refuse(whyNot, "the value of " + std::string(key) + " must be 1 to " +
                                      std::to_string(kMaxValueLength) + " letters, digits, '-' or '_'");
        }
        // Checked before the insert, so eight parameters pass and a ninth is refused, even if it
        // repeats a name.
        if (link.Parameters.size() == kMaxParameters) return Refuse(whyNot, "too many parameters");
        if (!link.Parameters.emplace(key, value).second) {
            return Refuse(whyNot, "the parameter " + std::string(key) + " is given twice");
        }
        if (amp == std::string_view::npos) break;
        parameters.remove_prefix(amp + 1);
    }
    return link;
}

std::string Deeplink::Printable(std::string_view text) {
    std::string shown;
    for (char c : text.substr(0, kPrintableLength)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > kPrintableLength) shown += "...";
    return shown;
}

std::string Deeplink::Parameter(std::string_view key) const {
    const auto found = Parameters.find(key);
    // Parse stores no empty value, so for a parsed link an empty answer means the parameter is
    // absent.
    return found == Parameters.end() ? std::string() : found->second;
}

}  // namespace game
