/*
 * Turns an enemy's content file into checked settings. The readers start from the defaults in the
 * settings structs, replace what the file gives and report a bad value on the node it came from.
 * Read works in a fixed order, because parts, weapons, fists and pose look up limbs that the body
 * and its extra limbs must already have supplied. Named keeps what it has loaded for later
 * callers, and Tuned applies overrides to a copy, so the shared settings stay unchanged.
 */
#include "game/gameplay/enemy/EnemySettings.h"

#include "engine/content/ContentRoot.h"
#include "game/gameplay/ragdoll/ContentFile.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace game {

namespace {

// A [min, max] pair of seconds, both above 0 and in order.
void ReadRange(const engine::ContentNode& node, std::string_view key, float& low, float& high) {
    std::optional<engine::ContentNode> range = node.Find(key);
    // A missing key leaves both numbers as the caller passed them, which is how the defaults
    // survive.
    if (!range) return;
    const std::vector<engine::ContentNode> values = range->Elements();
    if (values.size() != 2) range->Fail("expected [min, max]");
    low = static_cast<float>(values[0].AsNumber());
    high = static_cast<float>(values[1].AsNumber());
    // Equal numbers are allowed and give a fixed wait: [2, 2] passes while [3, 2] fails. The
    // negated test also refuses a first value that is not a number.
    if (!(low > 0.0f) || high < low) range->Fail("expected two numbers above 0, the smaller first");
}

EnemyKind ReadKind(const engine::ContentNode& node) {
    static const std::map<std::string, EnemyKind, std::less<>> kinds = {
        {"melee", EnemyKind::Melee},     {"shooter", EnemyKind::Shooter}, {"bomber", EnemyKind::Bomber},
        {"thrower", EnemyKind::Thrower}, {"special", EnemyKind::Special}, {"neutral", EnemyKind::Neutral}};
    const std::string kind = node.AsString();
    auto found = kinds.find(kind);
    // The lookup is exact, so "Melee" with a capital is refused. The dereference below relies on
    // Fail not returning.
    if (found == kinds.end()) node.Fail("unknown kind '" + kind + "' (melee, shooter, bomber, thrower, special, neutral)");
    return found->second;
}

DestructionType ReadDestruction(const engine::ContentNode& node) {
    const std::string value = node.AsString();
    if (value == "destructible") return DestructionType::Destructible;
    if (value == "indestructible") return DestructionType::Indestructible;
    if (value == "killing") return DestructionType::Killing;
    // No return follows because Fail does not come back; the same holds at the end of
    // ReadBodyPartType.
    node.Fail("expected destructible, indestructible or killing");
}

BodyPartType ReadBodyPartType(const engine::ContentNode& node) {
    const std::string value = node.AsString();
    if (value == "other") return BodyPartType::Other;
    if (value == "armLeft") return BodyPartType::ArmLeft;
    if (value == "armRight") return BodyPartType::ArmRight;
    node.Fail("expected other, armLeft or armRight");
}

// Turns a limb name in the file into a limb known to exist. Callers copy the name at once instead
// of keeping the reference, since ReadExtraLimbs goes on to add to the list of limbs.
const LimbParameters& RequireLimb(const engine::ContentNode& node, const HumanoidParameters& body) {
    const std::string name = node.AsString();
    const LimbParameters* limb = body.Find(name);
    if (!limb) node.Fail("the body has no limb named '" + name + "'");
    return *limb;
}

std::vector<EnemyPartSettings> ReadParts(const engine::ContentNode& node, const HumanoidParameters& body) {
    std::vector<EnemyPartSettings> parts;
    // Shared by all parts of the enemy, so a limb belongs to at most one of them. A head listed
    // under two parts fails at the second, and so does a limb listed twice in the same part. Limbs
    // that no part names are accepted.
    std::set<std::string> used;
    for (const engine::ContentNode& entry : node.Elements()) {
        entry.RequireOnly({"name", "limbs", "destruction", "bodyPart"});
        EnemyPartSettings part;
        part.Name = entry.String("name");
        const engine::ContentNode limbs = entry.Member("limbs");
        for (const engine::ContentNode& limb : limbs.Elements()) {
            const std::string name = RequireLimb(limb, body).Name;
            if (!used.insert(name).second) limb.Fail("the limb '" + name + "' already belongs to a part");
            part.Limbs.push_back(name);
        }
        if (part.Limbs.empty()) limbs.Fail("a part needs at least one limb");
        part.Destruction = ReadDestruction(entry.Member("destruction"));
        // Left out, the part keeps the type EnemyPartSettings starts with. An arm has to be marked
        // here if losing it should count as losing that arm.
        if (std::optional<engine::ContentNode> type = entry.Find("bodyPart")) part.Type = ReadBodyPartType(*type);
        parts.push_back(std::move(part));
    }
    if (parts.empty()) node.Fail("an enemy needs at least one part");
    return parts;
}

std::vector<EnemyWeaponPiece> ReadPieces(const engine::ContentNode& node) {
    std::vector<EnemyWeaponPiece> pieces;
    for (const engine::ContentNode& entry : node.Elements()) {
        entry.RequireOnly({"shape", "position", "colour"});
        pieces.push_back({HumanoidParameters::ReadLimbShape(entry.Member("shape")), entry.Vec3("position", glm::vec3(0.0f)),
                          entry.Colour("colour", glm::vec4(1.0f))});
    }
    if (pieces.empty()) node.Fail("a weapon needs at least one piece");
    return pieces;
}

void ReadDamageLimits(const engine::ContentNode& node, float& low, float& high, float& multiplier) {
    // The arguments come in holding the defaults and leave holding the file's values, so weapons
    // and fists share these checks while each keeps its own defaults.
    low = node.NotNegative("min", low);
    high = node.NotNegative("max", high);
    multiplier = node.NotNegative("multiplier", multiplier);
    // Equal limits are accepted. A minimum above the maximum would leave no valid range to keep
    // the damage in.
    if (high < low) node.Member("max").Fail("the maximum cannot be below the minimum");
}

EnemyWeaponSettings ReadWeapon(const engine::ContentNode& node, const HumanoidParameters& body) {
    node.RequireOnly({"hand", "grip", "pointing", "mass", "min", "max", "multiplier", "pieces"});
    EnemyWeaponSettings weapon;
    weapon.Hand = RequireLimb(node.Member("hand"), body).Name;
    weapon.Grip = node.Vec3("grip");
    weapon.Pointing = node.Vec3("pointing", weapon.Pointing);
    // A zero vector points nowhere. Any other length is accepted and stored as written, without
    // being normalised.
    if (glm::length(weapon.Pointing) < 1e-4f) node.Member("pointing").Fail("the direction cannot be zero");
    weapon.Mass = node.Positive("mass", weapon.Mass);
    ReadDamageLimits(node, weapon.MinDamage, weapon.MaxDamage, weapon.Multiplier);
    weapon.Pieces = ReadPieces(node.Member("pieces"));
    return weapon;
}

EnemyFistSettings ReadFist(const engine::ContentNode& node, const HumanoidParameters& body) {
    node.RequireOnly({"limb", "min", "max", "multiplier"});
    EnemyFistSettings fist;
    fist.Limb = RequireLimb(node.Member("limb"), body).Name;
    ReadDamageLimits(node, fist.MinDamage, fist.MaxDamage, fist.Multiplier);
    return fist;
}

// Zeros switch single moves off in EnemyFightLoop: a hop of 0 builds no default jump, a swing
// speed of 0 flings no weapon and a turn rate of 0 stops the turning. Hops happen beyond the reach
// and up to the jump range, so a reach of 2 with a jump range of 1.5 gives a fighter that never
// hops.
EnemyFightSettings ReadFight(const engine::ContentNode& node) {
    node.RequireOnly({"reach", "jumpRange", "jumpInterval", "hop", "jumpUp", "swingInterval", "swingSeconds",
                      "swingSpeed", "turnRate"});
    EnemyFightSettings fight;
    fight.Reach = node.Positive("reach", fight.Reach);
    fight.JumpRange = node.NotNegative("jumpRange", fight.JumpRange);
    ReadRange(node, "jumpInterval", fight.MinJumpInterval, fight.MaxJumpInterval);
    fight.Hop = node.NotNegative("hop", fight.Hop);
    fight.JumpUp = node.NotNegative("jumpUp", fight.JumpUp);
    ReadRange(node, "swingInterval", fight.MinSwingInterval, fight.MaxSwingInterval);
    fight.SwingSeconds = node.Positive("swingSeconds", fight.SwingSeconds);
    fight.SwingSpeed = node.NotNegative("swingSpeed", fight.SwingSpeed);
    fight.TurnRate = node.NotNegative("turnRate", fight.TurnRate);
    return fight;
}

ProjectileSettings ReadProjectile(const engine::ContentNode& node) {
    node.RequireOnly({"name", "damage", "explosive", "radius", "length", "mass", "useGravity", "colour", "impactColour"});
    ProjectileSettings projectile;
    projectile.Name = node.String("name");
    // EnemyRangeWeapon::Shoot gives up without a word on an empty pool name, so an empty name is
    // refused while the file is read.
    if (projectile.Name.empty()) node.Member("name").Fail("a projectile needs a name (its pool's name)");
    projectile.Damage = node.NotNegative("damage", projectile.Damage);
    projectile.Explosive = node.Bool("explosive", projectile.Explosive);
    projectile.Radius = node.Positive("radius", projectile.Radius);
    projectile.Length = node.NotNegative("length", projectile.Length);
    projectile.Mass = node.Positive("mass", projectile.Mass);
    projectile.UseGravity = node.Bool("useGravity", projectile.UseGravity);
    projectile.Colour = node.Colour("colour", projectile.Colour);
    projectile.ImpactColour = node.Colour("impactColour", projectile.ImpactColour);
    return projectile;
}

EnemyRangedSettings ReadRanged(const engine::ContentNode& node) {
    node.RequireOnly({"spawn", "cooldown", "velocity", "lobbed", "projectile"});
    EnemyRangedSettings ranged;
    ranged.Spawn = node.Vec3("spawn");
    // The cooldown follows the rules of ReadRange: two numbers above 0, or the defaults when the
    // key is absent.
    ReadRange(node, "cooldown", ranged.MinCooldown, ranged.MaxCooldown);
    ranged.Velocity = node.Positive("velocity", ranged.Velocity);
    ranged.Lobbed = node.Bool("lobbed", ranged.Lobbed);
    ranged.Projectile = ReadProjectile(node.Member("projectile"));
    return ranged;
}

EnemyBombSettings ReadBomb(const engine::ContentNode& node) {
    node.RequireOnly({"explosionRadius", "explosionForce", "activationRadius", "damage", "fuseSeconds", "triggerRange"});
    EnemyBombSettings bomb;
    bomb.ExplosionRadius = node.Positive("explosionRadius", bomb.ExplosionRadius);
    bomb.ExplosionForce = node.NotNegative("explosionForce", bomb.ExplosionForce);
    bomb.ActivationRadius = node.NotNegative("activationRadius", bomb.ActivationRadius);
    bomb.Damage = node.NotNegative("damage", bomb.Damage);
    bomb.FuseSeconds = node.Positive("fuseSeconds", bomb.FuseSeconds);
    // The fight loop lights the fuse when the distance is below this range, so 0 means that coming
    // close never does it.
    bomb.TriggerRange = node.NotNegative("triggerRange", bomb.TriggerRange);
    return bomb;
}

// Canvas units of the 1080 x 1920 reference screen: a bar stays readable on a phone.
constexpr float kMinBarHeight = 12.0f;

void ReadHealthBar(const engine::ContentNode& node, EnemySettings& enemy) {
    node.RequireOnly({"offset", "size", "fill", "back"});
    enemy.BarOffset = node.Vec3("offset", enemy.BarOffset);
    if (std::optional<engine::ContentNode> size = node.Find("size")) {
        const std::vector<engine::ContentNode> values = size->Elements();
        if (values.size() != 2) size->Fail("expected [width, height]");
        enemy.BarSize = {static_cast<float>(values[0].AsNumber()), static_cast<float>(values[1].AsNumber())};
        // A size given in the file is checked here, while the default is used as it stands. A
        // height of exactly 12 passes.
        if (enemy.BarSize.x <= 0.0f || enemy.BarSize.y < kMinBarHeight) {
            size->Fail("expected a width above 0 and a height of at least 12 (canvas units: 6 pixels on a 540 x 960 screen)");
        }
    }
    enemy.BarFill = node.Colour("fill", enemy.BarFill);
    enemy.BarBack = node.Colour("back", enemy.BarBack);
}

// "Humanoid" means the built-in body and needs no file. Any other name is a JSON file in the
// enemies folder, so a body called "Giant" is read from Giant.json there.
HumanoidParameters ReadBody(const engine::ContentNode& node, const std::string& body) {
    if (body == "Humanoid") return HumanoidParameters::Default();
    const std::filesystem::path file = EnemySettings::FolderPath() / (body + ".json");
    if (!std::filesystem::exists(file)) node.Fail("no body file " + file.string());
    return HumanoidParameters::Load(file);
}

// Colours of the body's own names replace the body's; new names are for the extra limbs.
void ReadColours(const engine::ContentNode& node, EnemySettings& enemy) {
    if (!node.IsObject()) node.Fail("expected an object of colours by name");
    for (const auto& [name, value] : node.Value().items()) {
        // Each colour is stored twice: the enemy's own map holds just what its file sets, while
        // the body's map ends up with its own colours and these together.
        enemy.Colours[name] = node.Colour(name);
        enemy.BodyParameters.Colours[name] = enemy.Colours[name];
    }
}

// Armour and other pieces added to the body, each held rigidly by its parent limb.
void ReadExtraLimbs(const engine::ContentNode& node, EnemySettings& enemy) {
    HumanoidParameters& body = enemy.BodyParameters;
    for (const engine::ContentNode& entry : node.Elements()) {
        entry.RequireOnly({"name", "parent", "shape", "position", "mass", "colour"});
        LimbParameters limb;
        limb.Name = entry.String("name");
        // The body already includes the extra limbs read before this one, so two extras cannot
        // share a name, and an extra may have an earlier extra as its parent but not a later one.
        if (body.Find(limb.Name)) entry.Member("name").Fail("the body already has a limb named '" + limb.Name + "'");
        limb.Parent = RequireLimb(entry.Member("parent"), body).Name;
        limb.Shape = HumanoidParameters::ReadLimbShape(entry.Member("shape"));
        limb.Position = entry.Vec3("position");
        // The joint sits at the limb's own position, as the entry has no key for a separate
        // anchor.
        limb.Anchor = limb.Position;
        limb.Mass = entry.Positive("mass", 0.5f);
        limb.Colour = entry.String("colour");
        // The colour has to be in the body's map by now, either from the body itself or from the
        // enemy's "colours".
        if (body.Colours.count(limb.Colour) == 0) entry.Member("colour").Fail("no colour named '" + limb.Colour + "'");
        limb.Joint = LimbJoint{0.0f, 0.0f, 0.0f, 0.0f, {}, {}};
        // Added last, after its checks, so a limb cannot name itself as its parent.
        body.Limbs.push_back(std::move(limb));
    }
}

void ReadPose(const engine::ContentNode& node, EnemySettings& enemy) {
    if (!node.IsObject()) node.Fail("expected an object of bone turns by limb name");
    for (const auto& [name, value] : node.Value().items()) {
        const engine::ContentNode bone = node.Member(name);
        // Extra limbs can be posed too, as they are part of the body by now. Limbs left out of the
        // pose get no entry in the map.
        if (!enemy.BodyParameters.Find(name)) bone.Fail("the body has no limb named '" + name + "'");
        enemy.Pose[name] = bone.AsVec3();
    }
}

}  // namespace

