/*
 * Loads the promotion cards from JSON and checks them field by field, so that one bad card rejects
 * the whole document with an error. Load reads the file and hands its root to Read, which can also
 * be used alone on a node already in memory. An empty card list is valid.
 */
#include "game/services/crosspromo/CrossPromoConfig.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/json/SafeJson.h"

#include <algorithm>

namespace game {

namespace {

constexpr size_t kMaxLinkLength = 200;

// An https address of plain characters: nothing a shell or a launcher could read as more than one
// address, and no other scheme (a file, a program).
bool IsWebLink(const std::string& link) {
    static constexpr std::string_view kPrefix = "https://";
    if (link.size() <= kPrefix.size() || link.size() > kMaxLinkLength || link.compare(0, kPrefix.size(), kPrefix) != 0) {
        return false;
    }
    // Explicit ASCII ranges keep the result independent of the locale. Spaces, quotes, "#" and "@"
    // are among the characters refused.
    return std::all_of(link.begin(), link.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-._~/:?=&%").find(c) != std::string_view::npos;
    });
}

}  // namespace

CrossPromoConfig CrossPromoConfig::Read(const engine::ContentNode& root) {
    root.RequireOnly({"cards"});
    CrossPromoConfig config;
    for (const engine::ContentNode& node : root.Member("cards").Elements()) {
        node.RequireOnly({"id", "title", "text", "icon", "link"});
        // Id and title have no default; text, icon and link may be left out and are then empty.
        Card card{node.String("id"), node.String("title"), node.String("text", ""), node.String("icon", ""),
                  node.String("link", "")};
        if (card.Id.empty()) node.Member("id").Fail("must not be empty");
        if (card.Title.empty()) node.Member("title").Fail("must not be empty");
        if (!card.Link.empty() && !IsWebLink(card.Link)) {
            node.Member("link").Fail("expected an https:// address of letters, digits and -._~/:?=&%");
        }
        config.Cards.push_back(std::move(card));
    }
    return config;
}

CrossPromoConfig CrossPromoConfig::Load(const std::filesystem::path& vexaroContentFolder) {
    const std::filesystem::path file = vexaroContentFolder / kFileName;
    nlohmann::ordered_json document;
    std::string error;
    // A read failure becomes a ContentError too, so callers can handle bad files and bad fields in
    // one place.
    if (!engine::ReadJsonFile(file, document, error)) throw engine::ContentError(file.string(), "", error);
    return Read(engine::ContentNode(document, file.string()));
}

}  // namespace game
