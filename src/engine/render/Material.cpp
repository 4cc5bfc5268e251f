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
}

}  // namespace eng