EnemySettings EnemySettings::Read(const engine::ContentNode& node, const std::string& name) {
    node.RequireOnly({"kind", "body", "extraLimbs", "scale", "colours", "bloodColour", "health", "bounty", "strike", "parts",
                      "healthBar", "weapons", "fists", "fight", "ranged", "bomb", "pose", "title"});
    EnemySettings enemy;
    enemy.Name = name;
    enemy.Title = node.String("title", enemy.Title);
    enemy.Kind = ReadKind(node.Member("kind"));
    enemy.Body = node.String("body", enemy.Body);
    // A missing body file is reported on the "body" entry, or on the whole enemy when that entry
    // is absent and the default name is used.
    enemy.BodyParameters = ReadBody(node.Find("body").value_or(node), enemy.Body);
    enemy.Scale = node.Positive("scale", enemy.Scale);
    // Colours come before extra limbs: a plate coloured "steel" is refused unless "steel" is known
    // when the plate is read.
    if (std::optional<engine::ContentNode> colours = node.Find("colours")) ReadColours(*colours, enemy);
    if (std::optional<engine::ContentNode> extra = node.Find("extraLimbs")) ReadExtraLimbs(*extra, enemy);
    enemy.BloodColour = node.Colour("bloodColour", enemy.BloodColour);
    enemy.Health = node.Positive("health", enemy.Health);
    enemy.Bounty = node.NotNegative("bounty", enemy.Bounty);
    if (std::optional<engine::ContentNode> strike = node.Find("strike")) {
        strike->RequireOnly({"damageLimit", "damageApplyDelay", "destroyDelay"});
        enemy.DamageLimit = strike->NotNegative("damageLimit", enemy.DamageLimit);
        enemy.DamageApplyDelay = strike->NotNegative("damageApplyDelay", enemy.DamageApplyDelay);
        enemy.DestroyDelay = strike->NotNegative("destroyDelay", enemy.DestroyDelay);
    }
    // Read after the extra limbs, so a part can include armour pieces as well as the body's own
    // limbs.
    enemy.Parts = ReadParts(node.Member("parts"), enemy.BodyParameters);
    if (std::optional<engine::ContentNode> bar = node.Find("healthBar")) ReadHealthBar(*bar, enemy);
    if (std::optional<engine::ContentNode> weapons = node.Find("weapons")) {
        for (const engine::ContentNode& weapon : weapons->Elements()) enemy.Weapons.push_back(ReadWeapon(weapon, enemy.BodyParameters));
    }
    if (std::optional<engine::ContentNode> fists = node.Find("fists")) {
        for (const engine::ContentNode& fist : fists->Elements()) enemy.Fists.push_back(ReadFist(fist, enemy.BodyParameters));
    }
    if (std::optional<engine::ContentNode> fight = node.Find("fight")) enemy.Fight = ReadFight(*fight);
    if (std::optional<engine::ContentNode> ranged = node.Find("ranged")) enemy.Ranged = ReadRanged(*ranged);
    if (std::optional<engine::ContentNode> bomb = node.Find("bomb")) enemy.Bomb = ReadBomb(*bomb);
    if (std::optional<engine::ContentNode> pose = node.Find("pose")) ReadPose(*pose, enemy);

    // These checks span several entries and so wait until everything is read. They ask for what a
    // kind cannot do without and do not refuse extras: a melee enemy with a "bomb" entry still
    // loads.
    const bool ranged = enemy.Kind == EnemyKind::Shooter || enemy.Kind == EnemyKind::Thrower;
    if (ranged && !enemy.Ranged) node.Fail("a shooter or thrower needs \"ranged\"");
    // A thrower passes without a weapon, since only the shooter is held to having one.
    if (enemy.Kind == EnemyKind::Shooter && enemy.Weapons.empty()) node.Fail("a shooter needs its gun in \"weapons\"");
    if (enemy.Kind == EnemyKind::Bomber && !enemy.Bomb) node.Fail("a bomber needs \"bomb\"");
    return enemy;
}

