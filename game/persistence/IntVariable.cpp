/*
 * Holds one integer whose start policy picks the first value, after which SetValue is the gate for
 * writes and Add goes through it.
 */
#include "game/persistence/IntVariable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

IntVariable::IntVariable(const Settings& settings)
    : _useMinMax(settings.UseMinMax),
      _minValue(settings.MinValue),
      _maxValue(settings.MaxValue),
      _currentValue(settings.CurrentValue),
      _variableStartValueType(settings.StartValueType),
      _customStartValue(settings.CustomStartValue) {
    Reset();
}

// Assigns directly, without passing through SetValue and its bounds.
void IntVariable::Reset() {
    switch (_variableStartValueType) {
        case VariableStartValueType::Default: _currentValue = 0; break;
        case VariableStartValueType::Min: _currentValue = _minValue; break;
        case VariableStartValueType::Max: _currentValue = _maxValue; break;
        case VariableStartValueType::Custom: _currentValue = _customStartValue; break;
        // Keeps whatever is current: the authored value at construction, the last written one on a
        // later Reset.
        case VariableStartValueType::EditorValue: break;
    }
}

void IntVariable::SetValue(int value) { _currentValue = _useMinMax ? Clamp(value) : value; }

int IntVariable::Clamp(int value) const {
    if (!HasBounds()) return value;
    return std::min(std::max(value, _minValue), _maxValue);
}

void IntVariable::Add(int amount) {
    // Summed in 64 bits because int overflow is undefined: 2147483647 + 1 becomes 2147483648, then
    // saturates to 2147483647 before SetValue applies the bounds.
    const int64_t sum = static_cast<int64_t>(_currentValue) + amount;
    SetValue(static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

}  // namespace game
