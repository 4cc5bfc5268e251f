#include "game/battle/effects/BattleUnitAssembly.h"

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleActorProvider.h"
#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/ConditionEffectViews.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/effects/UnitEffectDirector.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/CountdownConditionBehaviour.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/units/UnitOverlay.h"
#include "game/core/HorizontalShaker.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/GroupLoadWait.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/ui/widgets/ColorFadeWidget.h"

namespace game {
namespace {

using WeaponLooks = std::vector<BattleContextData::WeaponLookEntry>;

// The weapon id of the first entry keyed by the key; -1 without a run context or an entry.
std::int32_t FindWeaponLook(std::int32_t key, bool enemyList) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return -1;
    const WeaponLooks& looks = enemyList ? run->battle.enemyWeaponLooks : run->battle.weaponLooks;
    for (const auto& entry : looks)
        if (entry.key == key)
            return entry.weaponId;
    return -1;
}

std::string UnitName(const BattleUnit& unit) {
    if (const OwnedCharacter* character = unit.GetCharacter())
        return "party unit of character " + std::to_string(character->GetId());
    return "unit in slot " + std::to_string(unit.GetSlotIndex());
}

PartyUnitView& RequirePartyView(BattleUnit& unit, const char* operation) {
    auto* view = dynamic_cast<PartyUnitView*>(const_cast<ActorView*>(FindActorView(unit.GetView().get())));
    if (view == nullptr)
        throw eng::InvalidCastException(std::string(operation) + ": the view of the " + UnitName(unit) +
                                        " is not a PartyUnitView");
    return *view;
}

bool HandHidden(const OwnedCharacter& character, std::int32_t slot) {
    const auto& equipment = character.Equipment();
    const auto it = equipment.find(slot);
    if (it == equipment.end() || it->second == nullptr || it->second->GetItemRecord() == nullptr)
        return false;
    return it->second->GetItemRecord()->GetInt(BattleUnitAssembly::kHiddenWeaponColumn) ==
           BattleUnitAssembly::kHiddenWeaponValue;
}

void SetWeapon(const eng::Ref<BattleWeaponSprite>& sprite, std::int32_t id, const char* hand) {
    if (!sprite)
        throw eng::NullReferenceException(std::string("BattleUnitAssembly: the view has no ") + hand +
                                          " weapon sprite");
    sprite->SetWeapon(id);
}

// The weapon look rule. At creation an override goes to the first hand only and a hand without a weapon is
// left as it is; otherwise both hands are set, a hand without a weapon to 0.
void ApplyWeaponLook(BattleUnit& unit, PartyUnitView& view, bool creating) {
    const std::int32_t override = BattleUnitAssembly::GetWeaponOverrideId(&unit);
    if (override != 0) {
        SetWeapon(view.firstHand, override, "first-hand");
        if (!creating)
            SetWeapon(view.secondHand, override, "second-hand");
        return;
    }
    const OwnedCharacter* character = unit.GetCharacter();
    if (character == nullptr)
        throw eng::NullReferenceException("BattleUnitAssembly: the " + UnitName(unit) + " has no character");
    const BattleRules& rules = BattleRules::Current();
    const std::int32_t first =
        HandHidden(*character, OwnedCharacter::kFirstHandSlot) ? 0 : rules.GetWeaponId(*character, true);
    const std::int32_t second =
        HandHidden(*character, OwnedCharacter::kSecondHandSlot) ? 0 : rules.GetWeaponId(*character, false);
    if (!creating || first != 0)
        SetWeapon(view.firstHand, first, "first-hand");
    if (!creating || second != 0)
        SetWeapon(view.secondHand, second, "second-hand");
}

// The unit's motion controller and, through it, its actor: the view first gets its body's frame animator
// (the actor's first state plays on it) and animates every frame; the controller is bound to the view before
// the actor is set up on it. An actor handed in is the one the controller sets up in place of the selector's.
void GiveMotionController(BattleUnit& unit, BattleUnitView& view, bool isParty,
                          std::shared_ptr<ActorStateMachineBase> actor) {
    if (view.bodyAnimator == nullptr) {
        view.bodyAnimator = std::make_unique<BattleUnitSpriteAnimator>();
        view.bodyAnimator->Init(view.body.get(), nullptr, false);
        // A sprite unit's animations are its sprite set's frames; the first one shows on the body at once.
        if (auto* spriteView = dynamic_cast<SpriteUnitView*>(&view))
            spriteView->LoadBodyAnimations();
    }
    view.alwaysAnimate = true;
    auto owned = std::make_unique<UnitMotionController>(isParty);
    UnitMotionController& motion = *owned;
    motion.SetView(&view);
    view.motion = &motion;
    unit.SetMotionControl(std::move(owned));
    UnitEffectDirector::Of(view);
    if (actor == nullptr) {
        motion.Start();
        return;
    }
    actor->Setup(&view, view.transform());
    actor->Initialize();
    motion.SetActorStateMachine(std::move(actor));
}

void PollLoading(PartyUnitView& view) {
    if (view.firstHand)
        view.firstHand->PollLoading();
    if (view.secondHand)
        view.secondHand->PollLoading();
}

}  // namespace

