#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/SkinType.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Image;
}

namespace game {

struct BodyFormSettings;
struct WeaponModelSettings;

// A skin's picture drawn from the same model the character wears: a weapon's parts seen from the
// side and tilted, a body form seen from the front with what it wears, as flat shapes that fit
// the view's size. A locked skin can be shown as a silhouette.
class SkinIconView : public engine::Component {
public:
    // Black at 0.61 alpha: a locked skin's look.
    static constexpr glm::vec4 kSilhouette{0.0f, 0.0f, 0.0f, 0.61f};
    // Canvas units the drawing fits in.
    glm::vec2 Size{200.0f, 200.0f};

    // Draws the skin; an id the character has no model for draws nothing.
    void Show(SkinType skinType, int id);
    void SetSilhouette(bool silhouette);
    bool IsSilhouette() const { return _silhouette; }
    bool HasDrawing() const { return !_pieces.empty(); }

private:
    struct Piece {
        glm::vec2 Centre;  // model units, y up
        glm::vec2 Size;
        float RotationDegrees = 0.0f;
        glm::vec4 Colour{1.0f};
        const char* Sprite = "";
    };
    static std::vector<Piece> WeaponPieces(const WeaponModelSettings& weapon);
    static std::vector<Piece> BodyPieces(const BodyFormSettings& form);
    void Draw(const std::vector<Piece>& pieces, float tiltDegrees);
    void Clear();

    std::vector<engine::Ref<engine::Image>> _pieces;
    std::vector<glm::vec4> _colours;
    bool _silhouette = false;
};

}  // namespace game
