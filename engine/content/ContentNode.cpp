/*
 * Reads typed values out of a parsed JSON document and throws a ContentError for a wrong kind, a
 * missing member or a number out of range. A node points into the document without copying it, and
 * each step down makes a new node with a longer path. The keyed readers go through Find or Member
 * to the As methods, which check the kind; the checked numbers then add a range test.
 */
#include "engine/content/ContentNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The parser stores 5, -5 and 5.5 as three different types, yet all three are reported as a
// number.
std::string KindOf(const ContentNode::Json& value) {
    switch (value.type()) {
        case ContentNode::Json::value_t::null: return "null";
        case ContentNode::Json::value_t::object: return "an object";
        case ContentNode::Json::value_t::array: return "an array";
        case ContentNode::Json::value_t::string: return "a string";
        case ContentNode::Json::value_t::boolean: return "a boolean";
        case ContentNode::Json::value_t::number_integer:
        case ContentNode::Json::value_t::number_unsigned:
        case ContentNode::Json::value_t::number_float: return "a number";
        default: return "an unreadable value";
    }
}

}  // namespace

ContentNode::ContentNode(const Json& value, std::string file, std::string field)
    : _value(&value), _file(std::move(file)), _field(std::move(field)) {}

void ContentNode::Fail(const std::string& problem) const { throw ContentError(_file, _field, problem); }

// The library answers a lookup in an array or a string as not found, so without this check a value
// of the wrong kind would pass for an object that lacks the member.
void ContentNode::RequireObject() const {
    if (!_value->is_object()) Fail("expected an object, found " + KindOf(*_value));
}

// Field objects[2] and key position give objects[2].position; at the root, whose field is empty,
// the key stands alone without a leading dot.
std::string ContentNode::MemberPath(std::string_view key) const {
    return _field.empty() ? std::string(key) : _field + "." + std::string(key);
}

bool ContentNode::Has(std::string_view key) const {
    RequireObject();
    return _value->contains(key);
}

// A member written as null is still found, so the readers with a fallback do not use it there: the
// typed read fails on the null.
std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    RequireObject();
    auto found = _value->find(key);
    if (found == _value->end()) return std::nullopt;
    return ContentNode(*found, _file, MemberPath(key));
}

ContentNode ContentNode::Member(std::string_view key) const {
    std::optional<ContentNode> found = Find(key);
    // Thrown directly, because Fail would name this node, the parent, instead of the absent
    // member.
    if (!found) throw ContentError(_file, MemberPath(key), "missing required field");
    return *found;
}

void ContentNode::RequireOnly(std::initializer_list<std::string_view> allowed) const {
    RequireObject();
    // Members keep their order from the file, so the first unknown one is the one reported.
    for (const auto& [key, value] : _value->items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw ContentError(_file, MemberPath(key), "unknown field");
        }
    }
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!_value->is_array()) Fail("expected an array, found " + KindOf(*_value));
    std::vector<ContentNode> elements;
    elements.reserve(_value->size());
    for (size_t i = 0; i < _value->size(); ++i) {
        elements.emplace_back((*_value)[i], _file, fmt::format("{}[{}]", _field, i));
    }
    return elements;
}

std::string ContentNode::AsString() const {
    if (!_value->is_string()) Fail("expected a string, found " + KindOf(*_value));
    return _value->get<std::string>();
}

double ContentNode::AsNumber() const {
    if (!_value->is_number()) Fail("expected a number, found " + KindOf(*_value));
    const double number = _value->get<double>();
    // The parser turns out-of-range literals such as 1e999 into infinities.
    if (!std::isfinite(number)) Fail("expected a finite number");
    // Values are used as single-precision floats.
    if (std::fabs(number) > std::numeric_limits<float>::max()) Fail("number out of range");
    return number;
}

int ContentNode::AsInt() const {
    // A literal such as 2.0 is stored as a float and is refused here, though its value is whole.
    if (!_value->is_number_integer()) Fail("expected a whole number, found " + KindOf(*_value));
    // Unsigned values are compared as unsigned, since one above the int64_t maximum would turn
    // negative when read as signed and could pass the upper bound. 3000000000 takes this branch
    // and fails against 2147483647.
    if (_value->is_number_unsigned()) {
        if (_value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) Fail("number out of range");
    } else {
        const int64_t number = _value->get<int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail("number out of range");
        }
    }
    return _value->get<int>();
}

bool ContentNode::AsBool() const {
    if (!_value->is_boolean()) Fail("expected true or false, found " + KindOf(*_value));
    return _value->get<bool>();
}

// The length is checked before an element is read, so a caller may index up to minCount - 1
// without a test of its own. Reading through Elements gives an error the index of the bad number.
std::vector<float> ContentNode::Numbers(size_t minCount, size_t maxCount, const char* expected) const {
    if (!_value->is_array() || _value->size() < minCount || _value->size() > maxCount) {
        Fail(std::string("expected ") + expected + ", found " + KindOf(*_value));
    }
    std::vector<float> numbers;
    for (const ContentNode& element : Elements()) numbers.push_back(static_cast<float>(element.AsNumber()));
    return numbers;
}

glm::vec3 ContentNode::AsVec3() const {
    const std::vector<float> n = Numbers(3, 3, "an array of 3 numbers");
    return {n[0], n[1], n[2]};
}

glm::vec4 ContentNode::AsColour() const {
    const std::vector<float> n = Numbers(3, 4, "a colour of 3 or 4 numbers");
    // Alpha is checked like the other channels. There is no upper limit, so 2.5 is accepted.
    for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] < 0.0f) ContentNode((*_value)[i], _file, fmt::format("{}[{}]", _field, i)).Fail("colour channels cannot be negative");
    }
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

std::string ContentNode::String(std::string_view key, const std::string& fallback) const {
    std::optional<ContentNode> found = Find(key);
    return found ? found->AsString() : fallback;
}

float ContentNode::Number(std::string_view key, float fallback) const {
    std::optional<ContentNode> found = Find(key);
    return found ? static_cast<float>(found->AsNumber()) : fallback;
}

// Takes a value already read and looks the member up again only to give an error its path. With
// allowZero, 0 passes and -0.5 fails; without it, 0 fails too. Exactly kMaxNumber is accepted.
float ContentNode::InRange(std::string_view key, float value, bool allowZero) const {
    if (allowZero ? value < 0.0f : !(value > 0.0f)) Member(key).Fail(allowZero ? "cannot be negative" : "must be above 0");
    if (value > kMaxNumber) Member(key).Fail("must be at most 1000000");
    return value;
}

float ContentNode::Positive(std::string_view key) const { return InRange(key, Number(key), false); }

float ContentNode::Positive(std::string_view key, float fallback) const {
    return InRange(key, Number(key, fallback), false);
}

float ContentNode::NotNegative(std::string_view key, float fallback) const {
    return InRange(key, Number(key, fallback), true);
}

int ContentNode::Int(std::string_view key, int fallback) const {
    std::optional<ContentNode> found = Find(key);
    return found ? found->AsInt() : fallback;
}

bool ContentNode::Bool(std::string_view key, bool fallback) const {
    std::optional<ContentNode> found = Find(key);
    return found ? found->AsBool() : fallback;
}

glm::vec3 ContentNode::Vec3(std::string_view key, const glm::vec3& fallback) const {
    std::optional<ContentNode> found = Find(key);
    return found ? found->AsVec3() : fallback;
}

glm::vec4 ContentNode::Colour(std::string_view key, const glm::vec4& fallback) const {
    std::optional<ContentNode> found = Find(key);
    return found ? found->AsColour() : fallback;
}

}  // namespace engine