EnemySettings EnemySettings::Tuned(const engine::ContentNode& tuning) const {
    tuning.RequireOnly({"health", "damage", "bounty", "fireInterval", "throwInterval", "explosionRadius", "fuseSeconds"});
    // All changes go to this copy. The settings Named hands out are shared, so changing them would
    // alter the other enemies made from the same file.
    EnemySettings tuned = *this;
    tuned.Health = tuning.Positive("health", Health);
    tuned.Bounty = tuning.NotNegative("bounty", Bounty);
    if (tuning.Has("damage")) {
        const float damage = tuning.NotNegative("damage", 0.0f);
        // The maximum never drops below the weapon's minimum, which keeps the order
        // ReadDamageLimits checked: with a minimum of 5, a damage of 3 gives 5 and a damage of 20
        // gives 20. Fists keep their own limits.
        for (EnemyWeaponSettings& weapon : tuned.Weapons) weapon.MaxDamage = std::max(damage, weapon.MinDamage);
        if (tuned.Ranged) tuned.Ranged->Projectile.Damage = damage;
        if (tuned.Bomb) tuned.Bomb->Damage = damage;
    }
    // An interval is the mean wait between shots; each wait falls within a third of it either way.
    for (const char* key : {"fireInterval", "throwInterval"}) {
        if (!tuning.Has(key)) continue;
        // Either key is accepted for a shooter or a thrower, because both set the same cooldown.
        // An enemy without "ranged" has no cooldown to set.
        if (!tuned.Ranged) tuning.Member(key).Fail("this enemy does not shoot or throw");
        const float interval = tuning.Positive(key, 1.0f);
        // An interval of 3 seconds gives waits from 2 to 4. If both keys are present,
        // "throwInterval" is handled second and its numbers stay.
        tuned.Ranged->MinCooldown = interval * 2.0f / 3.0f;
        tuned.Ranged->MaxCooldown = interval * 4.0f / 3.0f;
    }
    for (const char* key : {"explosionRadius", "fuseSeconds"}) {
        // Without this check the keys would be ignored in silence, because the block below is
        // skipped for an enemy without a bomb.
        if (tuning.Has(key) && !tuned.Bomb) tuning.Member(key).Fail("this enemy does not explode");
    }
    if (tuned.Bomb) {
        tuned.Bomb->ExplosionRadius = tuning.Positive("explosionRadius", tuned.Bomb->ExplosionRadius);
        tuned.Bomb->FuseSeconds = tuning.Positive("fuseSeconds", tuned.Bomb->FuseSeconds);
    }
    return tuned;
}

EnemySettings EnemySettings::Load(const std::filesystem::path& file) {
    const engine::ContentAsset asset = ReadContentFile(file);
    // The enemy is named after its file without the extension: guard.json gives "guard".
    return Read(asset.Root(), file.stem().string());
}

std::filesystem::path EnemySettings::FolderPath() { return engine::ContentRoot::Path() / "enemies"; }

const EnemySettings& EnemySettings::Named(const std::string& name) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<EnemySettings>> loaded;
    // Held while the file loads, so two threads asking for the same enemy load it once. A thread
    // asking for another name waits as well.
    std::lock_guard<std::mutex> guard(lock);
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        // The file is loaded before anything is inserted, so if loading throws, no entry is left
        // behind and the next call tries again. Entries are not removed or replaced, so returned
        // references stay valid, and a file changed later is not read again.
        found = loaded.emplace(name, std::make_unique<EnemySettings>(Load(FolderPath() / (name + ".json")))).first;
    }
    return *found->second;
}

}  // namespace game
