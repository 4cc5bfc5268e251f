/*
 * Checks one binding and writes one field value into a material property. Apply in the header
 * calls CheckKind before it looks the field up, and Write once a value was read, so an exception
 * leaves the bindings before it already written.
 */
#include "game/core/mapfile/MaterialBinder.h"

#include <fmt/format.h>

namespace game {

void MaterialBinder::CheckKind(const MaterialBinding& binding) {
    if (binding.kind < 0 || binding.kind > 2)
        throw eng::KeyNotFoundException(fmt::format("material binding '{}' -> '{}' has the unknown kind {}",
                                                    binding.fieldName, binding.propertyName, binding.kind));
}

void MaterialBinder::Write(eng::Material* material, const MaterialBinding& binding,
                           const PropertyValue& value) {
    if (material == nullptr)
        throw eng::NullReferenceException(
            fmt::format("material binding of field '{}': the material is null", binding.fieldName));
    const auto wrongType = [&](const char* wanted) {
        return eng::InvalidCastException(
            fmt::format("material binding: field '{}' is not a {}", binding.fieldName, wanted));
    };
    // The value must hold exactly the wanted type: an integer field bound with kind 0 throws
    // instead of being converted to a float.
    switch (binding.kind) {
        case 0:
            if (const float* f = std::get_if<float>(&value))
                return material->SetFloat(binding.propertyName, *f);
            throw wrongType("float");
        case 1:
            if (const eng::Color* c = std::get_if<eng::Color>(&value))
                return material->SetColor(binding.propertyName, *c);
            throw wrongType("colour");
        // CheckKind has let only 0, 1 and 2 through, so this is kind 2.
        default:
            if (const bool* b = std::get_if<bool>(&value))
                return material->SetFloat(binding.propertyName, *b ? 1.0f : 0.0f);
            throw wrongType("boolean");
    }
}

}  // namespace game
