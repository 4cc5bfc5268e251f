/*
 * Places party and enemy units on the battle stage and records on each unit where it stands.
 * ArrangeFormation resets the stage's x scale to 1, then calls ArrangeBackRow, ArrangeSurrounded
 * or ArrangeSides for kinds 2, 4 and 5; other kinds move no unit. Placement goes through Place,
 * which writes the unit's own record and its view's position together, often under a named child
 * of anchor A, B or C. Mirroring works through x scales of the stage, an anchor or a view. Most of
 * these steps negate the present value, so running one twice turns the picture back.
 */
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleFormation.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/FormationEntry.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr std::int32_t kBattleCameraIndex = 4;
// The side layout's two groups and the rows of the two-sides opening.
constexpr std::int32_t kSideGroup = 1;
constexpr std::int32_t kEvenRow = 2;
constexpr std::int32_t kOddRow = 4;
// The placement marks the units' effects read: the first and the second side anchor, and the own side.
constexpr std::int32_t kFirstAnchorMark = 0;
constexpr std::int32_t kSecondAnchorMark = 1;
// The mark follows the anchor, not the team: foes put at anchor A carry it too, while anchor B
// gives 0 and anchor C gives 1.
constexpr std::int32_t kOwnSideMark = 2;

eng::GameObject* ViewObject(const BattleUnit& unit) {
    return BattleController::ViewObjectOf(unit);
}

// The anchor's named child the opening stands units under; null when the anchor or the child is missing.
eng::Transform* AnchorChild(const eng::Ref<eng::Object>& anchor) {
    // A null pointer and an object of another type both leave the cast as null, so one test covers
    // both.
    auto* object = dynamic_cast<eng::GameObject*>(anchor.get());
    return object == nullptr ? nullptr : object->transform()->Find(BattleController::kAnchorChildName);
}

// The unit's view under the parent (kept where it is without one), at the position, which its view keeps.
void Place(BattleUnit& unit, eng::Transform* parent, const eng::Vector3& position) {
    // Recorded before the view is looked up, so a unit without a view still has its position.
    unit.placedPosition = position;
    eng::GameObject* object = ViewObject(unit);
    if (object == nullptr)
        return;
    // With false the view keeps its local values and takes on the parent's scale, so a mirrored
    // anchor mirrors it as well. The position is written afterwards because it is local to the new
    // parent.
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    object->transform()->set_localPosition(position);
}

// Sets the unit's flag only; a caller that also needs the view flipped negates the view's scale
// itself.
void SetMirrored(BattleUnit& unit, bool mirrored) {
    unit.spriteMirrored = mirrored;
}

// Writes a fixed x scale, so unlike NegateScaleX the result does not depend on earlier flips.
void SetScaleX(const BattleUnit& unit, float x) {
    eng::GameObject* object = ViewObject(unit);
    if (object == nullptr)
        return;
    eng::Vector3 scale = object->transform()->localScale();
    scale.x = x;
    object->transform()->set_localScale(scale);
}

// Flips relative to the present scale: 1 becomes -1, and a second call gives 1 again. Null is
// accepted, so callers can pass an anchor child that was not found.
void NegateScaleX(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    eng::Vector3 scale = transform->localScale();
    scale.x = -scale.x;
    transform->set_localScale(scale);
}

// A copy of the saved party entry of a party unit's member; null without one.
std::shared_ptr<FormationEntry> MemberEntry(const BattleUnit& unit) {
    const OwnedCharacter* character = unit.GetCharacter();
    if (character == nullptr)
        return nullptr;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetCharacterId() == character->GetId())
            return entry;
    return nullptr;
}

// The foe's formation slot position (after the formation's refresh); (0, 0) for a slot it does not fill.
eng::Vector3 SlotPosition(const BattleFormation& formation, const BattleUnit& foe) {
    // Matched by the slot's number, not by its place in the list, since the list need not hold a
    // slot for each number.
    for (const FormationSlot& slot : formation.GetSlots())
        if (slot.slotNumber == foe.GetSlotIndex())
            return eng::Vector3{slot.x, slot.y, 0.0f};
    return eng::Vector3{};
}

// Twice the battle camera's orthographic size, or 0 without a camera, in which case the group
// offsets computed from it are 0 too.
float BattleCameraWidth() {
    if (!CameraManager::HasInstance())
        return 0.0f;
    const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera(kBattleCameraIndex);
    return camera ? 2.0f * camera->orthographicSize : 0.0f;
}

}  // namespace

