/*
 * Connects the battle's condition logic to the effect sets on the unit views by installing
 * callbacks in two seam tables. A condition's effect is first loaded through StartLoad, whose
 * result is polled until finished, and the attach callback then puts the loaded prefab on the
 * unit's set. Callbacks that add something make the set when it is missing, while those that ask
 * or remove only look it up. SetUpViewSet is the one place that makes and wires a set.
 */
#include "game/battle/effects/ConditionEffectViews.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/effects/BattleEffectEventTarget.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/UnitEffectSet.h"
#include "game/battle/effects/ViewConditionEffectDisplay.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/battle/units/UnitViewEffectSeams.h"
#include "game/core/MirrorGroup.h"
#include "game/core/log/Log.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/assets/BattleAssetLoader.h"

namespace game {

AttachedEffectSet* ConditionEffectViews::SetOf(const BattleUnit& unit, bool create) {
    // A unit keeps its view as the view's object or as the view itself.
    eng::Object* held = unit.GetView().get();
    auto* object = dynamic_cast<eng::GameObject*>(held);
    // A component leads to its game object, so both forms end in the same lookup. A null view
    // fails both casts and leaves object null.
    if (auto* component = dynamic_cast<eng::Component*>(held))
        object = component->gameObject();
    BattleUnitView* view = object != nullptr ? object->GetComponent<BattleUnitView>() : nullptr;
    if (view == nullptr)
        return nullptr;
    // A set that is already there is returned as it stands; its sprite, facing and event target
    // are wired again only by SetUpViewSet.
    if (auto* set = view->GetComponent<AttachedEffectSet>())
        return set;
    return create ? &SetUpViewSet(*view) : nullptr;
}

EffectActionContext* ConditionEffectViews::BattleEventTarget() {
    BattleEffectLauncher* launcher = BattleManager::Instance().GetEffectLauncher();
    return launcher != nullptr ? &launcher->GetEventTarget() : nullptr;
}

// May be run again on the same view: the existing set and mirror group are reused, and the body,
// facing and event target are assigned anew.
AttachedEffectSet& ConditionEffectViews::SetUpViewSet(BattleUnitView& view) {
    AttachedEffectSet* set = view.GetComponent<AttachedEffectSet>();
    // The kind is decided when the set is made, because later calls find that set and keep it.
    // refreshUnitLook acts only on a UnitEffectSet, so a sprite unit view must get that type here.
    if (set == nullptr && dynamic_cast<SpriteUnitView*>(&view) != nullptr)
        set = view.gameObject()->AddComponent<UnitEffectSet>();
    else if (set == nullptr)
        set = view.gameObject()->AddComponent<AttachedEffectSet>();
    set->ownerSprite = view.body;
    MirrorGroup* facing = view.GetComponent<MirrorGroup>();
    if (facing == nullptr)
        facing = view.gameObject()->AddComponent<MirrorGroup>();
    // The launcher is looked up at this moment, so a set wired while the battle has none is handed
    // a null target until the next set-up.
    set->SetOwner(BattleEventTarget(), facing);
    return *set;
}

std::shared_ptr<ConditionEffectLoad> ConditionEffectViews::StartLoad(std::int32_t effectId,
                                                                     std::int32_t variation) {
    // The variation is passed to the loader unchanged, so both classes must use the same value for
    // the condition's own effect; the build stops if they drift apart.
    static_assert(ConditionEffectLoad::kBaseVariation == BattleAssetLoader::kAssetFromCondition);
    auto load = std::make_shared<ConditionEffectLoad>(effectId, variation);
    // The behaviours name a condition effect by their condition's id: the loader finds that condition's
    // record and loads the effect asset its int 23 names, or the variation's.
    auto loader = std::make_shared<BattleAssetLoader>();
    // Stays false when Load throws, so a thrown error and a refused load both end in the branch
    // below.
    bool started = false;
    try {
        started = loader->Load(effectId, variation);
    } catch (const DataNotFoundException& error) {
        // A variation's asset record that is not there is one warning like the loader's own: thrown, it
        // left the behaviour's start unfinished, so every sync of the unit threw again and the condition
        // manager's pass never reached the other conditions.
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("condition effect {}: variation {} has no effect asset record ({})", effectId,
                        variation, error.what()));
    }
    if (!started) {
        // The warning named the missing record; the wait ends without an effect.
        load->finished = true;
        // No poll function is set on this path, so both flags must be final before the load is
        // returned.
        load->failed = true;
        return load;
    }
    // The lambda shares ownership of the loader, which keeps it alive for as long as the load
    // holds the poll. The load itself comes in as a parameter, since capturing its shared pointer
    // here would make it own itself.
    load->poll = [loader](ConditionEffectLoad& running) {
        if (!loader->IsLoaded())
            return;
        // Set before the asset is checked, so a group without the prefab also ends the wait, with
        // failed telling the two outcomes apart.
        running.finished = true;
        auto* prefab = dynamic_cast<eng::GameObject*>(loader->GetAsset());
        running.assetRecordId = loader->GetAssetRecord()->GetId();
        if (prefab == nullptr) {
            running.failed = true;
            Log::Instance().WriteWarning(
                LogLevel::Battle,
                fmt::format("condition effect {}: the asset group {} holds no {}", running.effectId,
                            loader->GetAssetRecord()->GetAssetGroup(), loader->GetAssetName()));
            return;
        }
        running.prefab = prefab;
    };
    // Polled once right away, so an asset that is already available is in the load when the caller
    // receives it.
    load->Poll();
    return load;
}

