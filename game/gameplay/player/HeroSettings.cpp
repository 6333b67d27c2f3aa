/*
 * Turns the character's content node into a HeroSettings, starting from the defaults in the struct
 * and replacing what the node gives. Read walks the sections in turn, and each section helper
 * first refuses unknown fields, then fills its part of the same object. Checks that span sections
 * come last, because they need the body name, the weapons and the body forms already read. Load
 * feeds Read from a file, and Default keeps one loaded copy for the whole program.
 */
#include "game/gameplay/player/HeroSettings.h"

#include "engine/content/ContentRoot.h"
#include "game/gameplay/ragdoll/ContentFile.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

void ReadMovement(const engine::ContentNode& node, HeroSettings& hero) {
    node.RequireOnly({"acceleration", "rotationSpeed", "disableGravity", "movingMass", "limbs", "weaponMovingMass"});
    hero.Acceleration = node.NotNegative("acceleration", hero.Acceleration);
    hero.RotationSpeed = node.NotNegative("rotationSpeed", hero.RotationSpeed);
    hero.DisableGravity = node.Bool("disableGravity", hero.DisableGravity);
    // Read before the limbs below, which fall back to it.
    hero.MovingMass = node.Positive("movingMass", hero.MovingMass);
    hero.WeaponMovingMass = node.Positive("weaponMovingMass", hero.WeaponMovingMass);
    if (std::optional<engine::ContentNode> limbs = node.Find("limbs")) {
        if (!limbs->IsObject()) limbs->Fail("expected an object of limbs by name");
        for (const auto& [name, value] : limbs->Value().items()) {
            const engine::ContentNode limb = limbs->Member(name);
            limb.RequireOnly({"mass", "angularXDrive", "angularYZDrive"});
            MovingLimbSettings moving;
            // A limb that gives only drives takes the shared mass: with movingMass 0.3 and no mass
            // of its own it gets 0.3.
            moving.Mass = limb.Positive("mass", hero.MovingMass);
            // An absent drive stays unset, which a reader can tell apart from a drive given as 0.
            if (limb.Has("angularXDrive")) moving.AngularXDrive = limb.NotNegative("angularXDrive", 0.0f);
            if (limb.Has("angularYZDrive")) moving.AngularYZDrive = limb.NotNegative("angularYZDrive", 0.0f);
            hero.MovingLimbs[name] = moving;
        }
    }
}

void ReadWeaponBody(const engine::ContentNode& node, HeroSettings& hero) {
    node.RequireOnly({"mass", "drag", "angularDrag", "grip", "gripPosition", "pointing", "hitbox"});
    hero.WeaponMass = node.Positive("mass", hero.WeaponMass);
    hero.WeaponDrag = node.NotNegative("drag", hero.WeaponDrag);
    hero.WeaponAngularDrag = node.NotNegative("angularDrag", hero.WeaponAngularDrag);
    hero.Grip = node.String("grip");
    hero.GripPosition = node.Vec3("gripPosition");
    hero.Pointing = node.Vec3("pointing", hero.Pointing);
    // The default direction has length 1, so a zero one can only come from the file and the field
    // is there to be named in the error.
    if (glm::length(hero.Pointing) < 1e-4f) node.Member("pointing").Fail("the direction cannot be zero");
    if (std::optional<engine::ContentNode> hitbox = node.Find("hitbox")) {
        for (const engine::ContentNode& part : hitbox->Elements()) {
            part.RequireOnly({"shape", "position"});
            // Only shape and position are given, so the part keeps the default white colour. The
            // list may stay empty here; Read fills it once the weapons are known.
            hero.WeaponHitbox.push_back({HumanoidParameters::ReadLimbShape(part.Member("shape")), part.Vec3("position")});
        }
    }
}

