#include "game/persistence/JsonRecordReader.h"

#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace game {

namespace {

std::string Describe(const std::string& field, const std::string& problem) {
    return field.empty() ? problem : field + ": " + problem;
}

}  // namespace

RecordFormatError::RecordFormatError(std::string field, std::string problem)
    : std::runtime_error(Describe(field, problem)), _field(std::move(field)), _problem(std::move(problem)) {}

JsonRecordReader::JsonRecordReader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {
    if (!_object.is_object()) throw RecordFormatError(_path, "expected a JSON object");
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
        read(JsonRecordReader(json, ""));
    } catch (const RecordFormatError& e) {
        throw engine::ContentError(file.string(), e.Field(), e.Problem());
    }
}

bool JsonRecordReader::Has(std::string_view key) const { return Find(key) != nullptr; }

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

void JsonRecordReader::Read(std::string_view key, int& out, int min, int max) const {
    const Json* value = Find(key);
    if (!value) return;
    const std::string range = fmt::format("expected a whole number from {} to {}", min, max);
    if (!value->is_number_integer()) throw Error(key, range);
    // Compared as 64-bit values first, so a huge number never wraps into the range.
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() > static_cast<uint64_t>(max)) throw Error(key, range);
    }
    const int64_t number = value->get<int64_t>();
    if (number < min || number > max) throw Error(key, range);
    out = static_cast<int>(number);
}

void JsonRecordReader::Read(std::string_view key, double& out) const {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_number()) throw Error(key, "expected a number");
    const double number = value->get<double>();
    if (!std::isfinite(number)) throw Error(key, "expected a finite number");
    out = number;
}

void JsonRecordReader::Read(std::string_view key, float& out) const {
    double number = out;
    Read(key, number);
    if (std::abs(number) > std::numeric_limits<float>::max()) throw Error(key, "number too large");
    out = static_cast<float>(number);
}

void JsonRecordReader::Read(std::string_view key, bool& out) const {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) throw Error(key, "expected true or false");
    out = value->get<bool>();
}

void JsonRecordReader::Read(std::string_view key, std::string& out) const {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_string()) throw Error(key, "expected a string");
    out = value->get<std::string>();
}

}  // namespace game