void ConditionEffectViews::Register() {
    ConditionEffectDisplay::Install(std::make_shared<ViewConditionEffectDisplay>());
    ConditionEffectSeams& seams = ConditionEffectSeams::Current();
    seams.load = [](BattleUnit& /*unit*/, std::int32_t effectId, std::int32_t variation) {
        return StartLoad(effectId, variation);
    };
    seams.attach = [](BattleUnit& unit, const ConditionEffectLoad& load, std::int32_t conditionId) {
        AttachedEffectSet* set = SetOf(unit, true);
        // A load that failed or is still running has no prefab, so nothing is attached and no line
        // is logged.
        if (set == nullptr || !load.prefab)
            return;
        set->Attach(*load.prefab, load.effectId, load.effectId, conditionId);
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Battle: condition {}'s effect (asset record {}) shows on {}", conditionId,
                        load.assetRecordId, BattleCommandFlow::DescribeUnit(&unit)));
    };
    seams.remove = [](BattleUnit& unit, std::int32_t conditionId) {
        AttachedEffectSet* set = SetOf(unit, false);
        // The groups are checked first so that the log reports a departure only when the condition
        // really had an effect showing.
        if (set == nullptr || set->GroupsOfCondition(conditionId).empty())
            return;
        set->RemoveByCondition(conditionId);
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Battle: condition {}'s effect leaves {}", conditionId,
                                          BattleCommandFlow::DescribeUnit(&unit)));
    };
    seams.isFinished = [](BattleUnit& unit, std::int32_t effectId) {
        const AttachedEffectSet* set = SetOf(unit, false);
        // A unit without a set counts as finished, so a caller waiting for the effect's end is not
        // held up by a unit that shows nothing.
        return set == nullptr || set->IsFinished(effectId);
    };
    seams.count = [](BattleUnit& unit) {
        const AttachedEffectSet* set = SetOf(unit, false);
        return set != nullptr ? set->GroupCount() : 0;
    };
    seams.countOfCondition = [](BattleUnit& unit, std::int32_t conditionId) {
        const AttachedEffectSet* set = SetOf(unit, false);
        return set != nullptr ? static_cast<std::int32_t>(set->GroupsOfCondition(conditionId).size()) : 0;
    };
    seams.isConditionEffectPlaying = [](BattleUnit& unit, std::int32_t conditionId) {
        const AttachedEffectSet* set = SetOf(unit, false);
        return set != nullptr && set->IsConditionEffectPlaying(conditionId);
    };
    seams.bindTable = [](BattleUnit& unit, const ConditionEffectSeams::EffectTable& table) {
        // The table can come before the first effect, so the set is made here to hold it.
        if (AttachedEffectSet* set = SetOf(unit, true))
            set->BindConditionEffects(table);
    };
    RegisterViewLinks();
}

void ConditionEffectViews::RegisterViewLinks() {
    UnitViewEffectSeams& links = UnitViewEffectSeams::Current();
    // A view's set shows its effects on the view's body and faces as the view's mirror group does.
    links.setUp = [](BattleUnitView& view, std::int32_t positionKey) {
        SetUpViewSet(view).positionKey = positionKey;
    };
    // Only a set holding effects has anything to place again.
    links.refresh = [](BattleUnitView& view) {
        AttachedEffectSet* set = view.GetComponent<AttachedEffectSet>();
        if (set != nullptr && set->GroupCount() > 0 && set->ownerSprite && view.GetComponent<MirrorGroup>())
            set->Refresh();
    };
    links.refreshUnitLook = [](BattleUnitView& view, const std::vector<const ConditionRecord*>* conditions,
                               std::int32_t lookId, bool effectFlag) {
        // Only a sprite unit view's set takes conditions and a look; a view with a plain set, or
        // with none, is left alone.
        auto* set = dynamic_cast<UnitEffectSet*>(view.GetComponent<AttachedEffectSet>());
        if (set == nullptr)
            return;
        // The conditions, look and flag are stored before Refresh so that it works from the new
        // values. Without a body they are still stored, and only the refresh is left out.
        set->SetUpForUnit(conditions, lookId);
        set->effectFlag = effectFlag;
        if (set->ownerSprite)
            set->Refresh();
    };
    links.setShown = [](BattleUnitView& view, bool shown) {
        if (AttachedEffectSet* set = view.GetComponent<AttachedEffectSet>())
            set->set_enabled(shown);
    };
}

}  // namespace game
