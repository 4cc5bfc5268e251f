#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace eng {

// A shader by name with the values handed to it and its enabled keywords. Nothing is drawn: the material
// keeps what the game writes so that the game (and tests) can read it back. Made by code, owned by the engine
// until destroyed.
class Material final : public Object {
public:
    static Material* Create(std::string shaderName, std::string name = "Material");
    // A new material with the source's shader, values and keywords.
    static Material* CreateCopy(const Material& source);

    const std::string& shader() const { return shader_; }
    void set_shader(std::string shaderName) { shader_ = std::move(shaderName); }

    void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(int id, int value) { properties_.SetInt(id, value); }
    void SetInt(const std::string& name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value) { properties_.SetColor(id, value); }
    void SetColor(const std::string& name, const Color& value) {
        SetColor(Shader::PropertyToID(name), value);
    }
    void SetVector(int id, const Vector4& value) { properties_.SetVector(id, value); }
    void SetVector(const std::string& name, const Vector4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetTexture(int id, Texture* value) { properties_.SetTexture(id, value); }
    void SetFloatArray(int id, std::vector<float> values) {
        properties_.SetFloatArray(id, std::move(values));
    }
    std::vector<float> GetFloatArray(int id) const { return properties_.GetFloatArray(id); }
    void SetTexture(const std::string& name, Texture* value) {
        SetTexture(Shader::PropertyToID(name), value);
    }

    float GetFloat(int id) const { return properties_.GetFloat(id); }
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(int id) const { return properties_.GetInt(id); }
    int GetInt(const std::string& name) const { return GetInt(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return properties_.GetColor(id); }
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const { return properties_.GetVector(id); }
    Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
    Texture* GetTexture(int id) const { return properties_.GetTexture(id); }
    Texture* GetTexture(const std::string& name) const { return GetTexture(Shader::PropertyToID(name)); }

    // The scale and offset of a texture property (as the shader's "_ST" vector); (1, 1) and (0, 0) unset.
    void SetTextureScale(int id, const Vector2& value) { textureScales_[id] = value; }
    void SetTextureOffset(int id, const Vector2& value) { textureOffsets_[id] = value; }
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureOffset(int id) const;

    // The drawing queue; -1 takes the shader's.
    int renderQueue = -1;

    // A value of any kind was set under the id.
    bool HasProperty(int id) const { return properties_.Has(id); }
    bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
    const ShaderProperties& properties() const { return properties_; }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    // In the order they were enabled.
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    // Takes the other material's values and keywords; the shader stays.
    void CopyPropertiesFromMaterial(const Material& other);

    std::string TypeName() const override { return "Material"; }

private:
    Material() = default;

    std::string shader_;
    ShaderProperties properties_;
    std::vector<std::string> keywords_;
    std::map<int, Vector2> textureScales_;
    std::map<int, Vector2> textureOffsets_;
};

}  // namespace eng
