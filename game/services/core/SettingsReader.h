#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Reads the fields of one settings file. A field of the wrong type or out of range keeps its
// default and is reported with the file's and the field's names; a missing field keeps its default.
class SettingsReader {
public:
    SettingsReader(const nlohmann::json& json, std::string fileName);

    void Read(const char* field, std::string& out);
    void Read(const char* field, bool& out);
    void Read(const char* field, double& out, double min, double max);
    // A [min, max] pair of numbers.
    void ReadRange(const char* field, double& min, double& max, double lowest, double highest);

    const std::vector<std::string>& Errors() const { return _errors; }
    // Logs every error as "[Vexaro SDK] <file>: <field> ...".
    void LogErrors() const;

private:
    const nlohmann::json* Find(const char* field);
    void Fail(const char* field, const char* what);

    const nlohmann::json& _json;
    std::string _fileName;
    std::vector<std::string> _errors;
};

// Reads a JSON settings file with the nesting limit. On failure logs the reason (naming the file)
// and returns false.
bool ReadSettingsFile(const std::filesystem::path& path, nlohmann::json& out, bool logMissing = true);

}  // namespace game
