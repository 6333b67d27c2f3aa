/*
 * Reads a JSON object in two ways: nlohmann turns the text into values, and a small scanner cuts
 * the same text into members with their exact characters. The scanner checks little by itself, so
 * it runs only after the parser has accepted the text, or a copy of it in which numbers too large
 * for a double became null. The helpers named End take an index and return the one just past what
 * they read, so calls chain. Append goes the other way, writing kept members back into a dumped
 * object.
 */
#include "engine/json/JsonObjectText.h"

#include "engine/json/SafeJson.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Exactly the white space of the JSON grammar; std::isspace would also accept others, such as a
// form feed.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipSpace(std::string_view text, size_t i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

// Just past the string token that opens at i.
size_t StringEnd(std::string_view text, size_t i) {
    for (++i; i < text.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not close the
        // string.
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return text.size();
}

size_t DigitsEnd(std::string_view text, size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Just past the JSON number that starts at i, or i when none does.
size_t NumberEnd(std::string_view text, size_t i) {
    size_t at = i;
    if (at < text.size() && text[at] == '-') ++at;
    if (at >= text.size() || !IsDigit(text[at])) return i;
    // A leading zero stands alone in JSON: 012 reads as 0 and then 12, both copied unchanged, so
    // the text stays malformed for the parser.
    at = text[at] == '0' ? at + 1 : DigitsEnd(text, at);
    if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) at = DigitsEnd(text, at + 1);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) at = DigitsEnd(text, exponent);
    }
    return at;
}

// The text with every number beyond double range written as null: the parser refuses such
// numbers, and null is what a reader makes of a value it cannot hold.
std::string WithHugeNumbersAsNull(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Strings are copied whole, so digits inside them are not taken for numbers.
        if (text[i] == '"') {
            const size_t end = StringEnd(text, i);
            out.append(text.substr(i, end - i));
            i = end;
        } else if (const size_t end = NumberEnd(text, i); end > i) {
            const std::string number(text.substr(i, end - i));
            // strtod gives infinity for 1e400, so {"a":1e400} becomes {"a":null}.
            if (std::isfinite(std::strtod(number.c_str(), nullptr))) out += number;
            else out += "null";
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Just past the value that starts at i, in text already known to be JSON.
size_t ValueEnd(std::string_view text, size_t i) {
    int depth = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = StringEnd(text, i);
            if (depth == 0) return i;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // At depth 0 this bracket closes the enclosing object, so a scalar ends before it: in
            // {"a":1} the value is just 1.
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || IsSpace(c))) {
            return i;
        }
        ++i;
    }
    return i;
}

bool SplitMembers(std::string_view text, std::vector<JsonMemberText>& members) {
    size_t i = SkipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return false;
    i = SkipSpace(text, i + 1);
    if (i < text.size() && text[i] == '}') return true;
    while (i < text.size() && text[i] == '"') {
        JsonMemberText member;
        const size_t keyEnd = StringEnd(text, i);
        member.KeyText = text.substr(i, keyEnd - i);
        nlohmann::json key;
        std::string error;
        if (!ParseJsonSafe(member.KeyText, key, error) || !key.is_string()) return false;
        member.Key = key.get<std::string>();
        i = SkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') return false;
        i = SkipSpace(text, i + 1);
        const size_t valueEnd = ValueEnd(text, i);
        member.ValueText = text.substr(i, valueEnd - i);
        members.push_back(std::move(member));
        i = SkipSpace(text, valueEnd);
        if (i < text.size() && text[i] == ',') {
            i = SkipSpace(text, i + 1);
            continue;
        }
        return i < text.size() && text[i] == '}';
    }
    return false;
}

}  // namespace

bool JsonObjectText::Parse(std::string_view text, nlohmann::ordered_json& object, std::vector<JsonMemberText>& members,
                           std::string& error) {
    members.clear();
    nlohmann::ordered_json whole;
    if (ParseJsonSafe(text, whole, error)) {
        if (!whole.is_object()) {
            error = "not a JSON object";
            return false;
        }
        object = std::move(whole);
        // The object has been read either way; a list cut short is dropped rather than handed out
        // as if it were whole.
        if (!SplitMembers(text, members)) members.clear();
        return true;
    }
    // The parser refuses numbers beyond double range; the grammar does not.
    const std::string held = WithHugeNumbersAsNull(text);
    // Nothing was replaced, so huge numbers were not the cause and the parser's first error
    // stands.
    if (held == text) return false;
    nlohmann::ordered_json parsed;
    std::string ignored;
    if (!ParseJsonSafe(held, parsed, ignored) || !parsed.is_object()) return false;
    if (!SplitMembers(text, members)) return false;
    // Assigned only after every check has passed, so a failure leaves the caller's object as it
    // was.
    object = std::move(parsed);
    return true;
}

std::string JsonObjectText::Append(std::string json, const std::vector<JsonMemberText>& members) {
    if (members.empty() || json.empty() || json.back() != '}') return json;
    json.pop_back();
    // After the closing brace is gone, an empty object is a bare "{" and needs no comma before its
    // first member; {"a":1} does.
    bool first = json == "{";
    for (const JsonMemberText& member : members) {
        if (!first) json += ',';
        first = false;
        json += member.KeyText;
        json += ':';
        json += member.ValueText;
    }
    json += '}';
    return json;
}

}  // namespace engine
