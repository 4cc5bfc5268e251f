/*
 * Keeps the material in a holder obtained from the current engine's services; colour reads and
 * writes both go through Get, so either may be the first use.
 */
#include "game/system/scenes/OverlayMaterial.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace game {

namespace {
struct OverlayMaterialHolder {
    eng::Ref<eng::Material> material;
};
}  // namespace

eng::Material* OverlayMaterial::Get() {
    OverlayMaterialHolder& holder = eng::Engine::Current().Service<OverlayMaterialHolder>();
    // Empty until the first call, after which the same material is returned.
    if (!holder.material)
        holder.material = eng::Material::Create("ScreenOverlay", "ScreenOverlay");
    return holder.material.get();
}

void OverlayMaterial::SetColor(const eng::Color& color) {
    Get()->SetColor(kColorProperty, color);
}

eng::Color OverlayMaterial::GetColor() {
    return Get()->GetColor(eng::Shader::PropertyToID(kColorProperty));
}

}  // namespace game
