#pragma once

#include "engine/content/Templates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Reads and checks every content file the game ships, the way the game will read it, before a run
// starts (and alone for `brimwarden --check-content`): tuning, UI and its sprites, shop, meta,
// translations, the services' settings (whose lenient reads' complaints count as problems here),
// every enemy kind and character, the level sequence, each level and environment, and the
// references between files (a sequence's levels, a level's environment, its templates and their
// tuning). Each problem is one line naming the file, the field and what is wrong; a run does not
// start on any of them.
class ContentCheck {
public:
    // Every problem found under the content folder `root`; empty when all is well. `templates`
    // holds the game's registered templates (RegisterGameContent).
    static std::vector<std::string> Run(const std::filesystem::path& root, const engine::Templates& templates);
};

}  // namespace game
