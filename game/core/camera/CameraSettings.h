#pragma once

#include "game/core/CameraType.h"
#include "game/core/camera/CameraNoise.h"
#include "game/core/camera/GameplayFraming.h"

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// The pose and lens of one virtual camera. Position and LookAt place it while it has no targets;
// with targets it keeps the same offsets from them (the hero stands at the origin of every level).
struct VirtualCameraSettings {
    glm::vec3 Position{0.0f, 10.0f, -8.0f};
    glm::vec3 LookAt{0.0f, 0.0f, 3.0f};
    float FieldOfView = 60.0f;
    float OrthographicSize = 8.0f;
    float FollowDamping = 0.0f;
};

// A blend time of its own between two camera types.
struct CameraBlendSettings {
    CameraType From = CameraType::MainMenu;
    CameraType To = CameraType::Gameplay;
    float Seconds = 1.0f;
};

// The camera rig of the game scene, read from content ("cameras/Cameras.json"): one pose per camera
// type and the two alternative gameplay cameras, the blend times, the zoom and the shake. Every
// field may be left out; unknown fields are errors.
struct CameraSettings {
    static constexpr const char* kDefaultFile = "cameras/Cameras.json";

    float DefaultBlendSeconds = 1.0f;
    std::vector<CameraBlendSettings> Blends;
    float ZoomDuration = 2.0f;  // seconds
    float ZoomSpeed = 5.0f;
    float ZoomFieldOfView = 45.0f;  // degrees
    float ZoomCooldown = 7.5f;  // seconds
    NoiseProfile Noise;
    float NearClip = 0.3f;
    float FarClip = 300.0f;
    std::array<VirtualCameraSettings, 6> Cameras;  // by CameraType
    VirtualCameraSettings GameplayABTest1;
    VirtualCameraSettings GameplayABTest2;
    // How the gameplay cameras place themselves around the fight.
    FramingSettings Framing;

    const VirtualCameraSettings& Camera(CameraType type) const { return Cameras[static_cast<size_t>(type)]; }
    float BlendSeconds(CameraType from, CameraType to) const;

    // Throws engine::ContentError naming the file and the field.
    static CameraSettings Read(const engine::ContentNode& root);
    // On any problem logs it and returns the built-in rig.
    static CameraSettings Load(const std::filesystem::path& file);
    static CameraSettings LoadDefault();
};

std::string_view ToString(CameraType type);
std::optional<CameraType> CameraTypeFromName(std::string_view name);

}  // namespace game
