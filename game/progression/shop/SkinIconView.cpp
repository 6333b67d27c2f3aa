/*
 * Draws a skin as flat UI images made from the model's own parts. Show clears the old drawing,
 * finds the settings with the wanted id and has WeaponPieces or BodyPieces flatten the parts into
 * pieces in model units. Draw then measures the turned pieces, scales them to fit Size and creates
 * one child entity per piece. The image list and the colour list run in parallel, index for index,
 * which lets SetSilhouette switch the look without drawing again.
 */
#include "game/progression/shop/SkinIconView.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/player/HeroBuilder.h"
#include "game/gameplay/player/HeroSettings.h"
#include "game/gameplay/ragdoll/HumanoidParameters.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Positive angles turn counterclockwise here, so -45 leans an upward blade to the upper right: (0,
// 1) becomes about (0.71, 0.71).
constexpr float kWeaponTiltDegrees = -45.0f;

// A shape as seen along one axis: `across` and `up` name the model axes drawn sideways and upwards
// (0 x, 1 y, 2 z).
glm::vec2 Outline(const LimbShape& shape, int across, int up, const char*& sprite) {
    switch (shape.Kind) {
        case LimbShapeKind::Sphere: sprite = "Circle"; return glm::vec2(2.0f * shape.Radius);
        case LimbShapeKind::Box: sprite = ""; return {shape.Size[across], shape.Size[up]};
        case LimbShapeKind::Capsule: {
            // The cast relies on the axis enum counting x, y, z as 0, 1, 2, the same numbering as
            // `across` and `up`.
            const int axis = static_cast<int>(shape.Axis);
            sprite = "RoundedRect";
            const float width = 2.0f * shape.Radius;
            // Height is taken as the full length, round ends included. With Radius 0.1 and Height
            // 1, a capsule lying across gives 1 by 0.2, an upright one 0.2 by 1, and one pointing
            // at the viewer a circle 0.2 wide.
            if (axis == across) return {shape.Height, width};
            if (axis == up) return {width, shape.Height};
            sprite = "Circle";
            return glm::vec2(width);
        }
    }
    return glm::vec2(0.0f);
}

// The body the character's forms dress, read once like the character's own settings.
const HumanoidParameters& HeroBody() {
    // Initialised on the first call and kept for the rest of the run, so the returned reference
    // stays valid and later changes to the settings are not picked up.
    static const HumanoidParameters body = [] {
        const HeroSettings& hero = HeroSettings::Default();
        return hero.Body == "Humanoid" ? HumanoidParameters::Default() : HumanoidParameters::Load(hero.BodyFile());
    }();
    return body;
}

}  // namespace

