/*
 * Builds the camera rig from a JSON document laid over the defaults of CameraSettings. Read walks
 * the tree through small readers, each of which takes the present value as its fallback, so a file
 * need only name what it changes. A bad value ends the reading with a ContentError that points at
 * the field. Load catches that error, logs it and returns the defaults whole, never a half-read
 * rig. The name table at the top serves both the parsing and the printing of camera types.
 */
#include "game/core/camera/CameraSettings.h"

#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// The position in this table is the numeric value of the CameraType, cast in both directions
// below, so the order must follow the enum. CameraSettings::Cameras is indexed by the same
// numbers.
constexpr std::array<std::string_view, 6> kTypeNames = {"MainMenu", "Gameplay", "Meta", "Shop", "LevelComplete",
                                                        "LevelFail"};

float FieldOfView(const engine::ContentNode& node, std::string_view key, float fallback) {
    const float value = node.Number(key, fallback);
    // Both ends are excluded: exactly 1 or 179 fails. The fallback goes through the same test.
    if (value <= 1.0f || value >= 179.0f) node.Member(key).Fail("expected an angle between 1 and 179 degrees");
    return value;
}

CameraType Type(const engine::ContentNode& node, std::string_view key) {
    const auto type = CameraTypeFromName(node.String(key));
    // Fail has to leave by throwing, as the next statement dereferences the optional.
    if (!type) node.Member(key).Fail("expected a camera type (MainMenu, Gameplay, Meta, Shop, LevelComplete, LevelFail)");
    return *type;
}

VirtualCameraSettings ReadCamera(const engine::ContentNode& node, const VirtualCameraSettings& fallback) {
    node.RequireOnly({"position", "lookAt", "fieldOfView", "orthographicSize", "followDamping"});
    VirtualCameraSettings camera;
    camera.Position = node.Vec3("position", fallback.Position);
    camera.LookAt = node.Vec3("lookAt", fallback.LookAt);
    // Checked after the fallbacks are in, so a file that gives only one of the points can fail
    // too: position (0, 0, 3) with the default lookAt (0, 0, 3) leaves no direction to look in.
    if (glm::length(camera.LookAt - camera.Position) < 1e-3f) node.Fail("the camera looks at where it stands");
    camera.FieldOfView = FieldOfView(node, "fieldOfView", fallback.FieldOfView);
    camera.OrthographicSize = node.Positive("orthographicSize", fallback.OrthographicSize);
    camera.FollowDamping = node.NotNegative("followDamping", fallback.FollowDamping);
    return camera;
}

void ReadCameras(const engine::ContentNode& node, CameraSettings& settings) {
    if (!node.IsObject()) node.Fail("expected an object of cameras by type");
    for (const auto& [name, value] : node.Value().items()) {
        const engine::ContentNode camera = node.Member(name);
        // The two alternative gameplay cameras are not CameraType values and have their own
        // fields, so their names are matched before the type lookup, which would reject them.
        if (name == "GameplayABTest1") {
            settings.GameplayABTest1 = ReadCamera(camera, settings.GameplayABTest1);
        } else if (name == "GameplayABTest2") {
            settings.GameplayABTest2 = ReadCamera(camera, settings.GameplayABTest2);
        } else if (const auto type = CameraTypeFromName(name)) {
            auto& target = settings.Cameras[static_cast<size_t>(*type)];
            // The target is both fallback and destination; ReadCamera returns a new value, so
            // fields missing from the file keep what the target held.
            target = ReadCamera(camera, target);
        } else {
            camera.Fail("expected a camera type or GameplayABTest1/GameplayABTest2");
        }
    }
}

void ReadZoom(const engine::ContentNode& node, CameraSettings& settings) {
    node.RequireOnly({"duration", "speed", "fieldOfView", "cooldown"});
    settings.ZoomDuration = node.Positive("duration", settings.ZoomDuration);
    settings.ZoomSpeed = node.Positive("speed", settings.ZoomSpeed);
    settings.ZoomFieldOfView = FieldOfView(node, "fieldOfView", settings.ZoomFieldOfView);
    settings.ZoomCooldown = node.NotNegative("cooldown", settings.ZoomCooldown);
}

void ReadNoise(const engine::ContentNode& node, NoiseProfile& noise) {
    node.RequireOnly({"frequency", "positionAmplitude", "rotationAmplitudeDegrees"});
    noise.Frequency = node.Positive("frequency", noise.Frequency);
    noise.PositionAmplitude = node.Vec3("positionAmplitude", noise.PositionAmplitude);
    noise.RotationAmplitudeDegrees = node.Vec3("rotationAmplitudeDegrees", noise.RotationAmplitudeDegrees);
}

