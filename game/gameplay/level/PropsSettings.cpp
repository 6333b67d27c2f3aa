/*
 * Turns the four JSON files of the props folder into one PropsSettings value. Load opens each file
 * with ReadFile and hands its root node to a section reader, which first refuses unknown keys and
 * then overwrites the struct's defaults field by field, so a value the file leaves out normally
 * stays as the header sets it. Small helpers add range checks, and ReadParticles and ReadLayerMask
 * parse notations shared by several sections. Problems leave as exceptions, so a caller gets
 * complete settings or none. Default keeps one loaded copy for the whole process.
 */
#include "game/gameplay/level/PropsSettings.h"

#include "engine/content/ContentAsset.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

// Callers pass the field's current value as the fallback, so an absent key changes nothing. Zero
// is accepted: 0 passes, while -1 fails on the member itself, which lets the error name the field.
int NotNegativeInt(const engine::ContentNode& node, std::string_view key, int fallback) {
    const int value = node.Int(key, fallback);
    if (value < 0) node.Member(key).Fail("cannot be negative");
    return value;
}

glm::vec3 PositiveSize(const engine::ContentNode& node, std::string_view key, const glm::vec3& fallback) {
    const glm::vec3 size = node.Vec3(key, fallback);
    // Written as a negated "all above 0" test, so a NaN component fails too; a test for "at or
    // below 0" would let it through. A flat size such as [1, 0, 1] is refused for its middle axis.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) node.Member(key).Fail("must be above 0 on every axis");
    return size;
}

// Accepts two notations: a plain number gives equal ends, so 2 becomes {2, 2}, and an array gives
// both ends, so [2, 4] becomes {2, 4}. An absent key returns the fallback whole.
engine::FloatRange ReadRange(const engine::ContentNode& node, std::string_view key, engine::FloatRange fallback) {
    std::optional<engine::ContentNode> member = node.Find(key);
    if (!member) return fallback;
    if (!member->IsArray()) {
        const float value = static_cast<float>(member->AsNumber());
        return {value, value};
    }
    const std::vector<engine::ContentNode> ends = member->Elements();
    // The count has to be checked before indexing. This relies on Fail throwing, since ends[1]
    // would otherwise read past a one-element array.
    if (ends.size() != 2) member->Fail("expected a number or an array of 2 numbers (lowest, highest)");
    const engine::FloatRange range{static_cast<float>(ends[0].AsNumber()), static_cast<float>(ends[1].AsNumber())};
    // Equal ends are fine, so [3, 3] passes, while [4, 2] is refused rather than swapped.
    if (range.Min < 0.0f || range.Max < range.Min) member->Fail("expected 0 <= lowest <= highest");
    return range;
}

engine::ContentAsset ReadFile(const std::filesystem::path& file) {
    engine::ContentAsset asset;
    asset.Path = file;
    // The stem drops folder and extension, so "props/Pickups.json" gets the name and key
    // "Pickups".
    asset.Name = file.stem().string();
    asset.Key = asset.Name;
    std::string error;
    // The field part of the error stays empty, because a file that cannot be read or parsed has no
    // single field to blame; the reader's own message says what went wrong.
    if (!engine::ReadJsonFile(file, asset.Document, error)) throw engine::ContentError(file.string(), "", error);
    return asset;
}

// Shared by coin, gem, block and key, so a field added here becomes valid for all four.
void ReadPickup(const engine::ContentNode& node, PickupSettings& pickup) {
    node.RequireOnly({"amount", "size", "triggerRadius", "colour", "detailColour", "spinSpeed", "bobHeight", "burst"});
    pickup.Amount = NotNegativeInt(node, "amount", pickup.Amount);
    pickup.Size = node.Positive("size", pickup.Size);
    pickup.TriggerRadius = node.Positive("triggerRadius", pickup.TriggerRadius);
    pickup.Colour = node.Colour("colour", pickup.Colour);
    // Falls back to the main colour just read, not to the struct's own detail colour, so this line
    // must follow the one above. A pickup that gives only "colour" is painted in that one colour
    // throughout.
    pickup.DetailColour = node.Colour("detailColour", pickup.Colour);
    pickup.SpinSpeed = node.Number("spinSpeed", pickup.SpinSpeed);
    pickup.BobHeight = node.NotNegative("bobHeight", pickup.BobHeight);
    // ReadParticles starts from fresh particle defaults, so a burst block replaces the earlier
    // burst as a whole and does not merge with it. Without the block the burst stays untouched.
    if (auto burst = node.Find("burst")) pickup.Burst = PropsSettings::ReadParticles(*burst);
}

