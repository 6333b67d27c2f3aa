#pragma once

#include <string>

namespace game {

// A threshold's value as it appears inside event names: the shortest general form (0.5 gives
// "0.5", 15 gives "15").
std::string MilestoneValueString(float value);
// The value string without its separators (0.5 gives "05").
std::string MilestoneValueWithoutComma(float value);

}  // namespace game
