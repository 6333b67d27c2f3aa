/*
 * Parses JSON into either nlohmann type with a limit on nesting, and turns the parser's exceptions
 * into a false result and a printable message. Both public pairs of overloads lead to one template
 * each, so the two types behave alike. Reading a file loads it whole, runs the same parse and puts
 * the path before the reason.
 */
#include "engine/json/SafeJson.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Thrown from the parser callback to stop at once. It does not derive from std::exception, so only
// its own handler in Parse catches it.
struct DepthExceeded {};

// Byte offset of the bracket that opens nesting level maxDepth + 1, skipping string contents.
size_t OffsetOfExcessNesting(std::string_view text, int maxDepth) {
    // With maxDepth 2, the text [[[1]]] reaches depth 3 at the third bracket, so the result is 2.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag means nothing to a reader.
// The "last read" part quotes the input, so bytes outside printable ASCII are escaped: a message with
// broken UTF-8 in it would spoil the log it goes to.
std::string ReadableMessage(const char* what) {
    std::string_view message(what);
    if (!message.empty() && message.front() == '[') {
        const size_t close = message.find("] ");
        if (close != std::string_view::npos) message.remove_prefix(close + 2);
    }
    std::string readable;
    for (const char c : message) {
        // Plain char may be signed, and a byte such as 0xc3 would then be negative; as unsigned it
        // is written as \xc3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) readable += c;
        else readable += fmt::format("\\x{:02x}", byte);
    }
    return readable;
}

template <typename Json>
bool Parse(std::string_view text, Json& out, std::string& error, int maxDepth) {
    // The callback sees the depth of the container being opened (0 for the outermost one).
    auto limitDepth = [maxDepth](int depth, nlohmann::detail::parse_event_t event, Json&) {
        const bool opens = event == nlohmann::detail::parse_event_t::object_start ||
                           event == nlohmann::detail::parse_event_t::array_start;
        // The depth starts at 0, so with a limit of 64 the container at depth 64 is the 65th level
        // and is refused. Returning true below keeps the value; false would make nlohmann discard
        // it.
        if (opens && depth + 1 > maxDepth) throw DepthExceeded{};
        return true;
    };
    try {
        // Parsed into a local first, so an exception halfway leaves out untouched.
        Json parsed = Json::parse(text.begin(), text.end(), limitDepth);
        out = std::move(parsed);
        return true;
    } catch (const DepthExceeded&) {
        error = fmt::format("nesting deeper than {} levels at byte {}", maxDepth,
                            OffsetOfExcessNesting(text, maxDepth));
    } catch (const nlohmann::json::exception& e) {
        error = ReadableMessage(e.what());
    } catch (const std::exception& e) {
        error = fmt::format("cannot parse JSON: {}", e.what());
    }
    return false;
}

template <typename Json>
bool ReadFile(const std::filesystem::path& path, Json& out, std::string& error, int maxDepth) {
    // Binary mode keeps line endings as they are, so byte offsets in errors match the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("{}: cannot open file", path.string());
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) {
        error = fmt::format("{}: cannot read file", path.string());
        return false;
    }
    // Kept apart from error so that the path can be put in front of it.
    std::string parseError;
    if (!Parse(contents.str(), out, parseError, maxDepth)) {
        error = fmt::format("{}: {}", path.string(), parseError);
        return false;
    }
    return true;
}

}  // namespace

bool ParseJsonSafe(std::string_view text, nlohmann::ordered_json& out, std::string& error, int maxDepth) {
    return Parse(text, out, error, maxDepth);
}

bool ParseJsonSafe(std::string_view text, nlohmann::json& out, std::string& error, int maxDepth) {
    return Parse(text, out, error, maxDepth);
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::ordered_json& out, std::string& error,
                  int maxDepth) {
    return ReadFile(path, out, error, maxDepth);
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error, int maxDepth) {
    return ReadFile(path, out, error, maxDepth);
}

}  // namespace engine
