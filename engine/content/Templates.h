#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Builders of scenes and entity templates, registered by key ("Scenes/Game", "Enemies/Swordsman").
// A template builder makes its entities inside a batch, so its components may depend on each other.
// A tuned template also reads the tuning values that a content file gives the instance ("health":
// 120); reading them through the node makes a bad value an error that names the file and field.
// The node is valid during the builder's call only: a builder copies what it keeps.
class Templates {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using EntityBuilder = std::function<Entity&(Scene&, Transform* parent)>;
    using TunedBuilder = std::function<Entity&(Scene&, Transform* parent, const ContentNode& tuning)>;

    void RegisterScene(std::string key, SceneBuilder builder);
    // Adds a builder that runs after the scene's own ones, in the order added: each feature of a
    // scene adds its objects this way.
    void ExtendScene(const std::string& key, SceneBuilder builder);
    void RegisterTemplate(std::string key, EntityBuilder builder);
    void RegisterTunedTemplate(std::string key, TunedBuilder builder);
    bool HasScene(const std::string& key) const { return _scenes.count(key) > 0; }
    bool HasTemplate(const std::string& key) const { return _templates.count(key) > 0; }
    std::vector<std::string> TemplateKeys() const;

    // Builds the scene's objects in one batch. Throws ConfigurationError for an unknown key.
    void BuildScene(const std::string& key, Scene& scene) const;
    // Builds one instance of a template in one batch. Throws ConfigurationError for an unknown key.
    Entity& Instantiate(const std::string& key, Scene& scene, Transform* parent = nullptr) const;
    // The same with tuning values (an object); a plain template ignores them.
    Entity& Instantiate(const std::string& key, Scene& scene, Transform* parent, const ContentNode& tuning) const;

private:
    std::map<std::string, std::vector<SceneBuilder>> _scenes;
    std::map<std::string, TunedBuilder> _templates;
};

}  // namespace engine