void ReadHealth(const engine::ContentNode& node, HeroSettings& hero) {
    node.RequireOnly({"baseMaxHealth", "bar"});
    hero.BaseMaxHealth = node.Positive("baseMaxHealth", hero.BaseMaxHealth);
    if (std::optional<engine::ContentNode> bar = node.Find("bar")) {
        bar->RequireOnly({"offset", "size", "fill", "back"});
        hero.BarOffset = bar->Vec3("offset", hero.BarOffset);
        if (std::optional<engine::ContentNode> size = bar->Find("size")) {
            // The count is tested first, so a list with fewer than two entries is reported without
            // reading a side it lacks.
            const std::vector<engine::ContentNode> sides = size->Elements();
            // Canvas units of the 1080 x 1920 reference screen: 12 is 6 pixels on a 540 x 960 screen.
            if (sides.size() != 2 || sides[0].AsNumber() <= 0.0 || sides[1].AsNumber() < 12.0) {
                size->Fail("expected a width above 0 and a height of at least 12 (canvas units)");
            }
            hero.BarSize = {static_cast<float>(sides[0].AsNumber()), static_cast<float>(sides[1].AsNumber())};
        }
        hero.BarFill = bar->Colour("fill", hero.BarFill);
        hero.BarBack = bar->Colour("back", hero.BarBack);
    }
}

void ReadEffects(const engine::ContentNode& node, HeroSettings& hero) {
    node.RequireOnly({"rage", "cape", "confetti"});
    hero.RageColour = node.Colour("rage", hero.RageColour);
    hero.CapeColour = node.Colour("cape", hero.CapeColour);
    if (std::optional<engine::ContentNode> confetti = node.Find("confetti")) {
        for (const engine::ContentNode& colour : confetti->Elements()) hero.ConfettiColours.push_back(colour.AsColour());
    }
}

// Insert reports false when the id is already in the set. Weapons and body forms each pass their
// own set, so a weapon 1 and a form 1 can exist together, but two weapons with id 1 cannot.
void CheckUniqueId(const engine::ContentNode& node, std::set<int>& seen, int id) {
    if (!seen.insert(id).second) node.Member("id").Fail("a second model with this id");
}

WeaponModelSettings ReadWeapon(const engine::ContentNode& node, std::set<int>& seen) {
    node.RequireOnly({"id", "name", "parts"});
    WeaponModelSettings weapon;
    weapon.Id = node.Int("id");
    CheckUniqueId(node, seen, weapon.Id);
    weapon.Name = node.String("name", "");
    const engine::ContentNode parts = node.Member("parts");
    for (const engine::ContentNode& part : parts.Elements()) {
        part.RequireOnly({"shape", "position", "colour"});
        weapon.Parts.push_back({HumanoidParameters::ReadLimbShape(part.Member("shape")), part.Vec3("position"),
                                part.Colour("colour")});
    }
    // Read relies on this too: the first weapon's parts can become the hitbox, which must not end
    // up empty.
    if (weapon.Parts.empty()) parts.Fail("a weapon needs at least one part");
    return weapon;
}

BodyFormSettings ReadBodyForm(const engine::ContentNode& node, std::set<int>& seen) {
    node.RequireOnly({"id", "name", "thickness", "headScale", "colours", "extras"});
    BodyFormSettings form;
    form.Id = node.Int("id");
    CheckUniqueId(node, seen, form.Id);
    form.Name = node.String("name", "");
    form.Thickness = node.Positive("thickness", form.Thickness);
    form.HeadScale = node.Positive("headScale", form.HeadScale);
    const engine::ContentNode colours = node.Member("colours");
    if (!colours.IsObject()) colours.Fail("expected an object of named colours");
    // The keys are the body's colour names, so they are taken as they come instead of being held
    // to a fixed list.
    for (const auto& [name, value] : colours.Value().items()) form.Colours[name] = colours.Colour(name);
    if (std::optional<engine::ContentNode> extras = node.Find("extras")) {
        for (const engine::ContentNode& extra : extras->Elements()) {
            extra.RequireOnly({"limb", "shape", "position", "colour"});
            form.Extras.push_back({extra.String("limb"), HumanoidParameters::ReadLimbShape(extra.Member("shape")),
                                   extra.Vec3("position", glm::vec3(0.0f)), extra.Colour("colour")});
        }
    }
    return form;
}

// Every piece a body form wears sits on a limb of the body.
void CheckExtrasLimbs(const engine::ContentNode& forms, const HeroSettings& hero) {
    // The body is read here only to look up limb names; nothing of it is kept in the settings.
    const HumanoidParameters body =
        hero.Body == "Humanoid" ? HumanoidParameters::Default() : HumanoidParameters::Load(hero.BodyFile());
    const std::vector<engine::ContentNode> nodes = forms.Elements();
    // Read adds one form for each node in file order, so index i means the same form in both
    // lists. That lets an error point at the exact node: a wrong limb in the second piece of the
    // first form is reported at nodes[0], extras[1].
    for (size_t i = 0; i < hero.BodyForms.size() && i < nodes.size(); ++i) {
        const std::vector<BodyExtra>& extras = hero.BodyForms[i].Extras;
        for (size_t e = 0; e < extras.size(); ++e) {
            if (body.Find(extras[e].Limb)) continue;
            nodes[i].Member("extras").Elements()[e].Member("limb").Fail("the body has no limb of this name");
        }
    }
}

}  // namespace

