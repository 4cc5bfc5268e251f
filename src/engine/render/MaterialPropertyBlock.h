/*
 * Wraps a ShaderProperties store so that a set of shader values can be built and passed around
 * without a material. Setters and getters forward to that store by integer id, and the overloads
 * taking a name first turn it into an id with Shader::PropertyToID. A value set by name is
 * therefore read back through the id of that name.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace eng {

// Shader values for one renderer that override its material's without changing the material. A plain value.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { properties_.SetInt(id, value); }
    void SetColor(int id, const Color& value) { properties_.SetColor(id, value); }
    void SetColor(const std::string& name, const Color& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value) { properties_.SetVector(id, value); }
    void SetTexture(int id, Texture* value) { properties_.SetTexture(id, value); }
    void SetFloatArray(int id, std::vector<float> values) {
        // The list was taken by value, so moving it on spares a second copy.
        properties_.SetFloatArray(id, std::move(values));
    }
    std::vector<float> GetFloatArray(int id) const { return properties_.GetFloatArray(id); }

    float GetFloat(int id) const { return properties_.GetFloat(id); }
    int GetInt(int id) const { return properties_.GetInt(id); }
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    Texture* GetTexture(int id) const { return properties_.GetTexture(id); }
    bool HasProperty(int id) const { return properties_.Has(id); }

    bool isEmpty() const { return properties_.empty(); }
    void Clear() { properties_.Clear(); }

private:
    // The block's entire state, so copying a block copies just this member.
    ShaderProperties properties_;
};

}  // namespace eng