void ReadMedKit(const engine::ContentNode& node, MedKitSettings& kit) {
    node.RequireOnly({"healthCount", "rotateSpeed", "size", "triggerRadius", "colour", "crossColour", "burst", "idle"});
    kit.HealthCount = NotNegativeInt(node, "healthCount", kit.HealthCount);
    kit.RotateSpeed = node.Number("rotateSpeed", kit.RotateSpeed);
    kit.Size = node.Positive("size", kit.Size);
    kit.TriggerRadius = node.Positive("triggerRadius", kit.TriggerRadius);
    kit.Colour = node.Colour("colour", kit.Colour);
    // Unlike a pickup's detail colour, the cross keeps its own default when absent, so a kit that
    // sets only "colour" still has a red cross.
    kit.CrossColour = node.Colour("crossColour", kit.CrossColour);
    if (auto burst = node.Find("burst")) kit.Burst = PropsSettings::ReadParticles(*burst);
    if (auto idle = node.Find("idle")) kit.Idle = PropsSettings::ReadParticles(*idle);
}

void ReadPickups(const engine::ContentNode& root, PropsSettings& props) {
    // The list must match the reads below. A section that is read but not listed here would be
    // refused as unknown as soon as a file contained it; the same holds for the other RequireOnly
    // lists.
    root.RequireOnly({"playerLayers", "coin", "gem", "block", "key", "medKit", "blockDrop"});
    props.PlayerMask = PropsSettings::ReadLayerMask(root.Member("playerLayers"));
    ReadPickup(root.Member("coin"), props.Coin);
    ReadPickup(root.Member("gem"), props.Gem);
    ReadPickup(root.Member("block"), props.Block);
    ReadPickup(root.Member("key"), props.Key);
    ReadMedKit(root.Member("medKit"), props.MedKit);
    const engine::ContentNode drop = root.Member("blockDrop");
    drop.RequireOnly({"blocksForOneEnemy", "size", "colour"});
    props.BlockDrop.BlocksForOneEnemy = drop.NotNegative("blocksForOneEnemy", props.BlockDrop.BlocksForOneEnemy);
    props.BlockDrop.Size = drop.Positive("size", props.BlockDrop.Size);
    props.BlockDrop.Colour = drop.Colour("colour", props.BlockDrop.Colour);
}

void ReadLevelChest(const engine::ContentNode& chest, LevelChestSettings& settings) {
    chest.RequireOnly({"strength", "minimumDamageThreshold", "coinsAmount", "mass", "size", "colour", "lidColour",
                       "goldColour", "splinters", "coins"});
    settings.Strength = chest.Positive("strength", settings.Strength);
    settings.MinimumDamageThreshold = chest.NotNegative("minimumDamageThreshold", settings.MinimumDamageThreshold);
    // The amount is a double in the settings, but its default is narrowed to float for this call;
    // 100 is exact in float, so it comes back unchanged.
    settings.CoinsAmount = chest.NotNegative("coinsAmount", static_cast<float>(settings.CoinsAmount));
    settings.Mass = chest.Positive("mass", settings.Mass);
    settings.Size = PositiveSize(chest, "size", settings.Size);
    settings.Colour = chest.Colour("colour", settings.Colour);
    settings.LidColour = chest.Colour("lidColour", settings.LidColour);
    settings.GoldColour = chest.Colour("goldColour", settings.GoldColour);
    if (auto splinters = chest.Find("splinters")) settings.Splinters = PropsSettings::ReadParticles(*splinters);
    if (auto coins = chest.Find("coins")) settings.Coins = PropsSettings::ReadParticles(*coins);
}