void BattleUnitAssembly::Register() {
    static bool providerOffered = false;
    ENG_REGISTER_STATIC_RESET([] { providerOffered = false; });
    if (!providerOffered) {
        providerOffered = true;
        VariantTypes<BattleObjectProvider>::Register<BattleActorProvider>();
    }
    ConditionEffectViews::Register();
    BattleLoopSeams::Current().tickPartyLook = [](BattleUnit& unit) { RefreshPartyUnitLook(unit); };
    BattleStageSeams::Current().createPartyUnits = [](BattleController& controller) {
        CreateStageParty(BattleManager::Instance().GetUnitManager(), controller.partyRoot);
    };
    BattleStageSeams::Current().createEnemyUnits = [](BattleController& controller) {
        CreateStageFoes(BattleManager::Instance().GetUnitManager(), controller.enemyRoot);
    };
    BattleStageSeams::Current().spawnPartyMember = [](OwnedCharacter& character, std::int32_t slotIndex,
                                                      const eng::Ref<eng::Object>& parent) {
        return SpawnPartyMember(character, slotIndex, parent);
    };
    BattleStageSeams::Current().spawnEnemy = [](const EnemyRecord& monster, std::int32_t slot,
                                                const eng::Ref<eng::Object>& parent) {
        return SpawnEnemy(monster, slot, parent);
    };
}

namespace {

// A new object under the root (a game object; none leaves it at the top).
eng::GameObject* CreateUnder(const eng::Ref<eng::Object>& root, const std::string& name) {
    eng::GameObject* object = eng::GameObject::Create(name);
    if (auto* parent = dynamic_cast<eng::GameObject*>(root.get()))
        object->transform()->SetParent(parent->transform(), false);
    return object;
}

// The views come from the battle's object spawner (its view prefabs, with their body and shadow, and the
// foes' sprites); without a spawner, or when its prefab is missing (its error line names it), a plain view
// stands in.
eng::Transform* ParentOf(const eng::Ref<eng::Object>& root) {
    auto* parent = dynamic_cast<eng::GameObject*>(root.get());
    return parent != nullptr ? parent->transform() : nullptr;
}

PartyUnitView* SpawnedPartyView(const eng::Ref<eng::Object>& root, const OwnedCharacter& character,
                                std::int32_t slot) {
    // A member's sprite group is the asset path record of its character id and its progress id.
    if (BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner())
        if (PartyUnitView* view = spawner->SpawnAt(character.GetCharacterId(), character.GetProgressId(),
                                                   slot, ParentOf(root), false))
            return view;
    // The stand-in carries the body and shadow renderers the member's view prefab gives it: the view's
    // frame update and the actor's motions work on them.
    eng::GameObject* object = CreateUnder(root, "party view");
    auto* view = object->AddComponent<PartyUnitView>();
    for (auto* part : {&view->body, &view->shadow}) {
        eng::GameObject* child = eng::GameObject::Create(part == &view->body ? "body" : "shadow");
        child->transform()->SetParent(object->transform(), false);
        *part = child->AddComponent<BattleSpriteRenderer>();
    }
    return view;
}

// A member's view on its formation slot, named for the slot, with the two hands' weapon sprites.
PartyUnitView* MemberView(const eng::Ref<eng::Object>& root, const OwnedCharacter& character,
                          std::int32_t slot) {
    PartyUnitView* view = SpawnedPartyView(root, character, slot);
    eng::GameObject* object = view->gameObject();
    object->set_name("party " + std::to_string(slot));
    if (!view->firstHand)
        view->firstHand =
            CreateUnder(eng::Ref<eng::Object>(object), "first hand")->AddComponent<BattleWeaponSprite>();
    if (!view->secondHand)
        view->secondHand =
            CreateUnder(eng::Ref<eng::Object>(object), "second hand")->AddComponent<BattleWeaponSprite>();
    return view;
}

EnemyUnitView* SpawnedEnemyView(const eng::Ref<eng::Object>& root, const MasterRecord& monster) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (const auto* enemy = dynamic_cast<const EnemyRecord*>(&monster);
        enemy != nullptr && spawner != nullptr)
        if (EnemyUnitView* view = spawner->Spawn(*enemy, ParentOf(root)))
            return view;
    // The stand-in carries the body and shadow renderers a foe's view prefab gives it: the actor's
    // entrance, looks and defeat work on them.
    eng::GameObject* object = CreateUnder(root, "foe view");
    auto* view = object->AddComponent<EnemyUnitView>();
    for (auto* slot : {&view->body, &view->shadow}) {
        eng::GameObject* child = eng::GameObject::Create(slot == &view->body ? "body" : "shadow");
        child->transform()->SetParent(object->transform(), false);
        *slot = child->AddComponent<BattleSpriteRenderer>();
    }
    return view;
}