void BattleController::ArrangeBackRow() {
    BattleManager& battle = BattleManager::Instance();
    // The back-row opening mirrors the whole stage.
    if (auto* stage = dynamic_cast<eng::GameObject*>(stageRoot.get())) {
        eng::Vector3 scale = stage->transform()->localScale();
        // A fixed -1 rather than a negation, so arranging again leaves the stage mirrored.
        scale.x = -1.0f;
        stage->transform()->set_localScale(scale);
    }
    for (BattleUnit* unit : battle.GetPartyUnits()) {
        const std::shared_ptr<FormationEntry> entry = unit == nullptr ? nullptr : MemberEntry(*unit);
        if (entry == nullptr)
            continue;
        // The unit keeps its member's saved row, which the end writes back.
        unit->rowValue = entry->GetPlacement();
        // No parent is passed: the unit stays under the one it has and only its local position
        // changes.
        Place(*unit, nullptr, BattleUtility::GetLayoutValue(*entry, unit->GetSlotIndex()));
    }
}

// Splits the party by list position and the foes by slot number into two groups each. The party
// part needs no spawner; without one the foes stay put and the second anchor is not mirrored.
void BattleController::ArrangeSurrounded() {
    BattleManager& battle = BattleManager::Instance();
    // Emptied first so that no rows of an earlier arrangement remain among those collected below.
    rowsBeforeSurrounded_.clear();
    eng::Transform* firstSide = AnchorChild(anchorA);
    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    for (std::size_t index = 0; index < party.size(); ++index) {
        BattleUnit* unit = party[index];
        if (unit == nullptr)
            continue;
        // Null units count towards the index too: with a null at 1, the units at 0 and 2 both get
        // side 0.
        const std::int32_t side = static_cast<std::int32_t>(index % 2);
        unit->placedSide = side;
        if (side == 0) {
            Place(*unit, firstSide, BattleUtility::GetFormationPosition(kSideGroup, unit->GetSlotIndex()));
            SetScaleX(*unit, 1.0f);
        } else {
            Place(*unit, nullptr, BattleUtility::GetFormationPosition(kSideGroup, unit->GetSlotIndex()));
        }
        // The saved placement has to be read before SetSlotValueOfCharacter writes 1 for the
        // character; in the other order the old row would be lost.
        if (const OwnedCharacter* character = unit->GetCharacter()) {
            if (const std::shared_ptr<FormationEntry> entry = MemberEntry(*unit))
                rowsBeforeSurrounded_.emplace_back(character->GetId(), entry->GetPlacement());
            PartyFacade::Instance().SetSlotValueOfCharacter(character->GetId(), 1);
        }
        unit->rowValue = side;
        unit->placementA = kOwnSideMark;
    }

    BattleObjectSpawner* spawner = battle.GetSpawner();
    if (spawner == nullptr)
        return;
    BattleFormation& formation = spawner->GetFormation();
    // Must run before the loop below, which reads the slots' x and y through SlotPosition.
    formation.RefreshPositions();
    eng::Transform* secondSide = AnchorChild(anchorB);
    eng::Transform* thirdSide = AnchorChild(anchorC);
    const float width = BattleCameraWidth();
    // One tenth of the width: an orthographic size of 5 gives a width of 10 and an offset of 6 - 5
    // = 1.
    const float groupOffset = width * 0.6f - width * 0.5f;
    // Each foe carries the side it stands on, which the target selector turns its left and right buttons
    // by: side 1 for the mirrored group at the second anchor, side 0 for the group at the third (as the
    // mirrored and the plain group of the two-sides opening).
    for (BattleUnit* foe : battle.GetEnemyUnits()) {
        if (foe == nullptr)
            continue;
        eng::Vector3 position = SlotPosition(formation, *foe);
        if (foe->GetSlotIndex() % 2 == 1) {
            // The offset is local to the second anchor, whose x scale is negated at the end, so it
            // moves the group the opposite way on the stage from what its sign suggests.
            position.x += groupOffset;
            Place(*foe, secondSide, position);
            foe->placementA = kFirstAnchorMark;
            foe->placedSide = 1;
            SetMirrored(*foe, true);
        } else {
            Place(*foe, thirdSide, position);
            foe->placementA = kSecondAnchorMark;
            foe->placedSide = 0;
            SetMirrored(*foe, false);
        }
    }
    NegateScaleX(secondSide);
}

