#include "game/battle/units/BattleUnitViewCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/StatusMarker.h"
#include "game/core/ShakeWidget.h"

namespace game {

namespace {
// A unit view's set-up: its depth rules and the parts of its own hierarchy it drives (pointed at their
// copies). Its fade, motion, status-marker state and effect parts are run-time state the copy starts
// without.
void CopyUnitViewSetup(const BattleUnitView& original, BattleUnitView& copy) {
    copy.depthRangeY = original.depthRangeY;
    copy.depthRangeZ = original.depthRangeZ;
    copy.alwaysAnimate = original.alwaysAnimate;
    copy.depthFromHeight = original.depthFromHeight;
    copy.body = original.body;
    copy.shaker = original.shaker;
    copy.shadow = original.shadow;
    copy.markers = original.markers;
    copy.offsetRoot = original.offsetRoot;
    copy.statusMarker = original.statusMarker;
    copy.offsets = original.offsets;
    copy.set_enabled(original.enabled());
}

void RemapUnitView(BattleUnitView& copy, const eng::CloneContext& context) {
    context.RemapRef(copy.body);
    context.RemapRef(copy.shaker);
    context.RemapRef(copy.shadow);
    for (eng::Ref<eng::Component>& marker : copy.markers)
        context.RemapRef(marker);
    context.RemapRef(copy.offsetRoot);
    context.RemapRef(copy.statusMarker);
}

}  // namespace

void RegisterBattleUnitViewCopiers() {
    static const bool registered = [] {
        // The sprite, the quad and the anchors are set-up; the material's overrides are run-time state.
        eng::ComponentCopiers::Register<BattleSpriteRenderer>(
            [](const BattleSpriteRenderer& original, BattleSpriteRenderer& copy) {
                copy.SetSprite(original.GetSprite());
                copy.BuildQuad(original.GetQuadWidth(), original.GetQuadHeight());
                copy.set_sharedMaterial(original.sharedMaterial());
                copy.companion = original.companion;
                copy.raised = original.raised;
                copy.customAnchorA = original.customAnchorA;
                copy.customAnchorB = original.customAnchorB;
                copy.anchorPair = original.anchorPair;
                copy.offsetPair = original.offsetPair;
                copy.set_enabled(original.enabled());
            },
            [](BattleSpriteRenderer& copy, const eng::CloneContext& context) {
                context.RemapRef(copy.companion);
            });
        // The hands' weapon sprites are the party view's run-time state: its spawner attaches them.
        eng::ComponentCopiers::Register<PartyUnitView>(
            [](const PartyUnitView& original, PartyUnitView& copy) { CopyUnitViewSetup(original, copy); },
            [](PartyUnitView& copy, const eng::CloneContext& context) { RemapUnitView(copy, context); });
        eng::ComponentCopiers::Register<EnemyUnitView>(
            [](const EnemyUnitView& original, EnemyUnitView& copy) { CopyUnitViewSetup(original, copy); },
            [](EnemyUnitView& copy, const eng::CloneContext& context) { RemapUnitView(copy, context); });
        return true;
    }();
    (void)registered;
}

}  // namespace game
