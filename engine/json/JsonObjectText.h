#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One member of a JSON object exactly as it was written.
struct JsonMemberText {
    std::string Key;        // decoded
    std::string KeyText;    // the quoted key as written, escapes and all
    std::string ValueText;  // the value as written, without the white space around it

    friend bool operator==(const JsonMemberText&, const JsonMemberText&) = default;
};

// Reads a JSON object for a record that must keep what it does not understand and must not lose
// everything to one value it cannot hold.
//
// The text must be JSON by the grammar: a number too large for a double (1e400) is JSON, though
// nlohmann refuses it. Such a number reads as null in `object`, and every member keeps its exact
// text in `members`, so it can be written back unchanged. Nesting is limited as in ParseJsonSafe.
class JsonObjectText {
public:
    // False, with a reason in `error`, when the text is not JSON or not an object.
    static bool Parse(std::string_view text, nlohmann::ordered_json& object, std::vector<JsonMemberText>& members,
                      std::string& error);

    // `json` (the dump of an object) with the members appended, as written.
    static std::string Append(std::string json, const std::vector<JsonMemberText>& members);
};

}  // namespace engine
