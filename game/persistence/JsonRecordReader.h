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
// ignored. A whole number may be written with a zero fraction (2.0 reads as 2).
//
// A strict reader (content) throws RecordFormatError at the first problem. A lenient reader (the
// player's saves) gives up only the field: a value of another kind or not finite leaves the field
// as it was (its default), a whole number out of range is clamped into it, and each such field is
// reported once through the callback with its path, its problem and what was used instead. Only a
// number within int range is clamped; one beyond it means nothing and falls back like a wrong kind.
class JsonRecordReader {
public:
    using Json = nlohmann::ordered_json;
    using FieldReport = std::function<void(const std::string& message)>;

    // `path` names the object in messages ("" for the top level). With a report the reader is lenient.
    JsonRecordReader(const Json& object, std::string path, FieldReport lenientReport = {});

    bool Has(std::string_view key) const;

    // Each Read is false when the key held a value that was not taken (a lenient reader's fallback).
    bool Read(std::string_view key, int& out, int min = INT_MIN, int max = INT_MAX) const;
    bool Read(std::string_view key, double& out) const;
    bool Read(std::string_view key, float& out) const;
    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, std::string& out) const;

    // Enumerations are stored as their integer values, from 0 to `last`.
    // An identifier, 0 or more; one out of range names no neighbour, so a lenient reader keeps the default.
    bool ReadId(std::string_view key, int& out) const { return ReadWhole(key, out, 0, INT_MAX, false); }

    // A value out of range is no neighbouring value: a lenient reader keeps the default.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    bool Read(std::string_view key, Enum& out, Enum last) const {
        int value = static_cast<int>(out);
        const bool taken = ReadWhole(key, value, 0, static_cast<int>(last), false);
        out = static_cast<Enum>(value);
        return taken;
    }

    // An array of objects: calls readOne(reader of element i, i) for each.
    template <typename ReadOne>
    void ReadObjects(std::string_view key, ReadOne&& readOne) const {
        const Json* found = Find(key);
        if (!found) return;
        const Json& array = *found;
        if (!array.is_array()) {
            Reject(key, "expected an array", "ignored it");
            return;
        }
        for (size_t i = 0; i < array.size(); ++i) {
            const std::string element = std::string(key) + "[" + std::to_string(i) + "]";
            if (!array[i].is_object()) {
                Reject(element, "expected an object", "skipped it");
                continue;
            }
            readOne(JsonRecordReader(array[i], FieldPath(element), _lenientReport), i);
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
    bool ReadWhole(std::string_view key, int& out, int min, int max, bool clamp) const;
    // Throws when strict; when lenient reports the field and what was done instead, and is false.
    bool Reject(std::string_view key, std::string_view problem, std::string_view instead) const;

    const Json& _object;
    std::string _path;
    FieldReport _lenientReport;
};

}  // namespace game