void ReadDestructibles(const engine::ContentNode& root, PropsSettings& props) {
    root.RequireOnly({"whatCanDestroy", "box", "chest", "crate", "barrel", "damageFlash"});
    props.WhatCanDestroy = PropsSettings::ReadLayerMask(root.Member("whatCanDestroy"));

    const engine::ContentNode box = root.Member("box");
    box.RequireOnly({"strength", "minimumDamageThreshold", "mass", "size", "colour", "trimColour", "splinters"});
    props.Box.Strength = box.Positive("strength", props.Box.Strength);
    props.Box.MinimumDamageThreshold = box.NotNegative("minimumDamageThreshold", props.Box.MinimumDamageThreshold);
    props.Box.Mass = box.Positive("mass", props.Box.Mass);
    props.Box.Size = PositiveSize(box, "size", props.Box.Size);
    props.Box.Colour = box.Colour("colour", props.Box.Colour);
    props.Box.TrimColour = box.Colour("trimColour", props.Box.TrimColour);
    if (auto splinters = box.Find("splinters")) props.Box.Splinters = PropsSettings::ReadParticles(*splinters);

    // Looked up with Find, so a file without a chest section loads and leaves props.Chest at its
    // defaults. A section that is present gets the full key and range checks.
    if (auto chest = root.Find("chest")) ReadLevelChest(*chest, props.Chest);

    const engine::ContentNode crate = root.Member("crate");
    crate.RequireOnly({"health", "mass", "size", "piecesPerSide", "pieceMass", "colour", "pieceColour"});
    props.Crate.Health = crate.Positive("health", props.Crate.Health);
    props.Crate.Mass = crate.Positive("mass", props.Crate.Mass);
    props.Crate.Size = PositiveSize(crate, "size", props.Crate.Size);
    props.Crate.PiecesPerSide = crate.Int("piecesPerSide", props.Crate.PiecesPerSide);
    // Both ends are allowed: 1 and 4 pass, 0 and 5 fail. The value is already stored by now, but
    // Fail throws and Load's half-filled copy is discarded with it.
    if (props.Crate.PiecesPerSide < 1 || props.Crate.PiecesPerSide > 4) {
        crate.Member("piecesPerSide").Fail("expected 1 to 4");
    }
    props.Crate.PieceMass = crate.Positive("pieceMass", props.Crate.PieceMass);
    props.Crate.Colour = crate.Colour("colour", props.Crate.Colour);
    props.Crate.PieceColour = crate.Colour("pieceColour", props.Crate.PieceColour);

    const engine::ContentNode barrel = root.Member("barrel");
    barrel.RequireOnly({"explosionRadius", "explosionForce", "barrelActivationRadius", "barrelDamage",
                        "barrelActivationLimit", "mass", "radius", "height", "colour", "bandColour", "explosion"});
    // Must be a reference: with a copy, the assignments below would never reach props.
    BarrelSettings& b = props.Barrel;
    b.ExplosionRadius = barrel.Positive("explosionRadius", b.ExplosionRadius);
    // Force, damage and the two activation values may be 0, whereas the explosion radius, mass and
    // dimensions must be above 0.
    b.ExplosionForce = barrel.NotNegative("explosionForce", b.ExplosionForce);
    b.BarrelActivationRadius = barrel.NotNegative("barrelActivationRadius", b.BarrelActivationRadius);
    b.BarrelDamage = barrel.NotNegative("barrelDamage", b.BarrelDamage);
    b.BarrelActivationLimit = barrel.NotNegative("barrelActivationLimit", b.BarrelActivationLimit);
    b.Mass = barrel.Positive("mass", b.Mass);
    b.Radius = barrel.Positive("radius", b.Radius);
    b.Height = barrel.Positive("height", b.Height);
    b.Colour = barrel.Colour("colour", b.Colour);
    b.BandColour = barrel.Colour("bandColour", b.BandColour);
    if (auto explosion = barrel.Find("explosion")) b.Explosion = PropsSettings::ReadParticles(*explosion);

    const engine::ContentNode flash = root.Member("damageFlash");
    flash.RequireOnly({"colour", "tickDuration", "barrelDuration", "barrelTicksCount"});
    props.DamageFlash.Colour = flash.Colour("colour", props.DamageFlash.Colour);
    props.DamageFlash.TickDuration = flash.Positive("tickDuration", props.DamageFlash.TickDuration);
    props.DamageFlash.BarrelDuration = flash.Positive("barrelDuration", props.DamageFlash.BarrelDuration);
    // Held as a float and checked only for being above 0, so a fractional count such as 2.5 is
    // accepted.
    props.DamageFlash.BarrelTicksCount = flash.Positive("barrelTicksCount", props.DamageFlash.BarrelTicksCount);
}

