#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// Stands where a level places an object whose template is not registered yet; it keeps the
// template key so the object can be told apart and found.
class PlaceholderObject : public engine::Component {
public:
    explicit PlaceholderObject(std::string templateKey) : TemplateKey(std::move(templateKey)) {}

    std::string TemplateKey;
};

}  // namespace game
