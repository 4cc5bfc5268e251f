/*
 * Creates materials registered with the current engine and manages their keywords, copies and
 * texture placement. A copy is an ordinary creation with the source's shader and name, followed by
 * the same property transfer that callers can use on existing materials.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Material* Material::Create(std::string shaderName, std::string name) {
    auto* material = new Material();
    Engine::Current().Register(material);
    material->set_name(std::move(name));
    material->shader_ = std::move(shaderName);
    return material;
}

Material* Material::CreateCopy(const Material& source) {
    Material* material = Create(source.shader_, source.name());
    material->CopyPropertiesFromMaterial(source);
    return material;
}

void Material::EnableKeyword(const std::string& keyword) {
    // The check keeps each keyword in the list once, and enabling it again does not move it.
    if (!IsKeywordEnabled(keyword))
        keywords_.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this)
        return;
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    textureScales_ = other.textureScales_;
    textureOffsets_ = other.textureOffsets_;
    // The queue travels with the values, while shader and name stay as they were.
    renderQueue = other.renderQueue;
}

Vector2 Material::GetTextureScale(int id) const {
    // find, unlike operator[], adds no entry for an id that was never set, so reading leaves the
    // map unchanged.
    const auto it = textureScales_.find(id);
    return it != textureScales_.end() ? it->second : Vector2{1.0f, 1.0f};
}

Vector2 Material::GetTextureOffset(int id) const {
    const auto it = textureOffsets_.find(id);
    return it != textureOffsets_.end() ? it->second : Vector2{0.0f, 0.0f};
}

}  // namespace eng
