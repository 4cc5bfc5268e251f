/*
 * Turns the battle manager's unit lists into placed label copies. Build sends each side through
 * LabelSide, which filters the units and asks CreateLabel for a copy; CreateLabel maps the unit's
 * world position to the canvas and has the label write its text. Nothing here updates a label
 * afterwards, so a unit that moves or changes conditions needs a new Build.
 */
#include "game/battle/windows/UnitInfoLabelLayer.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/ui/Text.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/windows/UnitInfoLabel.h"
#include "game/battle/windows/WorldToUiPlacement.h"
#include "game/core/log/Log.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The function-local static runs the registration on the first call only, so CreateLabel can call
// this for every unit.
void RegisterLabelCopier() {
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<UnitInfoLabel>({}, &UnitInfoLabel::text);
        return true;
    }();
    (void)registered;
}

void LabelSide(UnitInfoLabelLayer& layer, const std::vector<BattleUnit*>& units,
               UnitInfoLabelLayer::LabelMap& labels) {
    for (BattleUnit* unit : units) {
        // The slot is tested before a copy is made, so a skipped unit leaves no stray object:
        // units in slots 0, 1 and 1 give two labels. A slot whose label could not be made stays
        // free for a later unit with the same index.
        if (unit == nullptr || labels.contains(unit->GetSlotIndex()))
            continue;
        if (UnitInfoLabel* label = layer.CreateLabel(unit))
            labels.emplace(unit->GetSlotIndex(), label);
    }
}

}  // namespace

void UnitInfoLabelLayer::Build() {
    Clear();
    // Clear leaves the maps filled, and a leftover key would make LabelSide skip that slot.
    partyLabels.clear();
    enemyLabels.clear();
    const BattleManager& manager = BattleManager::Instance();
    LabelSide(*this, manager.GetPartyUnits(), partyLabels);
    LabelSide(*this, manager.GetEnemyUnits(), enemyLabels);
    built = true;
    Log::Instance().Write(LogLevel::General, fmt::format("Unit labels: {} over the party, {} over the foes",
                                                         partyLabels.size(), enemyLabels.size()));
}

void UnitInfoLabelLayer::Clear() {
    if (container) {
        eng::Transform* parent = container->transform();
        // Counting down keeps the remaining indices valid even if a child leaves the parent as it
        // is destroyed: with three children, removing 2 does not shift 1 or 0.
        for (int i = parent->childCount() - 1; i >= 0; --i)
            eng::Object::Destroy(parent->GetChild(i)->gameObject());
    }
    built = false;
}

UnitInfoLabel* UnitInfoLabelLayer::CreateLabel(BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    if (!labelPrefab || !container) {
        eng::Debug::LogError("UnitInfoLabelLayer: no label prefab or container; the unit gets no label");
        return nullptr;
    }
    // Done before Instantiate, so the copier is registered when the prefab is copied.
    RegisterLabelCopier();
    eng::GameObject* copy = eng::Instantiate(labelPrefab.get(), container->transform());
    auto* label = copy->GetComponent<UnitInfoLabel>();
    if (label == nullptr) {
        eng::Debug::LogError("UnitInfoLabelLayer: the label prefab '" + labelPrefab->name() +
                             "' holds no UnitInfoLabel");
        // Otherwise the unusable copy would stay under the container with no map entry pointing to
        // it.
        eng::Object::Destroy(copy);
        return nullptr;
    }
    // A missing view, or one of another type, gives null here, and the label is then not moved.
    const auto* view = dynamic_cast<const BattleUnitView*>(FindActorView(unit->GetView().get()));
    if (view != nullptr && CanMap()) {
        const eng::Vector3 at = view->transform()->position();
        const float height = view->body ? view->body->GetSpriteBounds().size.y : 0.0f;
        // The height is added in world units before mapping: a view at y 2 with a sprite 1.5 high
        // maps the point at y 3.5. Without a body the view's own position is used.
        const eng::Vector2 local = WorldToCanvas(at.x, at.y + height);
        copy->transform()->set_localPosition({local.x, local.y, 0.0f});
    }
    label->SetUnit(unit);
    return label;
}

bool UnitInfoLabelLayer::CanMap() {
    return MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->screenRect &&
           CameraManager::HasInstance();
}

eng::Vector2 UnitInfoLabelLayer::WorldToCanvas(float x, float y) {
    eng::Vector2 local = WorldToUiPlacement::LayerToHostPoint({x, y, 1.0f});
    // Only the vertical part of the window offset is added. The host is used untested, so callers
    // check CanMap first.
    local.y += MenuWindowHost::Instance()->GetWindowOffset().y;
    return local;
}

}  // namespace game
