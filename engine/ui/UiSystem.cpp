/*
 * Lays out the canvases, draws them and routes pointers to buttons, all through one shared list,
 * _elements. Layout rebuilds it by walking each active root canvas, lowest sort order first, and
 * appending graphics as Visit reaches them, so later entries lie on top. BuildDrawList reads the
 * list forwards and Raycast backwards, which keeps drawing and pressing in agreement.
 * HandlePointer raycasts when a pointer goes down and records the taker in _pointers, so that
 * pointer's moves and release go to the same button or to _fallback.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The walk starts at the parent, and a disabled canvas above still counts, so a nested canvas
// never becomes a root by its parent being switched off.
bool IsRootCanvas(const Canvas& canvas) {
    for (const Transform* node = canvas.GetTransform().Parent(); node; node = node->Parent()) {
        if (node->GetEntity().GetComponent<Canvas>()) return false;
    }
    return true;
}

// The element's placement in its parent: its rect, and its own scale and turn about its pivot.
UiBox PlaceChild(const Entity& entity, const RectTransform* rect, const UiBox& parent) {
    // Starting from a copy carries over the pixel scale and screen height, which are the same
    // throughout a canvas.
    UiBox box = parent;
    box.rect = rect ? rect->ComputeRect(parent.rect) : parent.rect;
    const glm::vec2 pivot = rect ? rect->PivotPoint(parent.rect) : parent.rect.Center();

    const Transform& transform = entity.GetTransform();
    const glm::quat rotation = transform.LocalRotation();
    float c = 1.0f;
    float s = 0.0f;
    // Most elements are not turned: their angle is exactly zero, without the trigonometry.
    if (rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        // The angle about Z is read from where the rotation takes the x axis.
        const glm::vec3 axis = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
        const float angle = std::atan2(axis.y, axis.x);
        c = std::cos(angle);
        s = std::sin(angle);
    }
    const glm::vec2 scale(transform.LocalScale());
    // T(pivot) * R(angle) * S(scale) * T(-pivot), as columns.
    const glm::mat3 local(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                          glm::vec3(pivot - glm::mat2(c * scale.x, s * scale.x, -s * scale.y, c * scale.y) * pivot,
                                    1.0f));
    // The local map keeps the pivot fixed: with scale 2 and pivot x 10 the offset is 10 - 20 =
    // -10, so 10 stays at 10 while 15 goes to 20. Putting the parent's map on the left then
    // applies the scales and turns above.
    box.toCanvas = parent.toCanvas * local;
    return box;
}

glm::vec4 DrawColour(const Graphic& graphic) {
    glm::vec4 colour = graphic.Colour;
    colour.a = graphic.EffectiveAlpha();
    if (const Button* button = graphic.TintSource()) colour *= button->CurrentTint();
    return colour;
}

}  // namespace

UiSystem::UiSystem(World& world, bool buildDrawList) : _world(world), _buildDrawList(buildDrawList) {}

// At least one pixel each way, so a window of zero size still gives canvases a positive size.
void UiSystem::SetScreenSize(const glm::vec2& pixels) { _screen = glm::max(pixels, glm::vec2(1.0f)); }

void UiSystem::OnRender(World&) {
    Layout();
    if (_buildDrawList) BuildDrawList(_drawList);
}

void UiSystem::Layout() {
    _elements.clear();
    // Every canvas of the world, active or not, looked for again only when an object was made or destroyed.
    if (_canvasesVersion != _world.StructureVersion()) {
        _allCanvases = _world.FindAllOfType<Canvas>(true);
        _canvasesVersion = _world.StructureVersion();
    }
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _allCanvases) {
        const Entity& entity = canvas->GetEntity();
        // The cached list includes inactive canvases, so activity is tested anew on each layout.
        if (entity.IsDestroyRequested() || !entity.IsActiveInHierarchy()) continue;
        if (canvas->Enabled() && !canvas->IsDestroyRequested() && IsRootCanvas(*canvas)) canvases.push_back(canvas);
    }
    // Canvases of equal sort order keep the order they were found in, so they do not swap places
    // between layouts.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    for (Canvas* canvas : canvases) LayoutCanvas(*canvas);
}

void UiSystem::LayoutCanvas(Canvas& canvas) {
    const float scale = canvas.ScaleFactorFor(_screen);
    // A 2160 by 3840 screen at scale 2 gives a canvas of 1080 by 1920 units.
    const glm::vec2 size = _screen / scale;
    canvas.SetLayout(size, scale);
    UiBox root;
    root.rect = UiRect{glm::vec2(0.0f), size};
    root.pixelsPerUnit = scale;
    root.screenHeight = _screen.y;
    const UiRaycaster* raycaster = canvas.GetComponent<UiRaycaster>();
    // Only the root's raycaster is asked; its answer is passed down unchanged, so one on a nested
    // canvas has no say.
    Visit(canvas.GetEntity(), root, Group{}, raycaster && raycaster->Enabled(), true);
}

// Parents are placed before their children, whose rects depend on them, and the group comes by
// value, so a change reaches the subtree but not the siblings.
void UiSystem::Visit(Entity& entity, const UiBox& parent, Group group, bool takesInput, bool isRoot) {
    if (!entity.ActiveSelf() || entity.IsDestroyRequested()) return;
    // The element's parts, found in one pass: the first of each kind, as GetComponent finds them.
    const Canvas* nested = nullptr;
    RectTransform* rect = nullptr;
    const CanvasGroup* canvasGroup = nullptr;
    bool hasGraphic = false;
    for (const auto& owned : entity.Components()) {
        Component* component = owned.get();
        if (component->IsDestroyRequested()) continue;
        if (!nested && (nested = ComponentCast<Canvas>(component))) continue;
        if (!rect && (rect = ComponentCast<RectTransform>(component))) continue;
        if (!canvasGroup && (canvasGroup = ComponentCast<CanvasGroup>(component))) continue;
        hasGraphic = hasGraphic || ComponentCast<Graphic>(component);
    }
    // A disabled nested canvas drops its whole subtree before anything in it is placed or listed;
    // an enabled one acts as a plain element.
    if (!isRoot && nested && !nested->Enabled()) return;
    // The root entity takes the full canvas rect, and its own RectTransform and Transform do not
    // affect it.
    const UiBox box = isRoot ? parent : PlaceChild(entity, rect, parent);
    // The parent's map is stored too, because AnchoredPosition is measured in the parent's space,
    // before this element's own scale and turn.
    if (rect) rect->SetLayout(box, parent.toCanvas);
    if (canvasGroup && canvasGroup->Enabled()) {
        // Alphas multiply on the way down: 0.5 inside 0.5 leaves 0.25.
        group.alpha *= std::clamp(canvasGroup->Alpha, 0.0f, 1.0f);
        group.blocksRaycasts = group.blocksRaycasts && canvasGroup->BlocksRaycasts;
    }
    // A second pass, because a group may stand after a graphic among the components and its alpha
    // must be known first.
    for (const auto& component : entity.Components()) {
        if (!hasGraphic) break;
        Graphic* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || graphic->IsDestroyRequested() || !graphic->Enabled()) continue;
        graphic->SetLayout(box, group.alpha);
        _elements.push_back(Element{Ref<Graphic>(graphic), takesInput && group.blocksRaycasts});
    }
    // Children are appended after their parent's graphics, and later siblings after earlier ones,
    // so they draw on top.
    for (Transform* child : entity.GetTransform().Children()) {
        Visit(child->GetEntity(), box, group, takesInput, false);
    }
}

void UiSystem::BuildDrawList(UiDrawList& list) const {
    list.Clear();
    for (const Element& element : _elements) {
        const Graphic* graphic = element.graphic.Get();
        if (!graphic) continue;
        const glm::vec4 colour = DrawColour(*graphic);
        const UiBox& box = graphic->Box();
        const glm::vec2 size = box.WindowSize();
        if (colour.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) continue;
        // This is the unturned rect about the drawn centre; a quad carries its angle separately.
        const glm::vec2 min = box.WindowCenter() - size * 0.5f;
        const glm::vec2 max = min + size;
        if (const auto* image = ComponentCast<Image>(graphic)) {
            if (image->Fill != FillMethod::None && image->FillAmount <= 0.0f) continue;
            UiQuad quad;
            quad.min = min;
            quad.max = max;
            quad.colour = colour;
            quad.sprite = image->Sprite;
            if (!image->Sprite.empty()) {
                if (const SpriteDef* sprite = _sprites.Find(image->Sprite)) {
                    quad.shape = sprite->Shape;
                    quad.icon = sprite->Icon;
                } else if (_unknownSprites.insert(image->Sprite).second) {
                    // The insert succeeds only the first time a name is met, so a missing sprite
                    // is reported once and not on every frame.
                    Log::Warning("unknown UI sprite \"{}\" is drawn as a plain quad", image->Sprite);
                }
            }
            quad.fillMethod = image->Fill;
            quad.fillAmount = std::clamp(image->FillAmount, 0.0f, 1.0f);
            quad.rotationDegrees = box.RotationDegrees();
            list.AddQuad(quad);
        } else if (const auto* text = ComponentCast<Text>(graphic)) {
            if (text->Value.empty()) continue;
            UiText item;
            item.min = min;
            item.max = max;
            item.text = text->Value;
            // A size of 32 units at 2 pixels per unit, on an element scaled by 1.5, gives 96
            // pixels.
            item.fontSize = text->FontSize * box.VerticalPixelsPerUnit();
            item.colour = colour;
            item.align = text->Align;
            item.outlineColour = text->OutlineColour;
            // Dividing out the text's own alpha leaves the group and tint fade: text alpha 0.5 in
            // a group of 0.5 draws at 0.25, and the outline keeps half its alpha. The floor avoids
            // dividing by zero.
            item.outlineColour.a *= colour.a / std::max(text->Colour.a, 1e-4f);
            item.outlineWidth = text->OutlineWidth;
            item.shadowOffset = text->ShadowOffset;
            list.AddText(item);
        }
    }
}

UiSystem::Hit UiSystem::Raycast(const glm::vec2& pixel) const {
    // Backwards through the drawing order, so the top-most graphic is tried first.
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
        Graphic* graphic = element->graphic.Get();
        // These are checked again because a graphic may have been destroyed or disabled since the
        // layout that listed it.
        if (!element->catchesPresses || !graphic || !graphic->RaycastTarget || !graphic->IsActiveAndEnabled()) continue;
        if (!graphic->Box().ContainsWindowPoint(pixel)) continue;
        Button* button = graphic->GetEntity().GetComponentInParent<Button>();
        // A graphic belonging to a button that cannot be used is passed over, so the press can
        // reach what lies below it.
        if (button && !(button->IsActiveAndEnabled() && button->IsInteractable())) continue;
        return Hit{graphic, button};
    }
    return Hit{};
}

// A button covered at this pixel by another graphic counts as not under the pointer, even inside
// its rect.
bool UiSystem::IsOver(const Button& button, const glm::vec2& pixel) const { return Raycast(pixel).button == &button; }

void UiSystem::Forward(const UiPointerEvent& event) {
    if (_fallback) _fallback(event);
}

bool UiSystem::HandlePointer(const UiPointerEvent& event) {
    if (event.phase == UiPointerEvent::Phase::Down) {
        // A pointer that goes down again without having come up lets go of what it held.
        if (auto stale = _pointers.find(event.id); stale != _pointers.end()) {
            // Released as if off the button, so the abandoned press does not end as a click.
            if (Button* held = stale->second.button.Get()) held->PointerUp(false);
            _pointers.erase(stale);
        }
        // The press is tested against where things are now, not where the last frame drew them.
        Layout();
        const Hit hit = Raycast(event.position);
        // Recorded before the button hears of it, so a listener that calls back into this system
        // finds the pointer already held.
        _pointers[event.id] = Pointer{hit.graphic != nullptr, Ref<Button>(hit.button)};
        if (!hit.graphic) {
            Forward(event);
            return false;
        }
        if (hit.button) hit.button->PointerDown();
        return true;
    }

    auto found = _pointers.find(event.id);
    if (found == _pointers.end()) return false;  // a pointer moving with nothing held: hover
    // A copy, because the erase below destroys the entry, and a release must be forgotten before
    // listeners run.
    const Pointer pointer = found->second;
    if (event.phase == UiPointerEvent::Phase::Up) _pointers.erase(found);
    // A press that missed the UI stays with the fallback until it ends, even when it moves over a
    // button.
    if (!pointer.toUi) {
        Forward(event);
        return false;
    }
    Button* button = pointer.button.Get();
    // With no button to tell, the pointer still belongs to the UI, so the game does not receive
    // it.
    if (!button) return true;
    if (event.phase == UiPointerEvent::Phase::Move) {
        button->PointerMoved(IsOver(*button, event.position));
    } else {
        // The button may have moved while held, so the release is judged by a new layout; moves
        // make do with the last one.
        Layout();
        button->PointerUp(IsOver(*button, event.position));
    }
    return true;
}

}  // namespace engine
