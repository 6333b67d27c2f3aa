#pragma once

namespace game {

// Common base of the records that have a file of their own.
struct BaseSaveData {
    friend bool operator==(const BaseSaveData&, const BaseSaveData&) = default;
};

}  // namespace game