void ReadHazards(const engine::ContentNode& root, PropsSettings& props) {
    root.RequireOnly({"lava", "saw"});
    HazardSettings& h = props.Hazards;
    const engine::ContentNode lava = root.Member("lava");
    lava.RequireOnly({"damagePerSec", "colour"});
    h.LavaDamagePerSec = lava.NotNegative("damagePerSec", h.LavaDamagePerSec);
    h.LavaColour = lava.Colour("colour", h.LavaColour);
    const engine::ContentNode saw = root.Member("saw");
    saw.RequireOnly({"damagePerSec", "radius", "speed", "colour"});
    h.SawDamagePerSec = saw.NotNegative("damagePerSec", h.SawDamagePerSec);
    h.SawRadius = saw.Positive("radius", h.SawRadius);
    // Read without a range check, so a negative speed gets through, unlike the radius above.
    h.SawSpeed = saw.Number("speed", h.SawSpeed);
    h.SawColour = saw.Colour("colour", h.SawColour);
}

void ReadEffects(const engine::ContentNode& root, PropsSettings& props) {
    root.RequireOnly({"bloodExplosion"});
    const engine::ContentNode blood = root.Member("bloodExplosion");
    blood.RequireOnly({"delayBeforeReturningToThePool", "prewarm", "drops", "mist"});
    props.Blood.DelayBeforeReturningToThePool =
        blood.NotNegative("delayBeforeReturningToThePool", props.Blood.DelayBeforeReturningToThePool);
    props.Blood.Prewarm = NotNegativeInt(blood, "prewarm", props.Blood.Prewarm);
    // Both emitters are reached with Member rather than Find, so they are parsed on each load
    // instead of being skipped when absent, as the pickup bursts are.
    props.Blood.Drops = PropsSettings::ReadParticles(blood.Member("drops"));
    props.Blood.Mist = PropsSettings::ReadParticles(blood.Member("mist"));
}

}  // namespace

