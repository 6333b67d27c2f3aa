/*
 * Turns a JSON list of screen sizes into vertical offsets and looks one up for a given screen.
 * LoadDefault picks the path, Load parses the file and hands the document to Read, and Read checks
 * each tuple before storing it. Load turns a parse or content error into a log line and an empty
 * config, for which Match finds nothing.
 */
#include "game/ui/framework/ResolutionConfig.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

#include <cmath>

namespace game {

ResolutionConfig ResolutionConfig::Read(const engine::ContentNode& root) {
    root.RequireOnly({"resolutionPosYTuples"});
    std::vector<ResolutionPosYTuple> tuples;
    for (const engine::ContentNode& tuple : root.Member("resolutionPosYTuples").Elements()) {
        tuple.RequireOnly({"width", "height", "posY"});
        const float width = tuple.Number("width");
        const float height = tuple.Number("height");
        // Failing on the member node rather than the tuple ties the error to the exact field.
        if (width <= 0.0f) tuple.Member("width").Fail("must be above 0");
        if (height <= 0.0f) tuple.Member("height").Fail("must be above 0");
        tuples.emplace_back(width, height, tuple.Number("posY"));
    }
    return ResolutionConfig(std::move(tuples));
}

ResolutionConfig ResolutionConfig::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("resolution offsets: {}; no offsets are applied", error);
        return {};
    }
    try {
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("resolution offsets: {}; no offsets are applied", bad.what());
        return {};
    }
}

ResolutionConfig ResolutionConfig::LoadDefault() {
    return Load(engine::ContentRoot::Path() / kDefaultFile);
}

const ResolutionPosYTuple* ResolutionConfig::Match(float screenWidth, float screenHeight) const {
    for (const ResolutionPosYTuple& tuple : _resolutionPosYTuples) {
        // Width is compared with width and height with height, so a 1080 by 1920 tuple accepts
        // 1080.6 by 1919.2 but not 1920 by 1080. With overlapping tuples the earlier one in the
        // document wins.
        if (std::abs(tuple.Width() - screenWidth) <= 1.0f && std::abs(tuple.Height() - screenHeight) <= 1.0f) {
            return &tuple;
        }
    }
    return nullptr;
}

}  // namespace game
