/*
 * Turns a content asset into an EnvironmentFile, checking the field names of each object before
 * reading its values. Read handles the top level and passes the light and each box to ReadLight
 * and ReadBox. A value that breaks a rule is reported through its own node, so that the error can
 * name the field.
 */
#include "game/core/level/EnvironmentFileReader.h"

#include <fmt/format.h>

namespace game {

EnvironmentFile EnvironmentFileReader::Read(const engine::ContentAsset& asset) {
    const engine::ContentNode root = asset.Root();
    root.RequireOnly({"sky", "ambient", "directionalLight", "geometry"});
    EnvironmentFile environment;
    environment.Key = asset.Key;
    environment.Name = asset.Name;
    // The sky may be left out, and Sky then stays empty; ambient, directionalLight and geometry
    // are read without a fallback.
    if (std::optional<engine::ContentNode> sky = root.Find("sky")) {
        sky->RequireOnly({"colour", "horizon"});
        environment.Sky = EnvironmentSky{sky->Colour("colour"), std::nullopt};
        if (sky->Has("horizon")) environment.Sky->Horizon = sky->Colour("horizon");
    }
    // The ambient light has no alpha, so the colour's fourth component is dropped.
    environment.Ambient = glm::vec3(root.Colour("ambient"));
    environment.DirectionalLight = ReadLight(root.Member("directionalLight"));
    const engine::ContentNode geometry = root.Member("geometry");
    const std::vector<engine::ContentNode> boxes = geometry.Elements();
    if (boxes.empty()) geometry.Fail("an environment needs at least one box to stand on");
    for (size_t i = 0; i < boxes.size(); ++i) environment.Geometry.push_back(ReadBox(boxes[i], i));
    return environment;
}

EnvironmentLight EnvironmentFileReader::ReadLight(const engine::ContentNode& node) {
    node.RequireOnly({"direction", "colour", "intensity", "shadows"});
    EnvironmentLight light;
    const engine::ContentNode direction = node.Member("direction");
    const glm::vec3 towards = direction.AsVec3();
    // This comes before normalising, which would divide by zero. Any other length is accepted: (0,
    // -2, 0) becomes (0, -1, 0), so the length does not affect the brightness.
    if (glm::length(towards) < 1e-4f) direction.Fail("the light's direction cannot be zero");
    light.Direction = glm::normalize(towards);
    light.Colour = glm::vec3(node.Colour("colour"));
    const engine::ContentNode intensity = node.Member("intensity");
    light.Intensity = static_cast<float>(intensity.AsNumber());
    if (light.Intensity < 0.0f) intensity.Fail("the intensity cannot be negative");
    light.Shadows = node.Bool("shadows", true);
    return light;
}

EnvironmentBox EnvironmentFileReader::ReadBox(const engine::ContentNode& node, size_t index) {
    node.RequireOnly({"name", "position", "size", "rotationY", "colour"});
    EnvironmentBox box;
    // The default name uses the position in the list, counted from 0 and including named boxes: an
    // unnamed third box becomes Box2.
    box.Name = node.String("name", fmt::format("Box{}", index));
    box.Position = node.Vec3("position");
    const engine::ContentNode size = node.Member("size");
    box.Size = size.AsVec3();
    // Zero is refused as well as negative, so a flat box does not pass.
    if (box.Size.x <= 0.0f || box.Size.y <= 0.0f || box.Size.z <= 0.0f) size.Fail("every side must be positive");
    box.RotationY = node.Number("rotationY", 0.0f);
    box.Colour = node.Colour("colour", glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
    return box;
}

}  // namespace game
