#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/mapfile/MapProperty.h"

namespace game {

// A custom property's value converted by its type name: "int", "string", "bool", "float" or "color".
using PropertyValue = std::variant<std::int32_t, std::string, bool, float, eng::Color>;

namespace detail {
template <class F>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};
}  // namespace detail

// The fields of a settings class that map files may set by name: a table of setters built once per class
// from its members. A value whose kind does not fit the field is refused (the setter answers false). The
// same table reads a field back by name (an empty optional field reads as nothing).
template <class T>
class PropertyTable {
public:
    using Setter = std::function<bool(T&, const PropertyValue&)>;
    using Reader = std::function<std::optional<PropertyValue>(const T&)>;

    template <class F>
    PropertyTable& Add(std::string name, F T::*member) {
        readers_[name] = [member](const T& source) { return Read(source.*member); };
        setters_[std::move(name)] = [member](T& target, const PropertyValue& value) {
            return Store(target.*member, value);
        };
        return *this;
    }
    const Setter* Find(const std::string& name) const {
        const auto it = setters_.find(name);
        return it == setters_.end() ? nullptr : &it->second;
    }
    const Reader* FindReader(const std::string& name) const {
        const auto it = readers_.find(name);
        return it == readers_.end() ? nullptr : &it->second;
    }

private:
    template <class F>
    static bool Store(F& field, const PropertyValue& value) {
        if constexpr (detail::IsOptional<F>::value) {
            typename F::value_type inner{};
            if (!Store(inner, value))
                return false;
            field = inner;
            return true;
        } else {
            if (const F* typed = std::get_if<F>(&value)) {
                field = *typed;
                return true;
            }
            return false;
        }
    }

    template <class F>
    static std::optional<PropertyValue> Read(const F& field) {
        if constexpr (detail::IsOptional<F>::value)
            return field.has_value() ? Read(*field) : std::nullopt;
        else
            return PropertyValue(field);
    }

    std::map<std::string, Setter> setters_;
    std::map<std::string, Reader> readers_;
};

// Copies the custom properties of a map file record into the fields of a settings object by name. T
// declares its fields with `static const PropertyTable<T>& Properties()`.
class PropertyApplier {
public:
    PropertyApplier() = delete;

    // The value of a property text by its type name; nothing for an unknown type name or a value that does
    // not read (an integer, a float with the invariant rule, true or false in any case, or a colour
    // "#AARRGGBB").
    static std::optional<PropertyValue> Convert(const MapProperty& property);
    // "#AARRGGBB" (alpha first, each pair / 255); nothing when it does not read.
    static std::optional<eng::Color> ParseColor(std::string_view text);

    // Each property in order: with a filter "prefix%suffix" only names that begin with the prefix and end
    // with the suffix count, and lose both; a name T has no field for, an unknown type, a value that does
    // not read or does not fit the field skips that property alone. A later property of the same field
    // wins. A filter without '%' is an ArgumentException naming it, raised before anything is applied.
    template <class T>
    static void Apply(T& target, const std::vector<MapProperty>& properties, std::string_view filter = {}) {
        std::string prefix;
        std::string suffix;
        SplitFilter(filter, prefix, suffix);
        const PropertyTable<T>& table = T::Properties();
        for (const MapProperty& property : properties) {
            std::string name;
            if (!StripName(property.name, prefix, suffix, name))
                continue;
            const auto* setter = table.Find(name);
            if (setter == nullptr)
                continue;
            const std::optional<PropertyValue> value = Convert(property);
            if (value.has_value())
                (*setter)(target, *value);
        }
    }

private:
    static void SplitFilter(std::string_view filter, std::string& prefix, std::string& suffix);
    static bool StripName(const std::string& name, const std::string& prefix, const std::string& suffix,
                          std::string& stripped);
};

}  // namespace game
