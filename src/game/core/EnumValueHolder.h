#pragma once

#include <string>
#include <type_traits>

#include "game/core/EnumAttributes.h"

namespace game {

// Holds one value of an enumeration with a 32-bit base. A new or reset holder reads the member numbered 0.
// ToString gives the value's own name without its first character (the names carry a one-letter prefix);
// a number that names no member is written as its digits, likewise without the first one. The enumeration
// declares its member names through EnumDeclaration.
template <class T>
requires std::is_enum_v<T> &&(sizeof(std::underlying_type_t<T>) == 4) class EnumValueHolder {
public:
    EnumValueHolder() { Reset(); }
    virtual ~EnumValueHolder() = default;

    T GetValue() const { return value_; }
    void SetValue(T value) { value_ = value; }
    void Reset() { SetValue(static_cast<T>(0)); }

    std::string ToString() const {
        std::string text = NameOf(value_);
        return text.empty() ? text : text.substr(1);
    }

private:
    static std::string NameOf(T value) {
        const auto number = static_cast<std::int64_t>(value);
        for (const EnumMemberDeclaration& member : EnumDeclaration<T>::Members()) {
            if (member.value == number) {
                return member.name;
            }
        }
        return std::to_string(number);
    }

    T value_{};
};

}  // namespace game
