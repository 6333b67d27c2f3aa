/*
 * Keeps the builders by key and runs them between BeginBatch and EndBatch on the target scene. A
 * scene key holds a list of builders run in order, a template key just one. Plain and tuned
 * templates share one map, so registering either kind replaces whatever the key held.
 */
#include "engine/content/Templates.h"

namespace engine {

// Clears the whole list, extensions included, so a scene has to be registered before it is
// extended.
void Templates::RegisterScene(std::string key, SceneBuilder builder) {
    auto& builders = _scenes[std::move(key)];
    builders.clear();
    builders.push_back(std::move(builder));
}

// Creates the list when the key is new, after which HasScene reports true for it.
void Templates::ExtendScene(const std::string& key, SceneBuilder builder) { _scenes[key].push_back(std::move(builder)); }

void Templates::RegisterTemplate(std::string key, EntityBuilder builder) {
    _templates[std::move(key)] = [builder = std::move(builder)](Scene& scene, Transform* parent,
                                                               const ContentNode&) -> Entity& {
        return builder(scene, parent);
    };
}

void Templates::RegisterTunedTemplate(std::string key, TunedBuilder builder) {
    _templates[std::move(key)] = std::move(builder);
}

std::vector<std::string> Templates::TemplateKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, builder] : _templates) keys.push_back(key);
    return keys;
}

void Templates::BuildScene(const std::string& key, Scene& scene) const {
    auto found = _scenes.find(key);
    if (found == _scenes.end()) throw ConfigurationError("no scene registered as \"" + key + "\"");
    scene.BeginBatch();
    try {
        for (const auto& builder : found->second) builder(scene);
    } catch (...) {
        // The batch is closed on failure too, or the scene would be left inside it when the
        // exception reaches the caller.
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
}

Entity& Templates::Instantiate(const std::string& key, Scene& scene, Transform* parent) const {
    // Shared by the calls without tuning. The key takes the place of the file name, so an error
    // from a tuned builder names the template.
    static const ContentNode::Json noTuning = ContentNode::Json::object();
    return Instantiate(key, scene, parent, ContentNode(noTuning, key));
}

Entity& Templates::Instantiate(const std::string& key, Scene& scene, Transform* parent,
                               const ContentNode& tuning) const {
    auto found = _templates.find(key);
    if (found == _templates.end()) throw ConfigurationError("no template registered as \"" + key + "\"");
    scene.BeginBatch();
    Entity* entity = nullptr;
    try {
        entity = &found->second(scene, parent, tuning);
    } catch (...) {
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
    return *entity;
}

}  // namespace engine
