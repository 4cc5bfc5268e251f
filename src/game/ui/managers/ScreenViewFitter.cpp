/*
 * Sizes the target rectangle from the source rectangle. Start makes the first fit, and Update
 * repeats it when the source's size differs from the one Apply last measured, so a resize costs
 * one fit.
 */
#include "game/ui/managers/ScreenViewFitter.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/core/ScreenViewRegistry.h"
#include "game/core/common/ScreenUtil.h"
#include "game/ui/managers/ScreenViewSeams.h"

namespace game {

void ScreenViewFitter::Awake() {
    const ScreenViewSeams& seams = ScreenViewSeams::Current();
    if (screenGraphic && screenGraphic->material() != nullptr) {
        eng::Material* copy = eng::Material::CreateCopy(*screenGraphic->material());
        screenGraphic->set_material(copy);
        // The copy is the game screen's material from now on: the screen effects and the screen manager
        // write to it.
        ScreenEffect::SetMaterial(copy);
        if (seams.setScreenMaterial)
            seams.setScreenMaterial(copy);
    }
    if (registeredView)
        ScreenViewRegistry::Instance().Register(registeredView.get());
}

void ScreenViewFitter::Update() {
    if (sourceRect && targetRect && sourceRect->sizeDelta() != measuredSize)
        Apply();
}

float ScreenViewFitter::GetAspect() const {
    if (!sourceRect || !targetRect)
        return 0.0f;
    return sourceRect->sizeDelta().x / sourceRect->sizeDelta().y;
}

void ScreenViewFitter::Apply() {
    if (!sourceRect || !targetRect)
        return;
    const eng::Vector2 size = sourceRect->sizeDelta();
    measuredSize = size;
    float w = size.x;
    float h = size.y;
    // At most one side is cut. On a narrow screen a 1200 x 1000 source keeps w = 1200 and gets h =
    // 1200 * 9 / 16 = 675, which leaves a margin of (0, 162.5).
    if (ScreenUtil::IsNarrowerThan4x3())
        h = static_cast<float>(eng::Mathf::RoundToInt(w * 9.0f * 0.0625f));
    else if (ScreenUtil::IsWiderThan21x9())
        w = static_cast<float>(eng::Mathf::RoundToInt(h * 2.3333333f));
    margin = eng::Vector2((size.x - w) * 0.5f, (size.y - h) * 0.5f);
    targetRect->set_sizeDelta(eng::Vector2(w, h));
    if (widthReceiver)
        widthReceiver->preferredWidth = targetRect->sizeDelta().x;
    // Comes last because it works on the target, which must have its new size by then.
    if (safeAreaFitter)
        safeAreaFitter->Apply(targetRect.get());
}

}  // namespace game