float Fraction(const engine::ContentNode& node, std::string_view key, float fallback) {
    const float value = node.Number(key, fallback);
    // Keeping each margin under 0.45 means two opposite margins take less than 0.9 of the screen,
    // so more than a tenth is left between them.
    if (value < 0.0f || value >= 0.45f) node.Member(key).Fail("expected a fraction of the screen from 0 to under 0.45");
    return value;
}

void ReadFraming(const engine::ContentNode& node, FramingSettings& framing) {
    node.RequireOnly({"safeArea", "minDistance", "maxDistance", "seconds"});
    if (auto safe = node.Find("safeArea")) {
        safe->RequireOnly({"left", "right", "top", "bottom"});
        framing.SafeLeft = Fraction(*safe, "left", framing.SafeLeft);
        framing.SafeRight = Fraction(*safe, "right", framing.SafeRight);
        framing.SafeTop = Fraction(*safe, "top", framing.SafeTop);
        framing.SafeBottom = Fraction(*safe, "bottom", framing.SafeBottom);
    }
    framing.MinDistance = node.Positive("minDistance", framing.MinDistance);
    framing.MaxDistance = node.Positive("maxDistance", framing.MaxDistance);
    // Compares the merged values, so raising only minDistance above the default maxDistance is an
    // error as well. Equal distances are accepted and fix the distance to one value.
    if (framing.MaxDistance < framing.MinDistance) node.Member("maxDistance").Fail("expected at least minDistance");
    framing.Seconds = node.NotNegative("seconds", framing.Seconds);
}

}  // namespace

std::string_view ToString(CameraType type) {
    const auto index = static_cast<size_t>(type);
    // A value outside the table gives "Unknown", a name that CameraTypeFromName does not accept
    // back.
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view("Unknown");
}

// The match is exact, case included: "Shop" gives the type with value 3, "shop" gives nothing.
std::optional<CameraType> CameraTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name) return static_cast<CameraType>(i);
    }
    return std::nullopt;
}

// Pairs have a direction: an entry from MainMenu to Gameplay does not serve the way back, which
// takes the default unless listed itself. If a pair is listed twice, the first entry counts.
float CameraSettings::BlendSeconds(CameraType from, CameraType to) const {
    for (const CameraBlendSettings& blend : Blends) {
        if (blend.From == from && blend.To == to) return blend.Seconds;
    }
    return DefaultBlendSeconds;
}

CameraSettings CameraSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"defaultBlendSeconds", "blends", "zoom", "noise", "nearClip", "farClip", "cameras", "framing"});
    CameraSettings settings;
    settings.DefaultBlendSeconds = root.NotNegative("defaultBlendSeconds", settings.DefaultBlendSeconds);
    if (auto blends = root.Find("blends")) {
        for (const engine::ContentNode& node : blends->Elements()) {
            node.RequireOnly({"from", "to", "seconds"});
            // Leaving out seconds means 0 for this pair, not defaultBlendSeconds. Entries keep the
            // file's order, which decides between duplicates in BlendSeconds.
            settings.Blends.push_back({Type(node, "from"), Type(node, "to"), node.NotNegative("seconds", 0.0f)});
        }
    }
    if (auto zoom = root.Find("zoom")) ReadZoom(*zoom, settings);
    if (auto noise = root.Find("noise")) ReadNoise(*noise, settings.Noise);
    settings.NearClip = root.Positive("nearClip", settings.NearClip);
    settings.FarClip = root.Positive("farClip", settings.FarClip);
    // Tested once both planes are merged: a file with only nearClip 400 fails against the default
    // farClip of 300. Equal planes fail too, as they would leave no depth to draw.
    if (settings.FarClip <= settings.NearClip) root.Member("farClip").Fail("expected a distance beyond nearClip");
    if (auto cameras = root.Find("cameras")) ReadCameras(*cameras, settings);
    if (auto framing = root.Find("framing")) ReadFraming(*framing, settings.Framing);
    return settings;
}

CameraSettings CameraSettings::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    // Covers a file that can't be read or parsed; values that parse but break a rule arrive as the
    // exception below.
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("camera rig: {}; the built-in rig is used", error);
        return {};
    }
    try {
        // Only the file name, without its folders, is handed on to label the content in error
        // messages.
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("camera rig: {}; the built-in rig is used", bad.what());
        return {};
    }
}

CameraSettings CameraSettings::LoadDefault() { return Load(engine::ContentRoot::Path() / kDefaultFile); }

}  // namespace game
