/*
 * Handles the operations that span all kinds of value, and the texture map, where setting null
 * means having no entry.
 */
#include "engine/render/ShaderProperties.h"

namespace eng {

void ShaderProperties::SetTexture(int id, Texture* value) {
    if (value == nullptr)
        textures_.erase(id);
    else
        textures_[id] = value;
}

Texture* ShaderProperties::GetTexture(int id) const {
    auto it = textures_.find(id);
    // A destroyed texture keeps its entry, so HasTexture can be true while this answers null.
    return it != textures_.end() ? it->second.get() : nullptr;
}

// A new kind of value has to be added here, in empty() and in Clear().
bool ShaderProperties::Has(int id) const {
    return HasFloat(id) || HasInt(id) || HasColor(id) || HasVector(id) || HasTexture(id) || HasFloatArray(id);
}

bool ShaderProperties::empty() const {
    return floats_.empty() && ints_.empty() && colors_.empty() && vectors_.empty() && textures_.empty() &&
           floatArrays_.empty();
}

void ShaderProperties::Clear() {
    floats_.clear();
    ints_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
    floatArrays_.clear();
}

}  // namespace eng
