#include "game/battle/units/BattleUnitViewCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/StatusMarker.h"
#include "game/core/HorizontalShaker.h"

namespace game {

namespace {
// A unit view's set-up: its depth rules and the parts of its own hierarchy it drives (pointed at their
// copies). Its fade, motion, status-marker state, effect parts and (a party view's) hands' weapon sprites
// are run-time state the copy starts without.
template <class V>
void RegisterUnitView() {
    eng::ComponentCopiers::RegisterParts<V>(
        [](const V& original, V& copy) {
            copy.depthRangeY = original.depthRangeY;
            copy.depthRangeZ = original.depthRangeZ;
            copy.alwaysAnimate = original.alwaysAnimate;
            copy.depthFromHeight = original.depthFromHeight;
            copy.offsets = original.offsets;
        },
        &BattleUnitView::body, &BattleUnitView::shaker, &BattleUnitView::shadow, &BattleUnitView::markers,
        &BattleUnitView::offsetRoot, &BattleUnitView::statusMarker);
}
}  // namespace

void RegisterBattleUnitViewCopiers() {
    static const bool registered = [] {
        // The sprite, the quad and the anchors are set-up; the material's overrides are run-time state.
        eng::ComponentCopiers::RegisterParts<BattleSpriteRenderer>(
            [](const BattleSpriteRenderer& original, BattleSpriteRenderer& copy) {
                copy.SetSprite(original.GetSprite());
                copy.overlayTextures = original.overlayTextures;
                copy.modeSetting = original.modeSetting;
                if (original.GetQuadMesh() != nullptr)
                    copy.BuildQuad(original.GetQuadWidth(), original.GetQuadHeight());
                copy.set_sharedMaterial(original.sharedMaterial());
                copy.raised = original.raised;
                copy.customAnchorA = original.customAnchorA;
                copy.customAnchorB = original.customAnchorB;
                copy.anchorPair = original.anchorPair;
                copy.offsetPair = original.offsetPair;
            },
            &BattleSpriteRenderer::companion);
        // The marker's default sprite is set-up; its shown state is the view's.
        eng::ComponentCopiers::RegisterParts<StatusMarker>(
            [](const StatusMarker& original, StatusMarker& copy) {
                copy.defaultSprite = original.defaultSprite;
            },
            &StatusMarker::renderer);
        RegisterUnitView<PartyUnitView>();
        RegisterUnitView<EnemyUnitView>();
        return true;
    }();
    (void)registered;
}

}  // namespace game
