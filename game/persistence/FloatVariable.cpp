/*
 * Keeps one float within optional bounds, picks its start value by policy and formats it as text.
 * Construction ends in OnEnable, so the CurrentValue setting survives only under the EditorValue
 * policy.
 */
#include "game/persistence/FloatVariable.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

FloatVariable::FloatVariable(const Settings& settings)
    : _minValue(settings.MinValue),
      _maxValue(settings.MaxValue),
      _currentValue(settings.CurrentValue),
      _variableStartValueType(settings.StartValueType),
      _customStartValue(settings.CustomStartValue) {
    OnEnable();
}

// Assigns directly, without Clamp: a custom start value outside the bounds stays until the next
// SetValue.
void FloatVariable::OnEnable() {
    switch (_variableStartValueType) {
        case VariableStartValueType::Default: _currentValue = 0.0f; break;
        case VariableStartValueType::Min: _currentValue = _minValue; break;
        case VariableStartValueType::Max: _currentValue = _maxValue; break;
        case VariableStartValueType::Custom: _currentValue = _customStartValue; break;
        case VariableStartValueType::EditorValue: break;
    }
}

float FloatVariable::Clamp(float value) const {
    if (!HasBounds()) return value;
    // With bounds 0 and 10, 12 becomes 10 and -3 becomes 0. The upper bound is applied last, so it
    // wins if the bounds are crossed.
    return std::min(std::max(value, _minValue), _maxValue);
}

std::string FloatVariable::ToString(float value, FloatVariableFormattingOptions options) {
    // The option's number is the count of decimals: 1.26 with OneDecimal gives "1.3".
    return fmt::format("{:.{}f}", value, static_cast<int>(options));
}

std::string FloatVariable::CurrentToString(FloatVariableFormattingOptions options) const {
    return ToString(_currentValue, options);
}

std::string FloatVariable::MaxToString(FloatVariableFormattingOptions options) const {
    return ToString(_maxValue, options);
}

std::string FloatVariable::MinToString(FloatVariableFormattingOptions options) const {
    return ToString(_minValue, options);
}

}  // namespace game
