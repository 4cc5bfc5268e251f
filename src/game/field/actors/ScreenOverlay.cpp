/*
 * Keeps one overlay component with its graphic and drives two materials: the graphic's own, which
 * takes the split values and the texture, and the screen manager's composite material, which takes
 * the two mode integers. Bind has to come before SetSplit and SetTexture, which throw without a
 * graphic material. SetVisible depends on a stored composite material instead, whether or not an
 * overlay is bound. A static reset drops the instance, so the next Instance call starts again
 * unbound.
 */
#include "game/field/actors/ScreenOverlay.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Graphic.h"
#include "game/core/UiExtensions.h"
#include "game/field/actors/ScreenManager.h"

namespace game {

namespace {

std::unique_ptr<ScreenOverlay>& OverlaySlot() {
    static std::unique_ptr<ScreenOverlay> slot;
    ENG_REGISTER_STATIC_RESET([] { slot.reset(); });
    return slot;
}

// The screen material's two integer settings; like every screen-material operation, an error while no
// screen material is stored.
void SetScreenModes(int source, int blend) {
    eng::Material* material = ScreenManager::Instance().GetCompositeMaterial();
    if (material == nullptr)
        throw eng::NullReferenceException("ScreenOverlay: no screen material is stored");
    material->SetInt(ScreenOverlay::SourceModeId(), source);
    material->SetInt(ScreenOverlay::BlendModeId(), blend);
}

}  // namespace

ScreenOverlay& ScreenOverlay::Instance() {
    // The slot is empty on first use and again after a static reset, so a reference kept across a
    // reset dangles.
    if (OverlaySlot() == nullptr)
        OverlaySlot() = std::make_unique<ScreenOverlay>();
    return *OverlaySlot();
}

int ScreenOverlay::SplitXId() {
    static const int id = eng::Shader::PropertyToID("_OverlaySplitX");
    return id;
}
int ScreenOverlay::SplitXRestId() {
    static const int id = eng::Shader::PropertyToID("_OverlaySplitXRest");
    return id;
}
int ScreenOverlay::SplitYId() {
    static const int id = eng::Shader::PropertyToID("_OverlaySplitY");
    return id;
}
int ScreenOverlay::SplitYRestId() {
    static const int id = eng::Shader::PropertyToID("_OverlaySplitYRest");
    return id;
}
int ScreenOverlay::TextureId() {
    static const int id = eng::Shader::PropertyToID("_OverlayTex");
    return id;
}
int ScreenOverlay::SourceModeId() {
    static const int id = eng::Shader::PropertyToID("_OverlaySourceMode");
    return id;
}
int ScreenOverlay::BlendModeId() {
    static const int id = eng::Shader::PropertyToID("_OverlayBlendMode");
    return id;
}

void ScreenOverlay::Bind(eng::Component* component) {
    if (component == nullptr)
        throw eng::NullReferenceException("ScreenOverlay::Bind: no overlay component");
    component_ = component;
    // Bind does not check that a graphic was found; RequireMaterial does, on the first SetSplit or
    // SetTexture.
    graphic_ = component->gameObject()->GetComponent<eng::Graphic>();
}

void ScreenOverlay::SetVisible(bool shown) {
    // The component is switched before the modes are set, so it has already changed when a missing
    // composite material throws.
    UiExtensions::SetComponentActive(component_.get(), shown);
    if (shown)
        SetScreenModes(kShownSource, kShownBlend);
    else
        SetScreenModes(kHiddenSource, kHiddenBlend);
}

eng::Material* ScreenOverlay::RequireMaterial() const {
    eng::Graphic* graphic = graphic_.get();
    if (graphic == nullptr || graphic->material() == nullptr)
        throw eng::NullReferenceException("ScreenOverlay: no overlay graphic with a material is bound");
    return graphic->material();
}

void ScreenOverlay::SetSplit(float x, float y) {
    // Fetched first, so an unbound overlay throws before any value is written. Each rest value is
    // one minus its split: x = 0.25 writes 0.25 and 0.75. Nothing clamps the input.
    eng::Material* material = RequireMaterial();
    material->SetFloat(SplitXId(), x);
    material->SetFloat(SplitXRestId(), 1.0f - x);
    material->SetFloat(SplitYId(), y);
    material->SetFloat(SplitYRestId(), 1.0f - y);
}

void ScreenOverlay::SetTexture(eng::Texture* texture) {
    RequireMaterial()->SetTexture(TextureId(), texture);
}

}  // namespace game