// Builds on the engine's particle defaults, not on the settings of whoever calls it, so an effect
// block has to state each value that should differ from those defaults.
engine::ParticleSettings PropsSettings::ReadParticles(const engine::ContentNode& node) {
    node.RequireOnly({"count", "speed", "lifetime", "size", "colour", "colours", "gravity", "drag", "endSize",
                      "radius", "duration", "rate", "looping", "cubes", "direction", "cone"});
    engine::ParticleSettings particles;
    particles.BurstCount = NotNegativeInt(node, "count", particles.BurstCount);
    particles.StartSpeed = ReadRange(node, "speed", particles.StartSpeed);
    particles.StartLifetime = ReadRange(node, "lifetime", particles.StartLifetime);
    particles.StartSize = ReadRange(node, "size", particles.StartSize);
    particles.StartColour = node.Colour("colour", particles.StartColour);
    // The list is added beside the single start colour and does not replace it in the settings. An
    // empty array leaves no choices.
    if (auto colours = node.Find("colours")) {
        for (const engine::ContentNode& colour : colours->Elements()) particles.ColourChoices.push_back(colour.AsColour());
    }
    particles.GravityModifier = node.Number("gravity", particles.GravityModifier);
    particles.Drag = node.NotNegative("drag", particles.Drag);
    particles.EndSizeFactor = node.NotNegative("endSize", particles.EndSizeFactor);
    particles.ShapeRadius = node.NotNegative("radius", particles.ShapeRadius);
    particles.Duration = node.Positive("duration", particles.Duration);
    particles.RateOverTime = node.NotNegative("rate", particles.RateOverTime);
    particles.Looping = node.Bool("looping", particles.Looping);
    // Only true changes anything: "cubes": false leaves the engine's default render mode, just as
    // leaving the key out does.
    if (node.Bool("cubes", false)) particles.RenderMode = engine::ParticleRenderMode::Cube;
    if (node.Has("direction")) {
        particles.Direction = node.Vec3("direction");
        // A vector this short has no usable heading. Longer ones are stored as written, without
        // normalising: [0, 2, 0] stays [0, 2, 0].
        if (glm::length(particles.Direction) < 1e-4f) node.Member("direction").Fail("the direction cannot be zero");
        particles.Shape = engine::EmitterShape::Hemisphere;
    }
    // Comes after the direction on purpose of precedence: with both "direction" and "cone" given,
    // the shape set above is overwritten by Cone while the direction is kept. With "direction"
    // alone the shape stays Hemisphere.
    if (node.Has("cone")) {
        particles.ConeAngleDegrees = node.Positive("cone", particles.ConeAngleDegrees);
        particles.Shape = engine::EmitterShape::Cone;
    }
    return particles;
}

// Folds an array of layer names into one bit mask. An empty array gives 0, a mask that selects no
// layer.
uint32_t PropsSettings::ReadLayerMask(const engine::ContentNode& node) {
    // The names content may use. A new layer needs its own row here, with the array size raised to
    // match, before a file can mention it.
    static constexpr std::array<std::pair<std::string_view, int>, 8> kLayers{{
        {"Default", PhysicsLayers::Default},
        {"Player", PhysicsLayers::Player},
        {"PlayerWeapon", PhysicsLayers::PlayerWeapon},
        {"Enemy", PhysicsLayers::Enemy},
        {"EnemyWeapon", PhysicsLayers::EnemyWeapon},
        {"Projectile", PhysicsLayers::Projectile},
        {"Pickup", PhysicsLayers::Pickup},
        {"PlayerTrigger", PhysicsLayers::PlayerTrigger},
    }};
    uint32_t mask = 0;
    for (const engine::ContentNode& element : node.Elements()) {
        const std::string name = element.AsString();
        bool known = false;
        for (const auto& [layerName, layer] : kLayers) {
            // The match is exact, so case counts: "Player" is known and "player" is not.
            if (layerName == name) {
                // Or-ing makes order and repeats irrelevant: ["Player", "Player"] gives the same
                // mask as ["Player"].
                mask |= engine::LayerBit(layer);
                known = true;
            }
        }
        if (!known) element.Fail("unknown layer \"" + name + "\"");
    }
    return mask;
}

PropsSettings PropsSettings::Load(const std::filesystem::path& folder) {
    PropsSettings props;
    // The temporary asset lives until the end of this statement, so the document is still there
    // while the reader walks its nodes. The four readers fill separate fields; their order decides
    // only which file's error is reported first.
    ReadPickups(ReadFile(folder / "Pickups.json").Root(), props);
    ReadDestructibles(ReadFile(folder / "Destructibles.json").Root(), props);
    ReadHazards(ReadFile(folder / "Hazards.json").Root(), props);
    ReadEffects(ReadFile(folder / "Effects.json").Root(), props);
    return props;
}

std::filesystem::path PropsSettings::DefaultFolder() { return engine::ContentRoot::Path() / "props"; }

const PropsSettings& PropsSettings::Default() {
    // Loaded on the first call, so that is where a ContentError can surface. If Load throws, the
    // static stays uninitialised and the next call tries again; once loaded, later edits to the
    // files are not seen.
    static const PropsSettings settings = Load(DefaultFolder());
    return settings;
}

}  // namespace game
