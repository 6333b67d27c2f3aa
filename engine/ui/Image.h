#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A coloured quad, plain or with a sprite, optionally filled only in part (a progress bar, a radial
// timer).
class Image : public Graphic {
public:
    std::string Sprite;  // empty: a plain coloured quad
    FillMethod Fill = FillMethod::None;
    float FillAmount = 1.0f;  // 0..1, when Fill is not None
};

}  // namespace engine
