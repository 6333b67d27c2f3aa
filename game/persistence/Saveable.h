#pragma once

#include "engine/json/SafeJson.h"
#include "engine/prefs/Preferences.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace game {

// A value kept in the preferences under one key, stored as the text {"value":<value>}. Reading
// parses the stored text every time, so a value written under the same key by another owner is
// seen at the next read. T is a bool, a number or a string.
template <typename T>
class Saveable {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                  "Saveable holds a bool, a number or a string");

public:
    // Neither reads nor writes the preferences.
    Saveable(engine::Preferences& preferences, std::string inName, T defaultValue)
        : _preferences(&preferences), _name(std::move(inName)), _value(std::move(defaultValue)) {}

    const std::string& Name() const { return _name; }
    bool IsSetted() const { return _preferences->HasKey(_name); }

    // The stored value when the key exists (T's default when its text is not the wrapper),
    // else the value given at construction or last saved.
    T Value() {
        if (!IsSetted()) return _value;
        T stored{};
        if (!Unwrap(_preferences->GetString(_name), stored)) return T{};
        _value = stored;
        return _value;
    }
    operator T() { return Value(); }

    // Writes only when the value differs from the cached one.
    void SetValue(const T& newValue) {
        if (newValue == _value) return;
        Save(newValue);
    }

    void Save(const T& value) {
        _value = value;
        nlohmann::json wrapper = nlohmann::json::object();
        wrapper["value"] = value;
        _preferences->SetString(_name, wrapper.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

private:
    static bool Unwrap(const std::string& text, T& out) {
        nlohmann::json wrapper;
        std::string error;
        if (!engine::ParseJsonSafe(text, wrapper, error) || !wrapper.is_object()) return false;
        auto found = wrapper.find("value");
        if (found == wrapper.end()) return false;
        return FromJson(*found, out);
    }

    static bool FromJson(const nlohmann::json& value, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return false;
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer() || !FitsIn(value)) return false;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) return false;
        } else {
            if (!value.is_string()) return false;
        }
        out = value.get<T>();
        return true;
    }

    static bool FitsIn(const nlohmann::json& value) {
        if (value.is_number_unsigned()) {
            return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        }
        const int64_t number = value.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            return number >= 0 && static_cast<uint64_t>(number) <= std::numeric_limits<T>::max();
        } else {
            return number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
        }
    }

    engine::Preferences* _preferences;
    std::string _name;
    T _value;
};

}  // namespace game
