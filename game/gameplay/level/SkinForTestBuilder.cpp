/*
 * Assembles the try-a-skin pickup: a trigger root, a raised model node that spins and bobs, and
 * under that node one unit for each weapon and each body form of the hero. WeaponUnit and BodyUnit
 * compose their models from Piece entities and tag them with id, icon and skin type. Build creates
 * both kinds whichever is offered, activates just the offered unit, and passes both lists and the
 * burst to SkinForTestParent, which can later swap the shown unit without building anything.
 */
#include "game/gameplay/level/SkinForTestBuilder.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/level/PickupIdleAnimation.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/player/HeroSettings.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/shop/ShopService.h"

namespace game {

namespace {

constexpr float kTriggerRadius = 0.6f;
constexpr float kStatueScale = 0.55f;
constexpr float kSpinSpeed = 90.0f;
constexpr float kBobHeight = 0.1f;

void Piece(engine::Scene& scene, engine::Transform& parent, const LimbShape& shape, const glm::vec3& position,
           const glm::vec3& rotationDegrees, const glm::vec4& colour, const std::string& name) {
    engine::Entity& piece = scene.CreateEntity(name, &parent);
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalRotation(engine::Tweens::FromEulerDegrees(rotationDegrees));
    piece.AddComponent<engine::MeshRenderer>(HumanoidBuilder::ShapeOf(shape, 1.0f), engine::Material::Create(colour, name));
}

// A missing shop or an unknown skin gives an empty icon name instead of an error, so the pickup
// can also be built in a scene whose container holds no ShopService.
std::string IconOf(engine::Scene& scene, SkinType type, int id) {
    const ShopService* shop = scene.GetContainer().TryResolve<ShopService>();
    const SkinData* skin = shop ? shop->GetSkinDataByTypeAndID(type, id) : nullptr;
    return skin ? skin->Icon : std::string();
}

SkinForTestUnit& WeaponUnit(engine::Scene& scene, engine::Transform& model, const WeaponModelSettings& weapon) {
    engine::Entity& unit = scene.CreateEntity("Weapon_" + std::to_string(weapon.Id), &model);
    // Upright and tilted, its middle at the pickup's heart.
    unit.GetTransform().SetLocalRotation(engine::Tweens::FromEulerDegrees({-90.0f, 0.0f, 20.0f}));
    for (size_t i = 0; i < weapon.Parts.size(); ++i) {
        const WeaponPart& part = weapon.Parts[i];
        // The shift is in the unit's own frame, before its tilt, so it slides the parts along the
        // weapon: a part at z 0.4 lands on the pivot that the unit turns about.
        Piece(scene, unit.GetTransform(), part.Shape, part.Position + glm::vec3(0.0f, 0.0f, -0.4f), glm::vec3(0.0f),
              part.Colour, "Part" + std::to_string(i));
    }
    return unit.AddComponent<SkinForTestUnit>(weapon.Id, IconOf(scene, SkinType::Weapon, weapon.Id), SkinType::Weapon);
}

SkinForTestUnit& BodyUnit(engine::Scene& scene, engine::Transform& model, const BodyFormSettings& form,
                          const HumanoidParameters& body) {
    engine::Entity& unit = scene.CreateEntity("Form_" + std::to_string(form.Id), &model);
    unit.GetTransform().SetLocalScale(glm::vec3(kStatueScale));
    unit.GetTransform().SetLocalPosition({0.0f, -0.45f, 0.0f});
    for (const LimbParameters& limb : body.Limbs) {
        // A copy, because the body's parameters are const and serve each form in turn; the scaling
        // below must not carry over to the next one.
        LimbShape shape = limb.Shape;
        // The head follows its own factor, so a form can be thick with a small head. Only radius,
        // x and z are scaled: limbs grow wider but keep their length along y and their positions.
        const float across = limb.Name == HumanoidBuilder::kHead ? form.HeadScale : form.Thickness;
        shape.Radius *= across;
        shape.Size.x *= across;
        shape.Size.z *= across;
        // A capsule cannot be shorter than its two round ends. With radius 0.1, height 0.25 and
        // thickness 1.5 the radius becomes 0.15, so the height is raised to 0.3.
        if (shape.Kind == LimbShapeKind::Capsule) shape.Height = std::max(shape.Height, 2.0f * shape.Radius);
        auto colour = form.Colours.find(limb.Colour);
        // The form's colour wins over the body's. A limb colour the form does not list must exist
        // in the body's own table.
        Piece(scene, unit.GetTransform(), shape, limb.Position, limb.Rotation,
              colour != form.Colours.end() ? colour->second : body.Colours.at(limb.Colour), limb.Name);
    }
    for (const BodyExtra& extra : form.Extras) {
        // Extras are placed relative to their limb, and one whose limb this body lacks is skipped.
        // Their shapes do not take the form's thickness.
        if (const LimbParameters* limb = body.Find(extra.Limb)) {
            Piece(scene, unit.GetTransform(), extra.Shape, limb->Position + extra.Position, glm::vec3(0.0f), extra.Colour,
                  "Extra");
        }
    }
    return unit.AddComponent<SkinForTestUnit>(form.Id, IconOf(scene, SkinType::Skin, form.Id), SkinType::Skin);
}

engine::ParticleSettings PickupBurst() {
    engine::ParticleSettings burst;
    burst.Duration = 0.4f;
    burst.StartLifetime = {0.5f, 0.9f};
    burst.StartSpeed = {2.0f, 4.0f};
    burst.StartSize = {0.05f, 0.1f};
    burst.ColourChoices = {{1.0f, 0.9f, 0.3f, 1.0f}, {0.4f, 0.8f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    burst.BurstCount = 40;
    burst.ShapeRadius = 0.3f;
    burst.EndSizeFactor = 0.2f;
    burst.RenderMode = engine::ParticleRenderMode::Cube;
    return burst;
}

}  // namespace

engine::Entity& SkinForTestBuilder::Build(engine::Scene& scene, engine::Transform* parent, const PropsSettings&,
                                          const engine::ContentNode& tuning) {
    tuning.RequireOnly({"skinType", "id"});
    const std::string typeName = tuning.String("skinType", "Weapon");
    // Checked before any entity is created, so a bad type leaves nothing behind in the scene.
    if (typeName != "Weapon" && typeName != "Skin") tuning.Member("skinType").Fail("expected \"Weapon\" or \"Skin\"");
    const SkinType type = typeName == "Weapon" ? SkinType::Weapon : SkinType::Skin;
    const int offered = tuning.Int("id", 1);
    const HeroSettings& hero = HeroSettings::Default();

    engine::Entity& root = scene.CreateEntity("SkinForTest", parent);
    root.SetLayer(PhysicsLayers::Pickup);
    root.AddComponent<engine::SphereCollider>(kTriggerRadius).SetTrigger(true);
    engine::Entity& model = scene.CreateEntity("Model", &root.GetTransform());
    model.GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
    // The animation sits on the model and not on the root, so the trigger sphere stays still while
    // the model spins and bobs.
    model.AddComponent<PickupIdleAnimation>(kSpinSpeed, kBobHeight);

    std::vector<SkinForTestUnit*> weapons;
    std::vector<SkinForTestUnit*> bodies;
    SkinForTestUnit* current = nullptr;
    for (const WeaponModelSettings& weapon : hero.Weapons) {
        SkinForTestUnit& unit = WeaponUnit(scene, model.GetTransform(), weapon);
        weapons.push_back(&unit);
        // The type is compared as well as the id, because the two kinds are numbered separately:
        // weapon 2 must not be chosen when form 2 is offered.
        if (type == SkinType::Weapon && weapon.Id == offered) current = &unit;
    }
    const HumanoidParameters& body =
        hero.Body == "Humanoid" ? HumanoidParameters::Default() : HumanoidParameters::Load(hero.BodyFile());
    for (const BodyFormSettings& form : hero.BodyForms) {
        SkinForTestUnit& unit = BodyUnit(scene, model.GetTransform(), form, body);
        bodies.push_back(&unit);
        if (type == SkinType::Skin && form.Id == offered) current = &unit;
    }
    // Can only be decided once both loops have run. Fail throws, which is what makes dereferencing
    // current below valid.
    if (!current) tuning.Member("id").Fail("the character has no model of this skin");
    for (SkinForTestUnit* unit : weapons) unit->GetEntity().SetActive(unit == current);
    // Both lists need this pass: the offered unit is in one of them, so the other kind ends up
    // entirely hidden.
    for (SkinForTestUnit* unit : bodies) unit->GetEntity().SetActive(unit == current);

    // A child of the root rather than of the model, so the burst does not spin, and it can be
    // detached when the pickup is taken.
    auto& burst = scene.CreateEntity("PickupFX", &root.GetTransform()).AddComponent<engine::ParticleSystem>(PickupBurst());
    burst.GetTransform().SetLocalPosition({0.0f, 0.7f, 0.0f});
    root.AddComponent<SkinForTestParent>().SetUnits(*current, weapons, bodies, &burst);
    return root;
}

}  // namespace game
