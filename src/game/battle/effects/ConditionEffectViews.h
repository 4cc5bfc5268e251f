#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/effects/AttachedEffectSet.h"

namespace game {

class BattleUnit;
class BattleUnitView;

// The condition behaviours' effects on the unit views: each view holds one attached effect set (made with
// the first effect attached to it), whose groups are keyed by effect id and tagged with their condition.
class ConditionEffectViews {
public:
    // Installs the members of ConditionEffectSeams (attach, remove, finished, count, table, and the load, the
    // battle asset loader's), the condition behaviours' effect display (ViewConditionEffectDisplay) and the
    // views' own links to their set (RegisterViewLinks).
    static void Register();
    // Installs UnitViewEffectSeams: a view's set-up makes its set (on the view's object, shown on the body,
    // facing as the view's mirror group), its refresh places a set holding effects again, and showing or
    // hiding the view enables or disables the set.
    static void RegisterViewLinks();
    // A condition effect's load through a BattleAssetLoader: finished when the loader's request has, failed
    // when the loader found no record (its warning) or the asset group lacks the effect (one warning). A
    // variation other than the base's loads that effect asset record in place of the condition's own (a
    // variation without a record fails with one warning naming it).
    static std::shared_ptr<ConditionEffectLoad> StartLoad(
        std::int32_t effectId, std::int32_t variation = ConditionEffectLoad::kBaseVariation);
    // The set on the unit's view; null without a view, or without a set unless `create`.
    static AttachedEffectSet* SetOf(const BattleUnit& unit, bool create);
    // The view's set (made when it has none: a UnitEffectSet for a sprite unit view), shown on the view's
    // body, facing as the view's mirror group does, its tracks asking the battle's effect playback (the
    // launcher's event target; none while the battle has no launcher).
    static AttachedEffectSet& SetUpViewSet(BattleUnitView& view);
    // The battle's effect playback that attached effects ask: the launcher's event target, or null.
    static EffectActionContext* BattleEventTarget();
};

}  // namespace game