// An entry is returned whole, never mixed with the shared values, since its mass was already
// settled while reading. Without an entry the limb gets MovingMass and both drives unset. Changing
// MovingMass after Read therefore affects only limbs that have no entry.
MovingLimbSettings HeroSettings::MovingFor(const std::string& limb) const {
    auto found = MovingLimbs.find(limb);
    if (found != MovingLimbs.end()) return found->second;
    MovingLimbSettings shared;
    shared.Mass = MovingMass;
    return shared;
}

HeroSettings HeroSettings::Read(const engine::ContentNode& node) {
    node.RequireOnly({"body", "root", "movement", "weapon", "health", "pickupRadius", "lavaLimbs", "effects",
                      "weapons", "bodyForms"});
    HeroSettings hero;
    hero.Body = node.String("body", hero.Body);
    // A plain file name under content/characters: no folders, no way out of it.
    if (hero.Body.empty() || hero.Body.find_first_of("/\\.") != std::string::npos) {
        // BodyFile adds the extension itself, so "Humanoid" passes while "Humanoid.json" is
        // refused for its dot.
        node.Member("body").Fail("expected the name of a humanoid file in content/characters");
    }
    hero.Root = HumanoidParameters::ReadRootJoint(node.Member("root"));
    if (std::optional<engine::ContentNode> movement = node.Find("movement")) ReadMovement(*movement, hero);
    ReadWeaponBody(node.Member("weapon"), hero);
    if (std::optional<engine::ContentNode> health = node.Find("health")) ReadHealth(*health, hero);
    hero.PickupRadius = node.Positive("pickupRadius", hero.PickupRadius);
    if (std::optional<engine::ContentNode> lava = node.Find("lavaLimbs")) {
        for (const engine::ContentNode& limb : lava->Elements()) hero.LavaLimbs.push_back(limb.AsString());
    }
    if (std::optional<engine::ContentNode> effects = node.Find("effects")) ReadEffects(*effects, hero);
    // Lives across the whole loop so that each weapon is compared with all those before it.
    std::set<int> weaponIds;
    const engine::ContentNode weapons = node.Member("weapons");
    for (const engine::ContentNode& weapon : weapons.Elements()) hero.Weapons.push_back(ReadWeapon(weapon, weaponIds));
    if (hero.Weapons.empty()) weapons.Fail("the character needs at least one weapon model");
    std::set<int> formIds;
    const engine::ContentNode forms = node.Member("bodyForms");
    for (const engine::ContentNode& form : forms.Elements()) hero.BodyForms.push_back(ReadBodyForm(form, formIds));
    if (hero.BodyForms.empty()) forms.Fail("the character needs at least one body form");
    // Must follow both the check of the body name, which becomes a file path, and the reading of
    // the forms.
    CheckExtrasLimbs(forms, hero);
    // The check for at least one weapon above is what allows front() here. The parts are copied,
    // so the hitbox does not follow later changes to that model.
    if (hero.WeaponHitbox.empty()) hero.WeaponHitbox = hero.Weapons.front().Parts;
    return hero;
}

HeroSettings HeroSettings::Load(const std::filesystem::path& file) {
    const engine::ContentAsset asset = ReadContentFile(file);
    return Read(asset.Root());
}

std::filesystem::path HeroSettings::DefaultFile() { return engine::ContentRoot::Path() / "characters" / "Hero.json"; }

std::filesystem::path HeroSettings::BodyFile() const {
    return engine::ContentRoot::Path() / "characters" / (Body + ".json");
}

// The file is read on the first call and the same object is returned afterwards, so later edits to
// the file are not seen. If loading throws, the static stays uninitialised and the next call tries
// again.
const HeroSettings& HeroSettings::Default() {
    static const HeroSettings settings = Load(DefaultFile());
    return settings;
}

}  // namespace game
