/*
 * Writes shader values through a renderer reference that GetRenderer looks up and Cached checks
 * before each use. Call GetRenderer or SetTwoColors first, and again after ResetFloat.
 */
#include "game/core/RendererMaterialControl.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"

namespace game {

eng::Renderer* RendererMaterialControl::GetRenderer() {
    cachedRenderer = gameObject()->GetComponent<eng::Renderer>();
    return cachedRenderer.get();
}

eng::Renderer& RendererMaterialControl::Cached(const char* operation) {
    if (!cachedRenderer)
        throw eng::NullReferenceException(std::string("RendererMaterialControl::") + operation +
                                          ": no renderer was fetched");
    return *cachedRenderer;
}

void RendererMaterialControl::SetFloat(const std::string& name, float value) {
    // Stored before the renderer check, so the name changes even when Cached throws. Only this
    // last name is reset later; floats set earlier under other names keep their values.
    floatName = name;
    Cached("SetFloat").material()->SetFloat(name, value);
}

void RendererMaterialControl::ResetFloat() {
    Cached("ResetFloat").material()->SetFloat(floatName, 0.0f);
    cachedRenderer = nullptr;
}

void RendererMaterialControl::SetTwoColors(const std::string& name1, const eng::Color& color1,
                                           const std::string& name2, const eng::Color& color2) {
    // The fetched renderer stays cached afterwards, so SetFloat and SetMaterial can follow
    // directly.
    GetRenderer();
    Cached("SetTwoColors").material()->SetColor(name1, color1);
    GetRenderer();
    Cached("SetTwoColors").material()->SetColor(name2, color2);
}

void RendererMaterialControl::SetMaterial(eng::Material* material) {
    Cached("SetMaterial").set_material(material);
}

void RendererMaterialControl::DestroyObject(eng::Object* object) {
    eng::Object::Destroy(object);
}

}  // namespace game
