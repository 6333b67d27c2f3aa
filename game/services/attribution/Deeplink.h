#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A link of the game's own scheme, "brimwarden://<action>?<key>=<value>&...", read strictly: the
// action and the keys are lower-case letters, the values letters, digits, '-' and '_', and there is
// no path, port, user, fragment or escape. So a link can only name an action and a few plain words;
// it can never carry a file, a path, a command or another address.
struct Deeplink {
    static constexpr std::string_view kScheme = "brimwarden";
    // A longer text is not a link the game made.
    static constexpr size_t kMaxLength = 256;
    static constexpr size_t kMaxValueLength = 32;
    static constexpr size_t kMaxParameters = 8;

    std::string Action;
    std::map<std::string, std::string, std::less<>> Parameters;

    // The link, or nothing with the reason in whyNot.
    static std::optional<Deeplink> Parse(std::string_view text, std::string& whyNot);
    // The scheme is the game's own (any case): the text is meant for the game, well-formed or not.
    static bool HasGameScheme(std::string_view text);
    // A text that can be logged: printable ASCII only (others as '?'), cut to a short length.
    static std::string Printable(std::string_view text);

    // The value of a parameter, or empty.
    std::string Parameter(std::string_view key) const;
};

}  // namespace game