// The parts a member's actor moves besides the body: the view's sway widget, and the overlay it shows while
// the member casts (hidden, with a sway widget of its own).
void GiveActorParts(BattleUnitView& view) {
    if (!view.shaker)
        view.shaker = view.gameObject()->AddComponent<HorizontalShaker>();
    if (!view.overlay) {
        eng::GameObject* overlay = CreateUnder(eng::Ref<eng::Object>(view.gameObject()), "overlay");
        view.overlay = overlay->AddComponent<UnitOverlay>();
        overlay->AddComponent<HorizontalShaker>();
        overlay->SetActive(false);
    }
}

}  // namespace

void BattleUnitAssembly::CreateStageParty(BattleUnitManager& manager, const eng::Ref<eng::Object>& root) {
    UserDataManager& userData = UserDataManager::Instance();
    const UserDataManager::EntryList entries = userData.GetPartyEntries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        if (entry == nullptr || entry->GetCharacterId() == 0)
            continue;
        OwnedCharacter* character = nullptr;
        for (const auto& stored : userData.Characters())
            if (stored != nullptr && stored->GetId() == entry->GetCharacterId()) {
                character = stored.get();
                break;
            }
        // A member below level 1 does not fight.
        if (character == nullptr || character->GetParameters() == nullptr ||
            character->GetParameters()->GetLevel() < 1)
            continue;
        PartyUnitView* view = MemberView(root, *character, static_cast<std::int32_t>(index));
        // Shown when the battlefield is.
        view->gameObject()->SetActive(false);
        CreatePartyUnit(manager, *view, *character, *entry, static_cast<std::int32_t>(index));
    }
}

void BattleUnitAssembly::CreateStageFoes(BattleUnitManager& manager, const eng::Ref<eng::Object>& root) {
    constexpr int kShownColumn = 3;
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        return;
    // The countdown conditions' number over a unit comes from a prefab: it loads with the foes, long
    // before a condition can start counting.
    StartPrefabGroupLoad(CountdownConditionBehaviour::kDisplayGroup);
    // The formation's filled slots, in slot order (a slot whose monster has no record is not among them).
    for (const MonsterData& slot : spawner->GetFormation().GetSlots()) {
        if (slot.monster == nullptr)
            continue;
        EnemyUnitView* view = SpawnedEnemyView(root, *slot.monster);
        eng::GameObject* object = view->gameObject();
        object->set_name("foe " + std::to_string(slot.slotNumber));
        object->SetActive(slot.monster->GetInt(kShownColumn) == 1);
        CreateEnemyUnit(manager, *view, slot);
    }
}