std::vector<SkinIconView::Piece> SkinIconView::WeaponPieces(const WeaponModelSettings& weapon) {
    std::vector<Piece> pieces;
    for (const WeaponPart& part : weapon.Parts) {
        Piece piece;
        // Seen from the side: the blade (+Z) points up, the weapon's X goes across.
        piece.Size = Outline(part.Shape, 0, 2, piece.Sprite);
        piece.Centre = {part.Position.x, part.Position.z};
        piece.Colour = part.Colour;
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<SkinIconView::Piece> SkinIconView::BodyPieces(const BodyFormSettings& form) {
    const HumanoidParameters& body = HeroBody();
    std::vector<Piece> pieces;
    // Seen from the front: the character's right hand (-X) on the picture's left.
    auto toPicture = [](const glm::vec3& p) { return glm::vec2(-p.x, p.y); };
    for (const LimbParameters& limb : body.Limbs) {
        // A copy, because the body is shared by every icon and the form's scaling must not stay in
        // it.
        LimbShape shape = limb.Shape;
        // The factor widens the radius and the x size only: a box keeps its height, while a sphere
        // grows both ways.
        const float across = limb.Name == HumanoidBuilder::kHead ? form.HeadScale : form.Thickness;
        shape.Radius *= across;
        shape.Size.x *= across;
        // A capsule cannot be shorter than its own diameter. Radius 0.1 and Height 0.3 at
        // thickness 2 give Radius 0.2, so Height is raised to 0.4 and the limb becomes round
        // instead of wider than it is long.
        if (shape.Kind == LimbShapeKind::Capsule) shape.Height = std::max(shape.Height, 2.0f * shape.Radius);
        Piece piece;
        piece.Size = Outline(shape, 0, 1, piece.Sprite);
        piece.Centre = toPicture(limb.Position);
        // Mirroring x in toPicture reverses the sense of rotation, hence the minus sign. Only the
        // turn about z shows in a front view.
        piece.RotationDegrees = -limb.Rotation.z;
        auto colour = form.Colours.find(limb.Colour);
        // The form overrides colours by name and the body supplies the rest; at() requires the
        // body to define every name that the form leaves out.
        piece.Colour = colour != form.Colours.end() ? colour->second : body.Colours.at(limb.Colour);
        pieces.push_back(piece);
    }
    for (const BodyExtra& extra : form.Extras) {
        const LimbParameters* limb = body.Find(extra.Limb);
        // An extra is placed relative to its limb, so one naming a limb this body does not have is
        // skipped.
        if (!limb) continue;
        Piece piece;
        piece.Size = Outline(extra.Shape, 0, 1, piece.Sprite);
        piece.Centre = toPicture(limb->Position + extra.Position);
        piece.Colour = extra.Colour;
        pieces.push_back(piece);
    }
    return pieces;
}

void SkinIconView::Show(SkinType skinType, int id) {
    // Clearing comes before the search, so an id without a model leaves the view empty and
    // HasDrawing false.
    Clear();
    const HeroSettings& hero = HeroSettings::Default();
    if (skinType == SkinType::Weapon) {
        for (const WeaponModelSettings& weapon : hero.Weapons) {
            if (weapon.Id == id) Draw(WeaponPieces(weapon), kWeaponTiltDegrees);
        }
        return;
    }
    for (const BodyFormSettings& form : hero.BodyForms) {
        if (form.Id == id) Draw(BodyPieces(form), 0.0f);
    }
}

void SkinIconView::Draw(const std::vector<Piece>& pieces, float tiltDegrees) {
    // Without pieces the bounds below would keep their starting values and give a meaningless
    // scale.
    if (pieces.empty()) return;
    const float tilt = glm::radians(tiltDegrees);
    const glm::mat2 turn{std::cos(tilt), std::sin(tilt), -std::sin(tilt), std::cos(tilt)};
    // The bounds of the turned drawing, so that it fills the view.
    glm::vec2 low(1e9f), high(-1e9f);
    // Each corner is turned about its piece's centre first and then with the whole drawing. One
    // upright 0.2 by 1 piece tilted by 45 degrees spans about 0.85 both ways, so a 200 by 200 view
    // gives a scale of about 236. Circles count with their full square.
    for (const Piece& piece : pieces) {
        const float angle = glm::radians(piece.RotationDegrees);
        const glm::mat2 own{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
        for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
            const glm::vec2 point = turn * (piece.Centre + own * (corner * piece.Size * 0.5f));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // The floor keeps the divisions below finite when the pieces have no width or height.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-4f));
    // The smaller ratio serves both axes, so the drawing keeps its proportions and touches the
    // view's edges on the tighter one.
    const float scale = std::min(Size.x / extent.x, Size.y / extent.y);
    const glm::vec2 middle = (low + high) * 0.5f;
    engine::Scene& scene = GetEntity().GetScene();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        engine::Entity& entity = scene.CreateEntity("IconPiece" + std::to_string(i), &GetTransform());
        auto& rect = entity.AddComponent<engine::RectTransform>();
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        // Only the centre goes through `turn`; the size stays unturned because the entity's
        // rotation below carries tilt and own angle together, matching the bounds. Subtracting
        // `middle` centres a model whose origin lies off to one side.
        rect.AnchoredPosition = (turn * piece.Centre - middle) * scale;
        rect.SizeDelta = piece.Size * scale;
        entity.GetTransform().SetLocalRotation(engine::Tweens::FromEulerDegrees({0.0f, 0.0f, tiltDegrees + piece.RotationDegrees}));
        auto& image = entity.AddComponent<engine::Image>();
        image.Sprite = piece.Sprite;
        image.RaycastTarget = false;
        // The silhouette flag outlives Clear, so a skin shown later starts with the look set
        // before. The real colour is stored below either way, ready to be restored.
        image.Colour = _silhouette ? kSilhouette : piece.Colour;
        _pieces.emplace_back(image);
        _colours.push_back(piece.Colour);
    }
}

void SkinIconView::SetSilhouette(bool silhouette) {
    _silhouette = silhouette;
    for (size_t i = 0; i < _pieces.size(); ++i) {
        if (engine::Image* image = _pieces[i].Get()) image->Colour = silhouette ? kSilhouette : _colours[i];
    }
}

void SkinIconView::Clear() {
    // The references may outlast their images, so each is checked before its entity is destroyed.
    // Both lists must be emptied together to keep their indexes matched.
    for (const engine::Ref<engine::Image>& piece : _pieces) {
        if (engine::Image* image = piece.Get()) image->GetEntity().Destroy();
    }
    _pieces.clear();
    _colours.clear();
}

}  // namespace game
