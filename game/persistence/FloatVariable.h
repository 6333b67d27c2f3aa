#pragma once

#include "game/persistence/VariableStartValueType.h"

#include <string>
#include <utility>

namespace game {

enum class FloatVariableFormattingOptions : int32_t {
    WholePath = 0,  // no decimals
    OneDecimal = 1,
    TwoDecimals = 2,
};

// An authored float with optional bounds: the bounds apply unless both are 0.
class FloatVariable {
public:
    struct Settings {
        float MinValue = 0.0f;
        float MaxValue = 0.0f;
        float CurrentValue = 0.0f;
        VariableStartValueType StartValueType = VariableStartValueType::Default;
        float CustomStartValue = 0.0f;
    };

    FloatVariable() : FloatVariable(Settings{}) {}
    // The asset starts enabled: the start policy sets the value.
    explicit FloatVariable(const Settings& settings);

    // Applies the start policy.
    void OnEnable();

    float Value() const { return _currentValue; }
    void SetValue(float value) { _currentValue = Clamp(value); }
    float Clamp(float value) const;

    // Moving a bound leaves the current value as it is.
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { _minValue = value; }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }
    bool IsMaxValue() const { return _currentValue == _maxValue; }

    void Set(const FloatVariable& other) { SetValue(other.Value()); }
    void Add(float amount) { SetValue(_currentValue + amount); }
    void Add(const FloatVariable& amount) { Add(amount.Value()); }
    std::pair<float, float> GetCurrentAndMax() const { return {_currentValue, _maxValue}; }

    // Fixed-point text with 0, 1 or 2 decimals.
    static std::string ToString(float value, FloatVariableFormattingOptions options);
    std::string CurrentToString(FloatVariableFormattingOptions options = {}) const;
    std::string MaxToString(FloatVariableFormattingOptions options = {}) const;
    std::string MinToString(FloatVariableFormattingOptions options = {}) const;

private:
    bool HasBounds() const { return !(_minValue == 0.0f && _maxValue == 0.0f); }

    float _minValue;
    float _maxValue;
    float _currentValue;
    VariableStartValueType _variableStartValueType;
    float _customStartValue;
};

}  // namespace game