BattleUnit* BattleUnitAssembly::SpawnPartyMember(OwnedCharacter& character, std::int32_t slotIndex,
                                                 const eng::Ref<eng::Object>& parent) {
    const UserDataManager::EntryList entries = UserDataManager::Instance().GetPartyEntries();
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= entries.size() ||
        entries[slotIndex] == nullptr)
        return nullptr;
    // A member who joins the running battle gets its view as the battle's first members do: the spawner's
    // view with its body and shadow and its look's sprites (a bare view has no body to draw or animate).
    PartyUnitView* view = MemberView(parent, character, slotIndex);
    return &CreatePartyUnit(BattleManager::Instance().GetUnitManager(), *view, character, *entries[slotIndex],
                            slotIndex);
}

BattleUnit* BattleUnitAssembly::SpawnEnemy(const EnemyRecord& monster, std::int32_t slot,
                                           const eng::Ref<eng::Object>& parent) {
    // The slot's place in the battle's formation; a slot the formation left empty stands at its grid place.
    FormationSlot place;
    place.slotNumber = slot;
    if (const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner())
        for (const MonsterData& filled : spawner->GetFormation().GetSlots())
            if (filled.slotNumber == slot) {
                place = filled;
                break;
            }
    place.monster = &monster;
    place.extra = 0;
    // A foe that joins the battle gets its view as the battle's first foes do: the spawner's view with its
    // body and shadow sprites, so its entrance, looks and defeat find the renderers they work on.
    EnemyUnitView* view = SpawnedEnemyView(parent, monster);
    return &CreateEnemyUnit(BattleManager::Instance().GetUnitManager(), *view, place);
}

PartyBattleUnit& BattleUnitAssembly::CreatePartyUnit(BattleUnitManager& manager, BattleUnitView& view,
                                                     OwnedCharacter& character, const FormationEntry& entry,
                                                     std::int32_t slotIndex) {
    const UserDataManager::EntryList saved = UserDataManager::Instance().GetPartyEntries();
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= saved.size())
        throw eng::IndexOutOfRangeException("BattleUnitAssembly::CreatePartyUnit: slot " +
                                            std::to_string(slotIndex) + " of character " +
                                            std::to_string(character.GetId()) + " is outside the " +
                                            std::to_string(saved.size()) + " saved party entries");
    auto owned = std::make_unique<PartyBattleUnit>(&character);
    PartyBattleUnit& unit = *owned;
    unit.SetSlotIndex(slotIndex);
    unit.partySlot = slotIndex;
    unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(view.gameObject())));
    auto controller = std::make_unique<PartyUnitController>();
    PartyUnitController& party = *controller;
    unit.SetController(std::move(controller));
    party.Init(&unit, &manager.GetRoster());

    const eng::Vector3 position = BattleUtility::GetLayoutValue(entry, slotIndex);
    view.transform()->set_localPosition(position);
    GiveActorParts(view);
    GiveMotionController(unit, view, true, nullptr);
    if (ActorStateMachineBase* animator = view.GetAnimator()) {
        animator->SetHomePosition(position);
        animator->SetIntValue(slotIndex);
    }
    if (auto* partyView = dynamic_cast<PartyUnitView*>(&view)) {
        if (!partyView->fadeWidget)
            partyView->fadeWidget = CreateUnder(eng::Ref<eng::Object>(view.gameObject()), "fade")
                                        ->AddComponent<ColorFadeWidget>();
        ApplyWeaponLook(unit, *partyView, true);
        const std::vector<std::int32_t> ids = GetEquipmentEffectIds(unit);
        if (!ids.empty())
            partyView->equipmentEffects.SetIds(ids);
    }
    manager.Adopt(std::move(owned));
    manager.GetRoster().AddPartyUnit(&unit);
    return unit;
}

