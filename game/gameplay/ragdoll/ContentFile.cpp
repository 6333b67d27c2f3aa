/*
 * Loads character content from JSON and turns bad input into a ContentError, both for a whole file
 * and for a single joint drive inside it.
 */
#include "game/gameplay/ragdoll/ContentFile.h"

#include "engine/content/ContentError.h"
#include "engine/json/SafeJson.h"
#include "engine/physics/ConfigurableJoint.h"

namespace game {

engine::ContentAsset ReadContentFile(const std::filesystem::path& file) {
    engine::ContentAsset asset;
    asset.Path = file;
    asset.Name = file.stem().string();
    // Name and key are both the file name without folder or extension, so "a/b.json" gives "b".
    asset.Key = asset.Name;
    std::string error;
    if (!engine::ReadJsonFile(file, asset.Document, error)) {
        // The reader's message already starts with the file's name.
        const std::string prefix = file.string() + ": ";
        // ContentError gets the file separately, so the prefix is cut to keep the name from
        // appearing twice.
        if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
        throw engine::ContentError(file.string(), "", error);
    }
    return asset;
}

engine::JointDrive ReadJointDrive(const engine::ContentNode& node) {
    node.RequireOnly({"spring", "damper", "maxForce"});
    engine::JointDrive drive;
    drive.PositionSpring = node.Number("spring");
    drive.PositionDamper = node.Number("damper", 0.0f);
    // A missing maxForce keeps the default of JointDrive itself, while a missing damper means 0.
    drive.MaximumForce = node.Number("maxForce", drive.MaximumForce);
    if (drive.PositionSpring < 0.0f) node.Member("spring").Fail("a spring cannot be negative");
    if (drive.PositionDamper < 0.0f) node.Member("damper").Fail("a damper cannot be negative");
    // Zero is refused here but allowed for spring and damper.
    if (drive.MaximumForce <= 0.0f) node.Member("maxForce").Fail("a maximum force must be above 0");
    return drive;
}

}  // namespace game
