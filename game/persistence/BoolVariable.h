#pragma once

namespace game {

// An authored flag; when the asset is enabled it takes its start value.
class BoolVariable {
public:
    struct Settings {
        bool TrueOnStart = false;
        bool CurrentValue = false;
    };

    BoolVariable() : BoolVariable(Settings{}) {}
    explicit BoolVariable(const Settings& settings)
        : _trueOnStart(settings.TrueOnStart), _currentValue(settings.CurrentValue) {
        OnEnable();
    }

    void OnEnable() { _currentValue = _trueOnStart; }

    bool Value() const { return _currentValue; }
    void SetValue(bool value) { _currentValue = value; }
    void Set(const BoolVariable& other) { _currentValue = other._currentValue; }
    void Toggle() { _currentValue = !_currentValue; }

private:
    bool _trueOnStart;
    bool _currentValue;
};

}  // namespace game
