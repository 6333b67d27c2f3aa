#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Parsing for every JSON text that comes from a file or from outside. nlohmann parses deep nesting
// without trouble but recurses without bound when such a value is later copied, dumped or destroyed,
// so containers nested deeper than maxDepth are rejected while parsing. These functions never throw:
// on failure they return false, leave `out` untouched and put a readable reason (with the line and
// column, or the byte offset, where the text went wrong) into `error`.
inline constexpr int DefaultJsonMaxDepth = 64;

bool ParseJsonSafe(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                   int maxDepth = DefaultJsonMaxDepth);
bool ParseJsonSafe(std::string_view text, nlohmann::json& out, std::string& error,
                   int maxDepth = DefaultJsonMaxDepth);

// Reads and parses a whole file; the error names the file.
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error,
                  int maxDepth = DefaultJsonMaxDepth);
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  int maxDepth = DefaultJsonMaxDepth);

}  // namespace engine
