#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/Material.h"
#include "game/core/mapfile/PropertyApplier.h"

namespace game {

// One field of a settings object pushed into one shader property: kind 0 a float, 1 a colour, 2 a boolean
// (written as the float 1 or 0).
struct MaterialBinding {
    MaterialBinding() = default;
    MaterialBinding(std::string property, std::string field, std::int32_t bindingKind)
        : propertyName(std::move(property)), fieldName(std::move(field)), kind(bindingKind) {}

    std::string propertyName;
    std::string fieldName;
    std::int32_t kind = 0;
};

// Copies named fields of a settings object into named shader properties of a material, by a table of
// bindings. The fields are those the settings class names in its property table (`T::Properties()`), so
// the field names are part of the data format. Main thread only.
class MaterialBinder {
public:
    MaterialBinder() = delete;

    // Each binding in order: a kind other than 0, 1 or 2 is a KeyNotFoundException naming it; a field the
    // class does not name (or an empty optional one) is skipped; a null material meeting a field is a
    // NullReferenceException; a field of another type than the kind wants is an InvalidCastException naming
    // the field.
    template <class T>
    static void Apply(eng::Material* material, const T& source,
                      const std::vector<MaterialBinding>& bindings) {
        const PropertyTable<T>& table = T::Properties();
        for (const MaterialBinding& binding : bindings) {
            CheckKind(binding);
            const auto* reader = table.FindReader(binding.fieldName);
            if (reader == nullptr)
                continue;
            const std::optional<PropertyValue> value = (*reader)(source);
            if (!value.has_value())
                continue;
            Write(material, binding, *value);
        }
    }

private:
    static void CheckKind(const MaterialBinding& binding);
    static void Write(eng::Material* material, const MaterialBinding& binding, const PropertyValue& value);
};

}  // namespace game
