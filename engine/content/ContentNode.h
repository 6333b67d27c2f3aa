#pragma once

#include "engine/content/ContentError.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value inside a content file, with the file's name and the path to the value, so that every
// read that finds the wrong kind of value throws a ContentError naming both. The document must
// outlive the node. Numbers must be finite; vectors are arrays of 3 numbers; colours arrays of 3
// or 4 numbers (alpha 1 when left out).
class ContentNode {
public:
    using Json = nlohmann::ordered_json;

    ContentNode(const Json& value, std::string file, std::string field = "");

    const std::string& File() const { return _file; }
    const std::string& Field() const { return _field; }
    const Json& Value() const { return *_value; }

    bool IsObject() const { return _value->is_object(); }
    bool IsArray() const { return _value->is_array(); }
    bool IsNull() const { return _value->is_null(); }

    // Members of an object. Has and Find accept a missing member; Member requires it.
    bool Has(std::string_view key) const;
    std::optional<ContentNode> Find(std::string_view key) const;
    ContentNode Member(std::string_view key) const;
    // Rejects members not in the list: a misspelt field is an error, not a silently used default.
    void RequireOnly(std::initializer_list<std::string_view> allowed) const;
    // The elements of an array.
    std::vector<ContentNode> Elements() const;

    std::string AsString() const;
    double AsNumber() const;
    int AsInt() const;
    bool AsBool() const;
    glm::vec3 AsVec3() const;
    glm::vec4 AsColour() const;

    // Shortcuts for members: without a fallback the member is required.
    std::string String(std::string_view key) const { return Member(key).AsString(); }
    std::string String(std::string_view key, const std::string& fallback) const;
    float Number(std::string_view key) const { return static_cast<float>(Member(key).AsNumber()); }
    float Number(std::string_view key, float fallback) const;
    int Int(std::string_view key) const { return Member(key).AsInt(); }
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    glm::vec3 Vec3(std::string_view key) const { return Member(key).AsVec3(); }
    glm::vec3 Vec3(std::string_view key, const glm::vec3& fallback) const;
    glm::vec4 Colour(std::string_view key) const { return Member(key).AsColour(); }
    glm::vec4 Colour(std::string_view key, const glm::vec4& fallback) const;

    // Checked numbers. Positive must be above 0, NotNegative at least 0, and both at most
    // kMaxNumber, so a slipped exponent (a health of 3e38) is an error instead of an enemy that
    // cannot die. Without a fallback the member is required.
    static constexpr float kMaxNumber = 1.0e6f;
    float Positive(std::string_view key) const;
    float Positive(std::string_view key, float fallback) const;
    float NotNegative(std::string_view key, float fallback) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    float InRange(std::string_view key, float value, bool allowZero) const;
    void RequireObject() const;
    std::string MemberPath(std::string_view key) const;
    std::vector<float> Numbers(size_t minCount, size_t maxCount, const char* expected) const;

    const Json* _value;
    std::string _file;
    std::string _field;
};

}  // namespace engine
