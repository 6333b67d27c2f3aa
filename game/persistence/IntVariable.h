#pragma once

#include "game/persistence/VariableStartValueType.h"

namespace game {

// An authored 32-bit integer with bounds (not both 0) that writes respect only when UseMinMax is set;
// Clamp() always uses them.
class IntVariable {
public:
    struct Settings {
        bool UseMinMax = false;
        int MinValue = 0;
        int MaxValue = 0;
        int CurrentValue = 0;
        VariableStartValueType StartValueType = VariableStartValueType::Default;
        int CustomStartValue = 0;
    };

    IntVariable() : IntVariable(Settings{}) {}
    // The asset starts enabled: the start policy sets the value.
    explicit IntVariable(const Settings& settings);

    // Both apply the start policy.
    void OnEnable() { Reset(); }
    void Reset();
    // After an edit of the asset: the current value goes through the bounds again.
    void OnValidate() { SetValue(_currentValue); }

    int Value() const { return _currentValue; }
    void SetValue(int value);
    int Clamp(int value) const;

    bool UseMinMax() const { return _useMinMax; }
    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }

    void Set(const IntVariable& other) { SetValue(other.Value()); }
    // Saturates at the 32-bit limits rather than wrapping.
    void Add(int amount);
    void Add(const IntVariable& amount) { Add(amount.Value()); }

private:
    bool HasBounds() const { return !(_minValue == 0 && _maxValue == 0); }

    bool _useMinMax;
    int _minValue;
    int _maxValue;
    int _currentValue;
    VariableStartValueType _variableStartValueType;
    int _customStartValue;
};

}  // namespace game
