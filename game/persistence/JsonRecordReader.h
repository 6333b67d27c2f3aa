#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// A value of the wrong kind or out of range in a JSON record; the message starts with the path
// of the field ("Currencies[2].Amount: expected a number").
class RecordFormatError : public std::runtime_error {
public:
    // An empty field stands for the whole text.
    RecordFormatError(std::string field, std::string problem);

    const std::string& Field() const { return _field; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _field;
    std::string _problem;
};

// Reads the fields of one JSON object into a record, checking each value's kind and range, so a
// record never holds a value its file could not have meant. Read() leaves the field as it is when
// the key is absent; Require() treats an absent key as an error. Keys it is not asked for are
// ignored. Every problem throws RecordFormatError.
class JsonRecordReader {
public:
    using Json = nlohmann::ordered_json;

    // `path` names the object in messages ("" for the top level).
    JsonRecordReader(const Json& object, std::string path);

    bool Has(std::string_view key) const;

    void Read(std::string_view key, int& out, int min = INT_MIN, int max = INT_MAX) const;
    void Read(std::string_view key, double& out) const;
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, std::string& out) const;

    // Enumerations are stored as their integer values, from 0 to `last`.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Read(std::string_view key, Enum& out, Enum last) const {
        int value = static_cast<int>(out);
        Read(key, value, 0, static_cast<int>(last));
        out = static_cast<Enum>(value);
    }

    // An array of objects: calls readOne(reader of element i, i) for each.
    template <typename ReadOne>
    void ReadObjects(std::string_view key, ReadOne&& readOne) const {
        const Json* found = Find(key);
        if (!found) return;
        const Json& array = *found;
        if (!array.is_array()) throw Error(key, "expected an array");
        for (size_t i = 0; i < array.size(); ++i) {
            const std::string elementPath = FieldPath(key) + "[" + std::to_string(i) + "]";
            if (!array[i].is_object()) throw RecordFormatError(elementPath, "expected an object");
            readOne(JsonRecordReader(array[i], elementPath), i);
        }
    }

    template <typename T, typename... Extra>
    void Require(std::string_view key, T& out, Extra&&... extra) const {
        if (!Has(key)) throw Error(key, "missing");
        Read(key, out, std::forward<Extra>(extra)...);
    }
    template <typename ReadOne>
    void RequireObjects(std::string_view key, ReadOne&& readOne) const {
        if (!Has(key)) throw Error(key, "missing");
        ReadObjects(key, std::forward<ReadOne>(readOne));
    }

    std::string FieldPath(std::string_view key) const;
    RecordFormatError Error(std::string_view key, std::string_view problem) const;

    // Reads an authored content file: `read` gets its top-level object. A file that cannot be read
    // or parsed, and any field `read` rejects, throw engine::ContentError naming the file and the field.
    static void ReadContentFile(const std::filesystem::path& file, const std::function<void(const JsonRecordReader&)>& read);

private:
    const Json* Find(std::string_view key) const;

    const Json& _object;
    std::string _path;
};

}  // namespace game