EnemyBattleUnit& BattleUnitAssembly::CreateEnemyUnit(BattleUnitManager& manager, BattleUnitView& view,
                                                     const FormationSlot& slot) {
    if (slot.monster == nullptr)
        throw eng::NullReferenceException("BattleUnitAssembly::CreateEnemyUnit: slot " +
                                          std::to_string(slot.slotNumber) + " has no monster record");
    auto status = std::make_unique<BattleUnitStatus>();
    status->InitFromMaster(*slot.monster);
    auto owned = std::make_unique<EnemyBattleUnit>(slot.monster, std::move(status));
    EnemyBattleUnit& unit = *owned;
    unit.SetSlotIndex(slot.slotNumber);
    unit.slot = slot.slotNumber;
    unit.SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(view.gameObject())));
    view.transform()->set_localPosition({slot.x, slot.y, 0.0f});
    // A foe drawn with a party member's look (build variant 6) is moved by the party's actor.
    const bool partyLook =
        dynamic_cast<EnemyUnitView*>(&view) == nullptr && ConfigManager::GetVariantId() == kPartyLookVariant;
    GiveMotionController(unit, view, false,
                         partyLook ? VariantSelectorD::InstanceD().CreateVariant6PartyActor() : nullptr);
    auto controller = std::make_unique<EnemyAiController>();
    EnemyAiController& enemy = *controller;
    unit.SetController(std::move(controller));
    enemy.Init(&unit, &manager.GetRoster());

    if (dynamic_cast<EnemyUnitView*>(&view) != nullptr) {
        if (auto* animator = dynamic_cast<EnemyAnimator*>(view.GetAnimator()))
            animator->SetMonster(slot.monster);
    } else if (ConfigManager::GetVariantId() == kPartyLookVariant) {
        auto* partyView = dynamic_cast<PartyUnitView*>(&view);
        if (partyView == nullptr)
            throw eng::InvalidCastException(
                "BattleUnitAssembly::CreateEnemyUnit: the view of the foe in slot " +
                std::to_string(slot.slotNumber) + " is not a PartyUnitView");
        if (ActorStateMachineBase* animator = view.GetAnimator())
            animator->SetCharacterLookRecord(slot.monster);
        if (auto* actor = dynamic_cast<BattleUnitActor*>(view.GetAnimator()))
            actor->SetRecord(slot.monster);
        const std::int32_t found = FindWeaponLook(slot.monster->GetId(), true);
        const std::int32_t id = found < 0 ? 1 : found;
        SetWeapon(partyView->firstHand, id, "first-hand");
        SetWeapon(partyView->secondHand, id, "second-hand");
    }
    manager.Adopt(std::move(owned));
    manager.GetRoster().AddEnemyUnit(&unit);
    return unit;
}

void BattleUnitAssembly::RefreshPartyUnitLook(BattleUnit& unit) {
    PartyUnitView& view = RequirePartyView(unit, "BattleUnitAssembly::RefreshPartyUnitLook");
    ApplyWeaponLook(unit, view, false);
    view.equipmentEffects.SetIds(GetEquipmentEffectIds(unit));
    PollLoading(view);
}

std::int32_t BattleUnitAssembly::GetWeaponOverrideId(const BattleUnit* unit) {
    if (unit == nullptr)
        return 0;
    for (const auto& behaviour : unit->GetConditionBehaviours()) {
        if (behaviour == nullptr || behaviour->GetConditionId() != ConditionBehaviour616::kConditionId)
            continue;
        const auto* look = dynamic_cast<const ConditionBehaviour616*>(behaviour.get());
        if (look == nullptr)
            throw eng::InvalidCastException(
                "BattleUnitAssembly::GetWeaponOverrideId: the condition behaviour 616 "
                "of the " +
                UnitName(*unit) + " is not a look change");
        const std::int32_t found = FindWeaponLook(look->GetTransformId(), false);
        return found < 0 ? 0 : found;
    }
    if (const auto* party = dynamic_cast<const PartyBattleUnit*>(unit)) {
        if (party->displayValueA != 0)
            return party->displayValueA;
        return party->displayValueB;
    }
    return 0;
}

std::vector<std::int32_t> BattleUnitAssembly::GetEquipmentEffectIds(const BattleUnit& unit) {
    std::vector<std::int32_t> ids;
    const OwnedCharacter* character = unit.GetCharacter();
    if (character == nullptr)
        return ids;
    for (const auto& [slot, item] : character->Equipment()) {
        (void)slot;
        const EquipmentRecord* record = item != nullptr ? item->GetKindTwoDetail() : nullptr;
        if (record != nullptr && record->GetEffectSetId() != 0)
            ids.push_back(record->GetEffectSetId());
    }
    return ids;
}

}  // namespace game
