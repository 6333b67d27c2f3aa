/*
 * Turns members of a parsed JSON object into typed fields. Each Read looks its key up, returns
 * true at once when it is absent, checks kind and range, and only then assigns. Refused values go
 * to Reject, where the presence of a report callback decides between throwing and falling back.
 * Field paths are built as readers nest, so an error raised deep in a record still names its
 * place, and ReadContentFile adds the file name.
 */
#include "game/persistence/JsonRecordReader.h"

#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace game {

namespace {

std::string Describe(const std::string& field, const std::string& problem) {
    return field.empty() ? problem : field + ": " + problem;
}

}  // namespace

// The base is initialised before the members, so Describe reads both strings before they are moved
// from.
RecordFormatError::RecordFormatError(std::string field, std::string problem)
    : std::runtime_error(Describe(field, problem)), _field(std::move(field)), _problem(std::move(problem)) {}

// Keeps a reference to the object, not a copy, so the JSON must outlive the reader.
JsonRecordReader::JsonRecordReader(const Json& object, std::string path, FieldReport lenientReport)
    : _object(object), _path(std::move(path)), _lenientReport(std::move(lenientReport)) {
    if (!_object.is_object()) throw RecordFormatError(_path, "expected a JSON object");
}

// The false returned here is what the Read methods pass on when they leave a field at its default.
bool JsonRecordReader::Reject(std::string_view key, std::string_view problem, std::string_view instead) const {
    if (!_lenientReport) throw Error(key, problem);
    _lenientReport(fmt::format("{}: {}; {}", FieldPath(key), problem, instead));
    return false;
}

void JsonRecordReader::ReadContentFile(const std::filesystem::path& file,
                                       const std::function<void(const JsonRecordReader&)>& read) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw engine::ContentError(file.string(), "", "cannot open the file");
    std::ostringstream text;
    text << input.rdbuf();
    Json json;
    std::string error;
    if (!engine::ParseJsonSafe(text.str(), json, error)) throw engine::ContentError(file.string(), "", error);
    try {
        // Without a report callback the reader is strict, so the first bad field ends the read
        // with an exception.
        read(JsonRecordReader(json, ""));
    } catch (const RecordFormatError& e) {
        throw engine::ContentError(file.string(), e.Field(), e.Problem());
    }
}

bool JsonRecordReader::Has(std::string_view key) const { return Find(key) != nullptr; }

// A key that holds JSON null still counts as present, so the Read methods reject it as a wrong
// kind instead of treating it as absent.
const JsonRecordReader::Json* JsonRecordReader::Find(std::string_view key) const {
    auto found = _object.find(key);
    return found == _object.end() ? nullptr : &found.value();
}

std::string JsonRecordReader::FieldPath(std::string_view key) const {
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

RecordFormatError JsonRecordReader::Error(std::string_view key, std::string_view problem) const {
    return RecordFormatError(FieldPath(key), std::string(problem));
}

namespace {

// The value as a whole number, saturated to the 64-bit range; nothing when it is not a whole number.
std::optional<int64_t> WholeNumber(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        return number > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::floor(number) != number) return std::nullopt;
    // 2^63 is one past INT64_MAX and casting it would be undefined, hence >=; -2^63 is exactly
    // INT64_MIN and may be cast, hence the strict < below.
    if (number >= 0x1p63) return INT64_MAX;
    if (number < -0x1p63) return INT64_MIN;
    return static_cast<int64_t>(number);
}

}  // namespace

bool JsonRecordReader::Read(std::string_view key, int& out, int min, int max) const {
    return ReadWhole(key, out, min, max, true);
}

bool JsonRecordReader::ReadWhole(std::string_view key, int& out, int min, int max, bool clamp) const {
    const Json* value = Find(key);
    if (!value) return true;
    const std::string range = fmt::format("expected a whole number from {} to {}", min, max);
    const std::optional<int64_t> number = WholeNumber(*value);
    if (number && *number >= min && *number <= max) {
        out = static_cast<int>(*number);
        return true;
    }
    // With a range of 0 to 3 and clamping on, 7 goes on to become 3, while 5000000000 lies beyond
    // int and leaves the field unchanged.
    if (!number || !clamp || *number < INT_MIN || *number > INT_MAX) {
        return Reject(key, range, fmt::format("using {}", out));
    }
    const int clamped = *number < min ? min : max;
    // The result is ignored on purpose: a strict reader has thrown by now, and a lenient one
    // counts the clamped value as taken, so the method returns true.
    Reject(key, range, fmt::format("using {}", clamped));
    out = clamped;
    return true;
}

bool JsonRecordReader::Read(std::string_view key, double& out) const {
    const Json* value = Find(key);
    if (!value) return true;
    // The kind is tested first because get<double>() throws on a value such as a string.
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        return Reject(key, "expected a finite number", fmt::format("using {}", out));
    }
    out = value->get<double>();
    return true;
}

bool JsonRecordReader::Read(std::string_view key, float& out) const {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        return Reject(key, "expected a finite number", fmt::format("using {}", out));
    }
    const double number = value->get<double>();
    // 1e39 is finite as a double but exceeds the largest float, about 3.4e38, so it is refused
    // before the narrowing cast.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        return Reject(key, "number too large", fmt::format("using {}", out));
    }
    out = static_cast<float>(number);
    return true;
}

bool JsonRecordReader::Read(std::string_view key, bool& out) const {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_boolean()) return Reject(key, "expected true or false", fmt::format("using {}", out));
    out = value->get<bool>();
    return true;
}

bool JsonRecordReader::Read(std::string_view key, std::string& out) const {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_string()) return Reject(key, "expected a string", fmt::format("using \"{}\"", out));
    out = value->get<std::string>();
    return true;
}

}  // namespace game