// The reverse of the surrounded opening: the party is divided between anchors B and C, and the
// foes stand together at anchor A.
void BattleController::ArrangeSides() {
    BattleManager& battle = BattleManager::Instance();
    eng::Transform* secondSide = AnchorChild(anchorB);
    eng::Transform* thirdSide = AnchorChild(anchorC);
    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    for (std::size_t i = 0; i < party.size(); ++i) {
        BattleUnit* unit = party[i];
        if (unit == nullptr)
            continue;
        // In a party of two the second member stands with the later ones, as a third would.
        std::int32_t index = static_cast<std::int32_t>(i);
        // Index 2 gives the second member the even row and the third anchor; left at 1 it would
        // join the first member at the second anchor.
        if (party.size() == 2 && index == 1)
            index = 2;
        // Four members come out as index 0 in row 2 and 1 in row 4 at the second anchor, then 2 in
        // row 2 and 3 in row 4 at the third.
        const std::int32_t row = index % 2 == 0 ? kEvenRow : kOddRow;
        const bool front = index < 2;
        Place(*unit, front ? secondSide : thirdSide, BattleUtility::GetFormationPosition(row, index));
        unit->placementA = front ? kFirstAnchorMark : kSecondAnchorMark;
        unit->placedSide = front ? 1 : 0;
        SetMirrored(*unit, front);
        // The two groups are turned differently: the front one by its mirrored flag, the later one
        // by negating the view's x scale.
        if (!front)
            if (eng::GameObject* object = ViewObject(*unit))
                NegateScaleX(object->transform());
    }

    BattleObjectSpawner* spawner = battle.GetSpawner();
    eng::Transform* ownSide = AnchorChild(anchorA);
    if (spawner != nullptr) {
        const BattleFormation& formation = spawner->GetFormation();
        for (BattleUnit* foe : battle.GetEnemyUnits()) {
            if (foe == nullptr)
                continue;
            Place(*foe, ownSide, SlotPosition(formation, *foe));
            foe->placementA = kOwnSideMark;
            // Odd slots get row 0 and keep their view's scale; even slots get row 1 and a flipped
            // view, so slot 1 and slot 2 end up with opposite scales if they began alike.
            if (foe->GetSlotIndex() % 2 == 1) {
                foe->rowValue = 0;
            } else {
                foe->rowValue = 1;
                if (eng::GameObject* object = ViewObject(*foe))
                    NegateScaleX(object->transform());
            }
        }
    }
    // The foes' anchor stands at the origin, moved by the battle data's offset for the formation.
    if (auto* enemyAnchor = dynamic_cast<eng::GameObject*>(enemyRoot.get())) {
        // Without a spawner the offset is still looked up, for formation id 0. The whole local
        // position is replaced, so y and z become 0.
        const std::int32_t formationId = spawner == nullptr ? 0 : spawner->GetFormation().GetId();
        enemyAnchor->transform()->set_localPosition(
            eng::Vector3{battle.GetBattleData().GetFormationOffset(formationId), 0.0f, 0.0f});
    }
}

namespace {

// Null foes are skipped, and if several foes share a slot the first in list order is taken.
BattleUnit* FirstFoeOfSlot(std::int32_t slot) {
    for (BattleUnit* foe : BattleManager::Instance().GetEnemyUnits())
        if (foe != nullptr && foe->GetSlotIndex() == slot)
            return foe;
    return nullptr;
}

eng::Vector3 FormationSlotPosition(const BattleUnit& foe) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return spawner == nullptr ? eng::Vector3{} : SlotPosition(spawner->GetFormation(), foe);
}

}  // namespace

// Puts a single foe at anchor A and does nothing if no foe has the slot. The facing and the flag
// are written outright, but the view's scale is negated, so a repeated mirrored call for the same
// foe flips its view back.
void BattleController::PlaceEnemyAtSlot(std::int32_t slot, bool mirrored) {
    BattleUnit* foe = FirstFoeOfSlot(slot);
    if (foe == nullptr)
        return;
    Place(*foe, AnchorChild(anchorA), FormationSlotPosition(*foe));
    foe->SetFacing(mirrored ? 1 : 0);
    SetMirrored(*foe, mirrored);
    if (mirrored)
        if (eng::GameObject* object = ViewObject(*foe))
            NegateScaleX(object->transform());
    foe->placementA = kOwnSideMark;
}

// Places a single foe at anchor B or C by the parity of its slot, and sets anchor B's child to its
// offset even when no foe has that slot.
void BattleController::PlaceEnemySplit(std::int32_t slot) {
    eng::Transform* secondSide = AnchorChild(anchorB);
    if (secondSide != nullptr) {
        // Negated here and once more at the end, so the scale finishes as it began. Zeroing the
        // position makes the final offset absolute, and calls for further slots do not push the
        // anchor along.
        NegateScaleX(secondSide);
        secondSide->set_localPosition(eng::Vector3{});
    }
    if (BattleUnit* foe = FirstFoeOfSlot(slot)) {
        const eng::Vector3 position = FormationSlotPosition(*foe);
        if (foe->GetSlotIndex() % 2 == 1) {
            Place(*foe, secondSide, position);
            foe->placementA = kFirstAnchorMark;
        } else {
            Place(*foe, nullptr, position);
            // The position is first set under the foe's present parent; passing true then keeps
            // the view where it stands in the world while it moves to the third anchor. Its local
            // position may therefore differ from placedPosition.
            if (eng::GameObject* object = ViewObject(*foe))
                if (eng::Transform* thirdSide = AnchorChild(anchorC))
                    object->transform()->SetParent(thirdSide, true);
            foe->placementA = kSecondAnchorMark;
        }
    }
    if (secondSide != nullptr) {
        const float width = BattleCameraWidth();
        eng::Vector3 position = secondSide->localPosition();
        // The same tenth of the width as in ArrangeSurrounded, here moving the anchor itself
        // instead of each foe.
        position.x = width * 0.6f - width * 0.5f;
        secondSide->set_localPosition(position);
        NegateScaleX(secondSide);
    }
}

}  // namespace game
