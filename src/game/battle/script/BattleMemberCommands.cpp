// The story battle commands that change who stands on the battlefield and how they fare: members brought
// into a running battle and taken out of it, the foes' and the party's HP and conditions, the party's
// snapshot for after the battle, the replacements from the reserve, the party's fades and the change of the
// enemy formation.
#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleFormation.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// Where a member waits, hidden, until a later command walks it in.
constexpr float kWaitingX = 1000.0f;
// The motion a member brought in takes.
constexpr std::int32_t kArrivalMotion = 3;
// The formation places: x = slot x 10 + 82, 11 further for the back row.
constexpr float kPlaceStep = 10.0f;
constexpr float kPlaceOrigin = 82.0f;
constexpr float kBackRowShift = 11.0f;
constexpr std::int32_t kBackRow = 2;

constexpr std::int32_t kDownCondition = 5;
// CurePartyConditionList sets a unit's HP to a share of its maximum when it ends this condition:
// with a maximum of 800 and the divisor 8, the unit is left with 100.
constexpr std::int32_t kFractionCondition = 34;
constexpr std::int32_t kHpFraction = 8;
// The mark and the record are two ids for one effect: RemoveCondition56FromMember01 looks for a
// behaviour with condition id 621, but the host is told to add or remove record 56.
constexpr std::int32_t kSealMarkCondition = 621;
constexpr std::int32_t kSealRecord = 56;
constexpr std::int32_t kMemberOne = 1;
// Script local 3 carries "something was removed" from a removing command to the applying command
// after it. The pair for condition 5 and the pair for record 56 share it, so either removal opens
// either application.
constexpr std::int32_t kDoneLocal = 3;
// A snapshot keeps the conditions whose record's int 7 is this: the ones that outlast the battle.
constexpr std::int32_t kEnduringColumn = 7;
constexpr std::int32_t kEnduringValue = 3;

// One of these on a member is enough for ReplaceDisabledMembers to take that member out of the
// battle.
constexpr std::array<std::int32_t, 4> kOutOfActionBehaviours{5, 11, 34, 628};
constexpr std::int32_t kStaysInPlaceCondition = 420;
constexpr std::int32_t kFormationChangeClearedCondition = 506;
constexpr std::array<std::int32_t, 2> kLingeringBehaviours{404, 664};
// Locals 1, 2 and 4 belong to the running script and outlive a single command:
// NotifyHostWhenEnemiesDown reads 1 and 4, ReplaceDisabledMembers counts its rounds in 2.
constexpr std::int32_t kPhaseLocal = 1;
constexpr std::int32_t kSkipPhase = 6;
constexpr std::int32_t kRoundLocal = 2;
constexpr std::int32_t kNotifiedLocal = 4;
constexpr std::int32_t kLastRound = 3;
// The replacement command keeps waiting instance ids in the context's int registers 0 to 2, so at
// most three reserves can enter in one round. A register holding 0 has nobody waiting.
constexpr std::int32_t kRegisterCount = 3;

// A null object, or one that is not a GameObject, fails the cast and gives null, so callers can
// pass a host's or a unit's view straight in. The const_cast is there only to reach GetComponent.
BattleUnitView* MemberViewOf(const eng::Object* object) {
    const auto* holder = dynamic_cast<const eng::GameObject*>(object);
    return holder == nullptr ? nullptr : const_cast<eng::GameObject*>(holder)->GetComponent<BattleUnitView>();
}

// Unlike RequireBattleHost, this does not ask HasScriptBridge first, so it belongs in commands
// that run while a battle has its bridge.
BattleScriptBridge& Bridge() {
    return BattleManager::Instance().GetScriptBridge();
}

// The stored character with the number (the unit built for it keeps a pointer to it); null when none.
OwnedCharacter* StoredCharacterOf(std::int32_t number) {
    // Two kinds of id run through these commands: the character number that scripts use
    // (GetCharacterId on an owned character) and the instance id (GetId). This search goes by the
    // number and takes the first match.
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetCharacterId() == number)
            return character.get();
    return nullptr;
}

OwnedCharacter& RequireStoredCharacter(std::int32_t number, const char* operation) {
    OwnedCharacter* character = StoredCharacterOf(number);
    if (character == nullptr)
        throw ScriptException(fmt::format("{}: no owned character has the number {}", operation, number));
    return *character;
}

BattleObjectSpawner& RequireSpawner(std::int32_t number, const char* operation) {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        throw ScriptException(
            fmt::format("{}: no battle formation to place character {} in", operation, number));
    return *spawner;
}

// An entry whose character id is 0 is free. The list is searched from the front, so the lowest
// free place wins, and the entry is shared with the spawner: writing to the result changes the
// battle formation itself.
std::shared_ptr<FormationEntry> FirstFreeEntry(BattleObjectSpawner& spawner) {
    for (const auto& entry : spawner.GetPartySlots().entries)
        if (entry != nullptr && entry->GetCharacterId() == 0)
            return entry;
    return nullptr;
}

std::shared_ptr<FormationEntry> RequireFreeEntry(BattleObjectSpawner& spawner, std::int32_t number,
                                                 const char* operation) {
    std::shared_ptr<FormationEntry> entry = FirstFreeEntry(spawner);
    if (entry == nullptr)
        throw ScriptException(fmt::format(
            "{}: no battle formation entry is free for character {}; nobody is spawned", operation, number));
    return entry;
}

// The first frame of a spawn: the character takes the first free battle formation entry. A character whose
// entry is already held stands in the battle: a second unit for it would share the slot and has no body to
// draw, so the spawn is refused.
void ClaimFreeEntry(std::int32_t number, const char* operation) {
    // Despite its name, a formation entry's GetCharacterId holds the instance id, which is why it
    // is compared with GetId() and not with the number. Mixing the two would let a character be
    // placed twice.
    const OwnedCharacter& character = RequireStoredCharacter(number, operation);
    BattleObjectSpawner& spawner = RequireSpawner(number, operation);
    for (const auto& entry : spawner.GetPartySlots().entries)
        if (entry != nullptr && entry->GetCharacterId() == character.GetId())
            throw ScriptException(fmt::format("{}: character {} is already in the battle; nobody is spawned",
                                              operation, number));
    // The claim writes only the id. The unit itself is made on a later frame by
    // SpawnOnClaimedEntry, which relies on this entry being held.
    RequireFreeEntry(spawner, number, operation)->SetCharacterId(character.GetId());
}

// The later frames' spawn: null while the spawner loads; the new unit once it stands.
BattleUnit* SpawnOnClaimedEntry(std::int32_t number, const char* operation) {
    // The character is looked up again on each frame instead of being carried over from the claim,
    // as nothing but the formation entry is kept between frames.
    OwnedCharacter& character = RequireStoredCharacter(number, operation);
    // Null has one meaning for the caller: the spawner is still loading, try again next frame. A
    // spawn that fails after loading throws instead, so a command cannot wait forever on it.
    if (!RequireSpawner(number, operation).IsReady())
        return nullptr;
    BattleUnit* unit = Bridge().SpawnMemberOnItsSlot(character);
    if (unit == nullptr)
        throw ScriptException(
            fmt::format("{}: character {} could not be brought into the battle", operation, number));
    return unit;
}

// Takes the view that the unit itself holds, which suits a unit just spawned. HostViewOf instead
// asks the bridge by instance id.
BattleUnitView& RequireUnitView(const BattleUnit& unit, std::int32_t number, const char* operation) {
    BattleUnitView* view = MemberViewOf(unit.GetView().get());
    if (view == nullptr)
        throw ScriptException(fmt::format("{}: character {} has no battle view", operation, number));
    return *view;
}

// The view the host gives for the party unit's character; null when none.
BattleUnitView* HostViewOf(const BattleUnit& unit) {
    return MemberViewOf(Bridge().GetPartyMemberView(BattleScriptCommands::InstanceIdOf(&unit)));
}

// Commands call this before they change anything, so that a member without a view stops them with
// the battle untouched.
BattleUnitView& RequireHostView(const BattleUnit& unit, const char* operation) {
    BattleUnitView* view = HostViewOf(unit);
    if (view == nullptr)
        throw ScriptException(fmt::format("{}: the battle shows no view of character {}", operation,
                                          BattleScriptCommands::CharacterNumberOf(&unit)));
    return *view;
}

// Moves the body sprite inside its view and leaves the view's own transform alone. SetViewX below
// moves the view itself. The two offsets add up, so undoing one does not undo the other.
void SetSpritePosition(BattleUnitView& view, const eng::Vector3& position) {
    if (view.body)
        view.body->transform()->set_localPosition(position);
}

// Only x changes; y and z are read back and kept.
void SetViewX(BattleUnitView& view, float x) {
    eng::Vector3 position = view.transform()->localPosition();
    position.x = x;
    view.transform()->set_localPosition(position);
}

// The view's fades; a view without a body sprite draws nothing and has nothing to fade.
void FadeViewOut(BattleUnitView& view, float seconds) {
    if (view.body)
        view.FadeOut(seconds);
}

void FadeViewIn(BattleUnitView& view, float seconds) {
    if (view.body)
        view.FadeIn(seconds);
}

// A view without a body animator keeps its picture; the condition change around this call still
// takes effect.
void PlayDownAnimation(BattleUnitView& view) {
    if (view.bodyAnimator != nullptr)
        view.bodyAnimator->PlayOnce(BattleScriptCommands::kDownAnimation);
}

// The party units of the number, in roster order.
std::vector<BattleUnit*> PartyUnitsOf(std::int32_t number) {
    // The matches are copied into a list of their own, so the callers' loops do not walk the
    // roster's list while conditions change.
    std::vector<BattleUnit*> units;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && BattleScriptCommands::CharacterNumberOf(unit) == number)
            units.push_back(unit);
    return units;
}

bool HasOutOfActionBehaviour(const BattleUnit& unit) {
    return std::any_of(kOutOfActionBehaviours.begin(), kOutOfActionBehaviours.end(),
                       [&unit](std::int32_t id) { return BattleScriptCommands::HasBehaviour(unit, id); });
}

// Removals asked of the host take effect at the condition manager's pass, so the commands run it
// right after their change rather than leave the old behaviours standing.
void TickConditions() {
    BattleManager::Instance().GetConditionManager().TickAll();
}

// A later step of a command; without an event manager (no timer list) it runs at once.
void AfterSeconds(double seconds, std::function<void()> step) {
    // The step may therefore run before this call returns. It must not count on code after the
    // call having run, nor on the delay having passed.
    if (EventManager::HasInstance())
        EventManager::Instance()->AddTimer(seconds, std::move(step));
    else
        step();
}

// The pointer form of any_cast gives null when the slot is empty or holds another type. The result
// points into the shared event state: pushing to it is kept, while assigning the slot anew leaves
// the pointer stale. The list holds character numbers.
std::vector<std::int32_t>* RememberedMembers() {
    return std::any_cast<std::vector<std::int32_t>>(&EventCommands::State().ConditionListOverride);
}

// Unlike RememberedMembers, this list holds instance ids. ReplaceDisabledMembers fills it and
// FadeParty uses it to place the newcomers, then empties the slot.
std::vector<std::int32_t>* EnteredMembers() {
    return std::any_cast<std::vector<std::int32_t>>(&EventCommands::State().RememberedUnitList);
}

}  // namespace

// --- members entering and leaving a running battle ------------------------------------------------------

std::int32_t BattleScriptCommands::SpawnPartyMemberInBattle(ScriptContext& context, std::int32_t number) {
    // Runs over several frames: returning 1 has the command called again, 0 ends it. The first
    // frame claims a formation entry, later frames wait for the spawner, and the frame on which
    // the unit stands also hides it and parks it off to the side.
    constexpr const char* kOperation = "SpawnPartyMemberInBattle";
    if (context.IsFirstFrame()) {
        ClaimFreeEntry(number, kOperation);
        return 1;
    }
    BattleUnit* unit = SpawnOnClaimedEntry(number, kOperation);
    if (unit == nullptr)
        return 1;
    // Done for the fresh unit before its view is looked at, so the effect table is bound even if
    // the view is then found missing and the command throws.
    BattleManager::Instance().GetConditionManager().BindEffectTable(*unit);
    BattleUnitView& view = RequireUnitView(*unit, number, kOperation);
    // A fade of zero seconds hides the sprite at once, so the member is not seen standing in its
    // place before a later command fades it in.
    FadeViewOut(view, 0.0f);
    if (view.motion != nullptr)
        view.motion->SetMotion(kArrivalMotion);
    // The sprite is parked and not the view, so FadeParty can bring the member back by setting the
    // sprite's local position to zero.
    SetSpritePosition(view, {kWaitingX, 0.0f, 0.0f});
    return 0;
}

std::int32_t BattleScriptCommands::SpawnBattleMember01(ScriptContext& context) {
    return SpawnPartyMemberInBattle(context, 1);
}

std::int32_t BattleScriptCommands::SpawnBattleMember09(ScriptContext& context) {
    return SpawnPartyMemberInBattle(context, 9);
}

// Makes room in the third place before the ordinary spawn. With battle entries A, B, C, 0, 0 and C
// third in the party, C moves to the fourth entry and the third is cleared, giving A, B, 0, C, 0;
// the claim then takes the first free entry, here the third, for character 6.
std::int32_t BattleScriptCommands::SpawnBattleMember06(ScriptContext& context) {
    constexpr std::int32_t kNumber = 6;
    constexpr std::size_t kThirdPlace = 2;
    if (context.IsFirstFrame()) {
        // The member to move is read from the saved party formation, while the places written to
        // are the battle's. Both must have a third place, or the command throws before anything is
        // written.
        const UserDataManager::EntryList places = UserDataManager::Instance().GetPartyEntries();
        if (places.size() <= kThirdPlace || places[kThirdPlace] == nullptr)
            throw eng::IndexOutOfRangeException(fmt::format(
                "SpawnBattleMember06: the party formation has {} places, not three", places.size()));
        // An empty third place needs no move; the claim below then simply takes the first free
        // entry.
        const std::int32_t moved = places[kThirdPlace]->GetCharacterId();
        if (moved != 0) {
            // Choosing the free entry first matters: with the third one already cleared, the
            // search could return that very entry and the moved member would be back where it
            // started.
            BattleObjectSpawner& spawner = RequireSpawner(kNumber, "SpawnBattleMember06");
            auto& entries = spawner.GetPartySlots().entries;
            if (entries.size() <= kThirdPlace || entries[kThirdPlace] == nullptr)
                throw eng::IndexOutOfRangeException(fmt::format(
                    "SpawnBattleMember06: the battle formation has {} entries, not three", entries.size()));
            // The free entry is chosen before the third one is cleared.
            RequireFreeEntry(spawner, kNumber, "SpawnBattleMember06")->SetCharacterId(moved);
            entries[kThirdPlace]->SetCharacterId(0);
        }
    }
    // Reached on every frame. On the first it makes the claim after the shuffle above; afterwards
    // it only polls the spawn.
    return SpawnPartyMemberInBattle(context, kNumber);
}

// The character must be owned before the claim, because ClaimFreeEntry throws for a number with no
// stored character.
std::int32_t BattleScriptCommands::SpawnBattleMember34(ScriptContext& context) {
    constexpr std::int32_t kNumber = 34;
    if (context.IsFirstFrame())
        CharacterScriptHelper::EnsureCharacter(kNumber);
    const std::int32_t result = SpawnPartyMemberInBattle(context, kNumber);
    if (result != 0)
        return result;
    // Once the newcomer stands, the facing mode is set for the whole party and not only for
    // character 34. Members without a view or a body are passed over.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (BattleUnitView* view = unit == nullptr ? nullptr : HostViewOf(*unit);
            view != nullptr && view->body)
            view->body->facingMode = 0;
    return 0;
}

// Follows the same claim-then-wait pattern as SpawnPartyMemberInBattle, with the party flag set in
// between. The free entry is tested once before the flag and found again by the claim, so a full
// formation throws before the flag changes.
std::int32_t BattleScriptCommands::SpawnBattleMember33(ScriptContext& context) {
    constexpr std::int32_t kNumber = 33;
    constexpr const char* kOperation = "SpawnBattleMember33";
    if (context.IsFirstFrame()) {
        CharacterScriptHelper::EnsureCharacter(kNumber);
        // A battle without a free entry leaves the character as it was.
        RequireFreeEntry(RequireSpawner(kNumber, kOperation), kNumber, kOperation);
        // The flag is addressed by instance id, so the number is resolved first; EnsureCharacter
        // above comes before that so there is a character to resolve.
        CharacterScriptHelper::SetPartyFlag(EventCommands::ResolveIdOrThrow(kNumber), true);
        ClaimFreeEntry(kNumber, kOperation);
        return 1;
    }
    BattleUnit* unit = SpawnOnClaimedEntry(kNumber, kOperation);
    if (unit == nullptr)
        return 1;
    BattleUnitView& view = RequireUnitView(*unit, kNumber, kOperation);
    // Here the view itself is moved to x 1000, not its body sprite as in SpawnPartyMemberInBattle.
    // Resetting the sprite's position does not bring this member back: the view's x has to be set.
    // The member is not faded out either, only placed far off.
    view.transform()->set_localPosition({kWaitingX, 0.0f, 0.0f});
    if (view.motion != nullptr)
        view.motion->SetMotion(kArrivalMotion);
    if (view.body)
        view.body->facingMode = 0;
    return 0;
}

std::int32_t BattleScriptCommands::AddMember12ToBattleFormation(ScriptContext& /*context*/) {
    constexpr std::int32_t kNumber = 12;
    constexpr const char* kOperation = "AddMember12ToBattleFormation";
    // Throws when the number cannot be resolved, which is also before any change to the party.
    const std::int32_t instanceId = EventCommands::ResolveIdOrThrow(kNumber);
    // Checked before the join: a battle without a free entry changes nothing.
    const std::shared_ptr<FormationEntry> entry =
        RequireFreeEntry(RequireSpawner(kNumber, kOperation), kNumber, kOperation);
    CharacterScriptHelper::SetPartyFlag(instanceId, true);
    EventCommands::JoinMember(kNumber, -1, 1, true, true, false);
    PartyScriptHelper::ReturnMemberRecords(kNumber);
    PartyScriptHelper::ReapplyMemberRecords(kNumber);
    // The entry found before the join is the one that receives the row. Holding it as a shared
    // pointer keeps it valid through the calls in between.
    entry->SetPlacement(EventCommands::GetRememberedRow(kNumber));
    ApplyEnemyTableToMember(instanceId);
    return 0;
}

// Works in two halves: first everything that can be missing is looked up and may throw, then the
// view, the roster's unit and the formation entry are let go in that order. A new check belongs in
// the first half, or a failure would leave the member half removed.
void BattleScriptCommands::TakeMemberOutOfBattle(BattleUnit& unit, const char* operation) {
    BattleManager& battle = BattleManager::Instance();
    const std::int32_t number = BattleScriptCommands::CharacterNumberOf(&unit);
    const std::int32_t instanceId = BattleScriptCommands::InstanceIdOf(&unit);
    BattleUnitView& view = RequireHostView(unit, operation);
    // The roster's own unit of the character (normally the unit itself), looked up before anything changes.
    BattleUnit* held = nullptr;
    // Matched by instance id and not by pointer, so a caller's unit that is a different object for
    // the same character still finds the one the roster holds.
    for (BattleUnit* member : battle.GetRoster().PartyUnits())
        if (member != nullptr && BattleScriptCommands::InstanceIdOf(member) == instanceId) {
            held = member;
            break;
        }
    if (held == nullptr)
        throw ScriptException(
            fmt::format("{}: character {} is no longer among the battle's party units", operation, number));
    // Taken out of sight at once, so nothing of the member shows whatever time the destruction
    // takes.
    view.set_enabled(false);
    view.gameObject()->SetActive(false);
    eng::Object::Destroy(view.gameObject());
    // The roster drops its queued actions and its gauge with it.
    battle.GetRoster().RemovePartyUnit(*held);
    // Setting the id back to 0 makes the place free again for FirstFreeEntry, so a replacement can
    // claim it. Without a spawner there is no entry to free.
    if (BattleObjectSpawner* spawner = battle.GetSpawner())
        for (const auto& entry : spawner->GetPartySlots().entries)
            if (entry != nullptr && entry->GetCharacterId() == instanceId)
                entry->SetCharacterId(0);
    held->MarkRemoved();
}

std::int32_t BattleScriptCommands::RemoveListedMembersFromBattle(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        // The list names character numbers, so a unit is compared by its number here, while
        // TakeMemberOutOfBattle goes on with the instance id.
        if (unit == nullptr ||
            std::find(kListedLeavingMembers.begin(), kListedLeavingMembers.end(),
                      BattleScriptCommands::CharacterNumberOf(unit)) == kListedLeavingMembers.end())
            continue;
        TakeMemberOutOfBattle(*unit, "RemoveListedMembersFromBattle");
    }
    return 0;
}

// --- HP, MP and conditions --------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::RecoverAllEnemiesHp(ScriptContext& /*context*/) {
    // The roster's list holds only the foes still in battle.
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters())
            status->SetCurrentHp(status->GetMaxHp());
    return 0;
}

// Ends the curable conditions of the whole party and notes who had condition 5, so that
// ReapplyRememberedCondition5 can put it back afterwards.
std::int32_t BattleScriptCommands::CurePartyConditionList(ScriptContext& /*context*/) {
    // The slot is given a fresh empty list on each run, so numbers from an earlier cure cannot be
    // reapplied. It also guarantees that the any_cast on the next line finds the right type and
    // may be dereferenced.
    EventCommands::State().ConditionListOverride = std::vector<std::int32_t>{};
    std::vector<std::int32_t>& remembered = *RememberedMembers();
    const auto& curable = EventCommands::CurableConditionIds;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        const std::int32_t number = BattleScriptCommands::CharacterNumberOf(unit);
        // The behaviours end at the condition manager's pass; their list is walked as it stood.
        const BattleUnit::BehaviourList behaviours = unit->GetConditionBehaviours();
        for (const auto& behaviour : behaviours) {
            if (behaviour == nullptr)
                continue;
            const std::int32_t conditionId = behaviour->GetConditionId();
            // The curable list is checked by condition id, but the host removes by record id. The
            // two can differ for one behaviour, so they must not be swapped.
            if (std::find(curable.begin(), curable.end(), conditionId) == curable.end())
                continue;
            Bridge().RemoveConditionFromParty(number, behaviour->GetRecordId());
            // Only the number is kept, once for each matching behaviour. A repeated number does no
            // harm, as the list is only searched for membership.
            if (conditionId == kDownCondition)
                remembered.push_back(number);
            if (conditionId == kFractionCondition)
                if (BattleUnitStatus* status = unit->GetParameters())
                    status->SetCurrentHp(status->GetMaxHp() / kHpFraction);
        }
        // The pass runs once per member, after the walk over the copied list, so that member's
        // removals are settled before the next one is looked at.
        TickConditions();
    }
    return 0;
}

// The counterpart of CurePartyConditionList. The remembered list is read but not emptied, so a
// second call applies the condition again to a listed member who has lost it since.
std::int32_t BattleScriptCommands::ReapplyRememberedCondition5(ScriptContext& /*context*/) {
    constexpr const char* kOperation = "ReapplyRememberedCondition5";
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        // A member who already has condition 5 needs only the picture. A missing view is tolerated
        // here, because no condition is changed.
        if (HasBehaviour(*unit, kDownCondition)) {
            if (BattleUnitView* view = HostViewOf(*unit))
                PlayDownAnimation(*view);
            continue;
        }
        // Null when no cure has run before; then nobody gets the condition back, and the command
        // still does its pass and the refresh.
        const std::vector<std::int32_t>* remembered = RememberedMembers();
        const std::int32_t number = BattleScriptCommands::CharacterNumberOf(unit);
        if (remembered != nullptr &&
            std::find(remembered->begin(), remembered->end(), number) != remembered->end()) {
            // The view is required before the condition is added: a member without one throws
            // while its conditions are still as they were.
            BattleUnitView& view = RequireHostView(*unit, kOperation);
            Bridge().AddConditionToParty(number, kDownCondition);
            PlayDownAnimation(view);
        }
        TickConditions();
    }
    // The battle panel shows the changed party: its refresh is asked for and run now.
    MenuWindowHost::IfExists([](MenuWindowHost& host) {
        host.refreshRequested = true;
        host.Refresh();
    });
    return 0;
}

// Local 3 is set only when condition 5 was really there and removed. ApplyCondition5ToMember01
// reads it, so a member who was standing all along is not brought down by the second command.
std::int32_t BattleScriptCommands::RemoveCondition5FromMember01(ScriptContext& /*context*/) {
    for (BattleUnit* unit : PartyUnitsOf(kMemberOne)) {
        if (!HasBehaviour(*unit, kDownCondition))
            continue;
        Bridge().RemoveConditionFromParty(kMemberOne, kDownCondition);
        SetLocal(kDoneLocal, 1);
        TickConditions();
    }
    return 0;
}

// Does nothing unless a removal has set local 3. The local is not cleared here, so further calls
// apply the condition again.
std::int32_t BattleScriptCommands::ApplyCondition5ToMember01(ScriptContext& /*context*/) {
    if (GetLocal(kDoneLocal) == 0)
        return 0;
    for (BattleUnit* unit : PartyUnitsOf(kMemberOne)) {
        BattleUnitView& view = RequireHostView(*unit, "ApplyCondition5ToMember01");
        Bridge().AddConditionToParty(kMemberOne, kDownCondition);
        // The condition goes through the host, but HP is set on the unit directly, so that a
        // member with condition 5 does not keep the HP it had while standing.
        if (BattleUnitStatus* status = unit->GetParameters())
            status->SetCurrentHp(0);
        PlayDownAnimation(view);
        TickConditions();
    }
    return 0;
}

// Looks for the behaviour with condition id 621, not 56: the record's number would not match what
// HasBehaviour compares. The local set at the end opens ApplyCondition56ToMember01.
std::int32_t BattleScriptCommands::RemoveCondition56FromMember01(ScriptContext& /*context*/) {
    for (BattleUnit* unit : PartyUnitsOf(kMemberOne)) {
        if (!HasBehaviour(*unit, kSealMarkCondition))
            continue;
        Bridge().RemoveConditionFromParty(kMemberOne, kSealRecord);
        TickConditions();
        SetLocal(kDoneLocal, 1);
    }
    return 0;
}

// Puts record 56 back only if a removal has set local 3. Unlike the command for condition 5, it
// touches neither HP nor the animation, so no view is needed.
std::int32_t BattleScriptCommands::ApplyCondition56ToMember01(ScriptContext& /*context*/) {
    if (GetLocal(kDoneLocal) == 0)
        return 0;
    // Once for each unit of character 1, which the host addresses by the number.
    for ([[maybe_unused]] BattleUnit* unit : PartyUnitsOf(kMemberOne)) {
        Bridge().AddConditionToParty(kMemberOne, kSealRecord);
        TickConditions();
    }
    return 0;
}

// Builds the list aside and stores it in one step. Units without a status are left out, and an
// empty party still stores an empty list, which RestorePartyBattleState tells apart from nothing
// having been saved.
std::int32_t BattleScriptCommands::SavePartyBattleState(ScriptContext& /*context*/) {
    std::vector<PartyBattleSnapshot> snapshot;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status == nullptr)
            continue;
        PartyBattleSnapshot entry;
        // The instance id is kept rather than a pointer, since the battle's units may be gone by
        // the time the snapshot is restored.
        entry.instanceId = BattleScriptCommands::InstanceIdOf(unit);
        entry.hp = status->GetCurrentHp();
        entry.mp = status->GetCurrentMp();
        for (const ConditionRecord* record : status->Conditions())
            if (record != nullptr && record->GetInt(kEnduringColumn) == kEnduringValue)
                entry.conditionIds.push_back(record->GetConditionId());
        snapshot.push_back(std::move(entry));
    }
    EventCommands::State().SavedPartyBattleState = std::move(snapshot);
    return 0;
}

std::int32_t BattleScriptCommands::RestorePartyBattleState(ScriptContext& /*context*/) {
    // Null means that no snapshot was stored, which throws. An empty snapshot passes and changes
    // nobody.
    const auto* snapshot =
        std::any_cast<std::vector<PartyBattleSnapshot>>(&EventCommands::State().SavedPartyBattleState);
    if (snapshot == nullptr)
        throw ScriptException(
            "RestorePartyBattleState: no party battle state was saved; no character changes");
    // Everything the restore needs is looked at first, so that a bad snapshot changes no character.
    for (const PartyBattleSnapshot& entry : *snapshot) {
        // This pass only checks. The second loop dereferences the same lookups without testing
        // them, so anything it comes to need should be checked here too.
        const OwnedCharacter* character = CharacterLookup::Find(entry.instanceId);
        if (character == nullptr || character->GetParameters() == nullptr)
            throw ScriptException(fmt::format(
                "RestorePartyBattleState: no owned character has the instance id {}; no character changes",
                entry.instanceId));
        for (std::int32_t conditionId : entry.conditionIds)
            if (RecordLookup::Find<ConditionRecord>(conditionId) == nullptr)
                throw ScriptException(fmt::format(
                    "RestorePartyBattleState: no condition record has the id {}; no character changes",
                    conditionId));
    }
    for (const PartyBattleSnapshot& entry : *snapshot) {
        // The removal has to come before the saved conditions are added, or it could take off what
        // was just restored.
        PartyScriptHelper::RemoveCondition(entry.instanceId, 0, nullptr);
        for (std::int32_t conditionId : entry.conditionIds)
            PartyScriptHelper::AddCondition(entry.instanceId, conditionId);
        // The stored character itself: a battle's party unit may still hold it.
        OwnedCharacter& character = *CharacterLookup::Find(entry.instanceId);
        // HP and MP are written after the conditions, so the saved figures stand whatever the
        // condition changes did to them.
        character.GetParameters()->SetCurrentHp(entry.hp);
        character.GetParameters()->SetCurrentMp(entry.mp);
        // Stored last, once conditions, HP and MP are in place, so the roster receives the
        // finished state.
        CharacterRoster::StoreCharacter(character);
    }
    return 0;
}

// --- the line-up ------------------------------------------------------------------------------------------

namespace {

// Moves the reserve's first id into register j (the first id is spawned at once); an id with no free
// register stays in the reserve.
void TakeNextReserve(ScriptContext& context, std::int32_t& j) {
    // j is the next register to fill and moves on only when an id is taken. With reserve 21, 22
    // and j at 0, the first call puts 21 in register 0 and asks the host for it at once; the
    // second puts 22 in register 1, where it waits. A fourth id in one round stays in the reserve.
    std::vector<std::int32_t>& reserve = EventCommands::State().RememberedIdList;
    if (reserve.empty() || j >= kRegisterCount)
        return;
    const std::int32_t id = reserve.front();
    // Checked before the register and the reserve change, so an id that is not a joined character
    // throws with both intact.
    const OwnedCharacter* character = CharacterLookup::Find(id);
    if (character == nullptr || !character->IsActive())
        throw ScriptException(
            fmt::format("ReplaceDisabledMembers: the reserve's instance id {} is no joined character", id));
    context.SetInt(j, id);
    reserve.erase(reserve.begin());
    // Only one arrival is under way at a time. The ids in registers 1 and 2 are asked for later,
    // when the one before has its view.
    if (j == 0)
        Bridge().JoinPartyMember(character->GetCharacterId());
    ++j;
}

// Instance ids in the registers are non-zero, so a non-zero register means a reserve that has not
// appeared yet. ReplaceDisabledMembers keeps running as long as this holds.
bool AnyRegisterPending(const ScriptContext& context) {
    return context.GetInt(0) != 0 || context.GetInt(1) != 0 || context.GetInt(2) != 0;
}

}  // namespace

// The first frame removes the disabled members and queues reserves in registers 0 to 2; later
// frames bring them in one by one. Each arrival is hidden, noted for FadeParty and parked at x
// 1000, its register is set to 0 and the next id is asked for. The command ends when no register
// is pending.
std::int32_t BattleScriptCommands::ReplaceDisabledMembers(ScriptContext& context) {
    BattleManager& battle = BattleManager::Instance();
    if (context.IsFirstFrame()) {
        // Cleared before the walk, because a leftover value would be taken for a waiting reserve.
        for (std::int32_t reg : {2, 1, 0})
            context.SetInt(reg, 0);
        EventCommands::State().RememberedUnitList = std::vector<std::int32_t>{};
        // A local that was never set reads as round 1, so the calls of one script count 1, 2, 3.
        const std::int32_t round = GetLocal(kRoundLocal) == 0 ? 1 : GetLocal(kRoundLocal);
        BattleObjectSpawner* spawner = battle.GetSpawner();
        // A copy of the list, but of shared entries: clearing an id in TakeMemberOutOfBattle shows
        // through it, while the walk itself does not depend on the spawner's list.
        const std::vector<std::shared_ptr<FormationEntry>> entries =
            spawner == nullptr ? std::vector<std::shared_ptr<FormationEntry>>{}
                               : spawner->GetPartySlots().entries;
        // Copied so that a removal from the roster does not shift the members still to come; p
        // goes on pointing at the right one.
        const std::vector<BattleUnit*> party = battle.GetPartyUnits();
        // p counts occupied entries only. With entries 10, 0, 12 and party units A, B, the first
        // entry goes with A, the empty one takes a reserve without moving p, and the third goes
        // with B. This relies on the party list being in the order of the entries.
        std::size_t p = 0;
        std::int32_t j = 0;
        for (const auto& entry : entries) {
            if (entry == nullptr)
                continue;
            if (entry->GetCharacterId() == 0) {
                TakeNextReserve(context, j);
                continue;
            }
            if (p >= party.size())
                continue;
            BattleUnit* unit = party[p];
            // A member who can still act keeps the place. An empty pointer in the party list is
            // stepped over too, so the pairing with the entries holds.
            if (unit == nullptr || !HasOutOfActionBehaviour(*unit)) {
                ++p;
                continue;
            }
            // The removal frees the formation entry before the reserve is asked for, so the
            // newcomer has a place to go to.
            TakeMemberOutOfBattle(*unit, "ReplaceDisabledMembers");
            TakeNextReserve(context, j);
            ++p;
        }
        // In the third round, reserves that found no register are dropped. This comes after the
        // walk, so the ids taken in this round are already safe in the registers.
        if (round == kLastRound)
            EventCommands::State().RememberedIdList.clear();
        SetLocal(kRoundLocal, round + 1);
        // With nobody coming in, the command ends on its first frame, even if members were taken
        // out.
        return AnyRegisterPending(context) ? 1 : 0;
    }
    BattleScriptBridge& bridge = Bridge();
    // While the host has an action pending, nothing is read or changed, and the command waits for
    // another frame.
    if (bridge.HasNoPendingAction() && AnyRegisterPending(context)) {
        // The lowest pending register is the one whose arrival was asked for. If its view is not
        // there yet, the register stays set and the same id is looked for on the next frame.
        const std::int32_t reg = context.GetInt(0) != 0 ? 0 : context.GetInt(1) != 0 ? 1 : 2;
        const std::int32_t id = context.GetInt(reg);
        if (BattleUnitView* view = MemberViewOf(bridge.GetPartyMemberView(id))) {
            FadeViewOut(*view, 0.0f);
            // FadeParty empties this slot, so a fade that ran between two frames would leave no
            // list to add to.
            if (EnteredMembers() == nullptr)
                EventCommands::State().RememberedUnitList = std::vector<std::int32_t>{};
            EnteredMembers()->push_back(id);
            SetViewX(*view, kWaitingX);
            context.SetInt(reg, 0);
            if (AnyRegisterPending(context)) {
                // Register 0 needs no test: it is filled and emptied first, so by now it is 0. If
                // 21 has just come in from register 0 and 22 waits in register 1, 22 is asked for
                // here.
                const std::int32_t next = context.GetInt(1) != 0 ? context.GetInt(1) : context.GetInt(2);
                const OwnedCharacter* character = CharacterLookup::Find(next);
                if (character == nullptr || !character->IsActive())
                    throw ScriptException(fmt::format(
                        "ReplaceDisabledMembers: the waiting instance id {} is no joined character", next));
                bridge.JoinPartyMember(character->GetCharacterId());
            }
        }
        // A newcomer may have joined since the last frame, so the effect tables are bound for the
        // units on both sides again.
        for (BattleUnit* unit : battle.GetAllUnits())
            if (unit != nullptr)
                battle.GetConditionManager().BindEffectTable(*unit);
    }
    return AnyRegisterPending(context) ? 1 : 0;
}

// Fading in also undoes the parking of newcomers: the sprite goes back to its view, and those
// listed as entered get their formation place. Fading out hides the shadows and condition displays
// and locks the motion of disabled members at the end. In both cases part of the work waits for
// the end of the fade.
void BattleScriptCommands::FadeParty(bool fadeIn) {
    BattleManager& battle = BattleManager::Instance();
    const char* operation = fadeIn ? "FadePartyIn" : "FadePartyOut";
    // Every view is looked up first: a member without one stops the command before anyone fades.
    std::vector<std::pair<BattleUnit*, BattleUnitView*>> members;
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr)
            members.emplace_back(unit, &RequireHostView(*unit, operation));
    // Points into the event state and is valid only until the reset at the end. The timed steps
    // therefore do not capture it.
    const std::vector<std::int32_t>* entered = EnteredMembers();
    for (auto [unit, view] : members) {
        // Timed steps outlive this loop, so they carry this reference and test it before touching
        // the view.
        const eng::Ref<BattleUnitView> held(view);
        if (fadeIn) {
            // Starting from invisible gives the same fade whether or not the member was showing.
            FadeViewOut(*view, 0.0f);
            // Brings back a sprite parked by SpawnPartyMemberInBattle. A member with condition 420
            // keeps its sprite's offset.
            if (!BattleUtility::UnitHasConditionMatching(unit, kStaysInPlaceCondition))
                SetSpritePosition(*view, {0.0f, 0.0f, 0.0f});
            const std::int32_t id = BattleScriptCommands::InstanceIdOf(unit);
            if (entered != nullptr && std::find(entered->begin(), entered->end(), id) != entered->end()) {
                const std::int32_t row =
                    EventCommands::GetRememberedRow(BattleScriptCommands::CharacterNumberOf(unit));
                if (BattleObjectSpawner* spawner = battle.GetSpawner())
                    if (FormationEntry* entry = spawner->GetPartySlots().FindSlotOf(*unit->GetCharacter()))
                        entry->SetPlacement(row);
                // Slot 2 in the back row stands at 2 x 10 + 82 + 11 = 113, in another row at 102;
                // slot 0 in another row stands at 82. Only members listed as entered are placed
                // this way, the others keep their x.
                const float x = static_cast<float>(unit->GetSlotIndex()) * kPlaceStep + kPlaceOrigin +
                                (row == kBackRow ? kBackRowShift : 0.0f);
                SetViewX(*view, x);
                // The actor takes the new place as its home.
                if (ActorStateMachineBase* actor = view->GetAnimator())
                    actor->SetHomePosition(view->transform()->localPosition());
            }
            // Held at 1 while the fade runs and set back to 0 by the timed step below, so the two
            // writes belong together.
            if (view->body)
                view->body->SetFloatB(BattleSpriteRenderer::kFadeLevelProperty, 1);
            // The fade and the step after it use the same length, so the shadow and the condition
            // displays appear only when the member is fully visible.
            FadeViewIn(*view, kPartyFadeSeconds);
            AfterSeconds(kPartyFadeSeconds, [held] {
                if (held && held->shadow)
                    held->shadow->gameObject()->SetActive(true);
                BattleManager::Instance().GetConditionManager().SetConditionDisplaysVisible(true);
                if (held && held->body)
                    held->body->SetFloatB(BattleSpriteRenderer::kFadeLevelProperty, 0);
            });
        } else {
            FadeViewOut(*view, kPartyFadeSeconds);
            // The shadow goes at the start of the fade out but returns only at the end of the fade
            // in, so it is not seen under a half-faded member.
            if (view->shadow)
                view->shadow->gameObject()->SetActive(false);
            battle.GetConditionManager().SetConditionDisplaysVisible(false);
            // The unit is looked up again when the timer fires: the battle may have let it go by then.
            AfterSeconds(kPartyFadeSeconds, [held, id = BattleScriptCommands::InstanceIdOf(unit)] {
                // Searching by instance id means that a member removed during the fade matches
                // nothing, and no lock is set.
                for (BattleUnit* member : BattleManager::Instance().GetPartyUnits()) {
                    const BattleUnitStatus* status = member == nullptr ? nullptr : member->GetParameters();
                    if (held && status != nullptr && BattleScriptCommands::InstanceIdOf(member) == id &&
                        ConditionRules::IsDisabled(*status) && held->motion != nullptr)
                        held->motion->PushLock(true);
                }
            });
        }
    }
    // The list serves one fade, in either direction: a fade out before the fade in also discards
    // it, and the newcomers then keep the x they were parked at.
    EventCommands::State().RememberedUnitList.reset();
}

std::int32_t BattleScriptCommands::FadePartyIn(ScriptContext& /*context*/) {
    FadeParty(true);
    return 0;
}

std::int32_t BattleScriptCommands::FadePartyOut(ScriptContext& /*context*/) {
    FadeParty(false);
    return 0;
}

// The first frame starts loading the new formation and takes the old foes' views away; later
// frames wait for the spawner, then swap the foes and their slot scripts in one go. The id is
// passed in on each frame but is used for loading only on the first.
std::int32_t BattleScriptCommands::ChangeEnemyFormation(ScriptContext& context, std::int32_t formationId,
                                                        bool hide) {
    BattleManager& battle = BattleManager::Instance();
    BattleObjectSpawner* spawner = battle.GetSpawner();
    if (spawner == nullptr)
        throw ScriptException(
            fmt::format("ChangeEnemyFormation: no battle spawner to load formation {}", formationId));
    BattleScriptBridge& bridge = Bridge();
    if (context.IsFirstFrame()) {
        // The formation must be set before the preload, which takes no id of its own.
        spawner->SetFormation(formationId);
        spawner->PreloadFormation();
        for (BattleUnit* unit : battle.GetEnemyUnits()) {
            if (unit == nullptr)
                continue;
            // The host's view is asked for by slot index while the old unit is still in the
            // roster; afterwards the unit lets its own view go.
            if (BattleUnitView* view = MemberViewOf(bridge.GetEnemyView(unit->GetSlotIndex())))
                view->set_enabled(false);
            if (auto* object = dynamic_cast<eng::GameObject*>(unit->GetView().get()))
                object->SetActive(false);
            unit->DestroyView();
        }
        return 1;
    }
    if (!spawner->IsReady())
        return 1;
    // The old foes leave before the new ones are spawned. The other way round, this call would
    // take the new ones out as well.
    battle.GetRoster().RemoveAllEnemies();
    for (BattleUnit* unit : battle.GetPartyUnits())
        BattleUtility::RemoveUnitCondition(unit, kFormationChangeClearedCondition);
    const auto& spawn = BattleStageSeams::Current().spawnEnemy;
    for (const MonsterData& slot : spawner->GetFormation().GetSlots()) {
        // A slot without a monster, or with one that is not an EnemyRecord, gives null here and
        // ends in the warning below.
        const auto* monster = dynamic_cast<const EnemyRecord*>(slot.monster);
        // The tests stop at the first that holds, so the spawn function is called only when there
        // is a record and a function. A foe that cannot be placed is logged and the rest are still
        // tried.
        if (monster == nullptr || !spawn ||
            spawn(*monster, slot.slotNumber, bridge.GetEnemyParent()) == nullptr)
            Log::Instance().WriteWarning(
                LogLevel::Battle,
                fmt::format("ChangeEnemyFormation: the foe of slot {} of formation {} could not be placed",
                            slot.slotNumber, formationId));
    }
    if (EventManager::HasInstance()) {
        // The old formation's scripts are stopped before the new ones start, so the two sets do
        // not run side by side.
        EventManager::Instance()->StopSlotScriptsIfRunning();
        // A formation without slot scripts is ordinary content: the scripts start only when any loaded.
        try {
            SummonResultApplier::StartSlotScripts();
        } catch (const ScriptException& error) {
            Log::Instance().WriteWarning(
                LogLevel::Battle, fmt::format("ChangeEnemyFormation: the slot scripts: {}", error.what()));
        }
    }
    // The roster now holds the new foes only. They are switched on after the scripts have been
    // started, on the same frame.
    for (BattleUnit* unit : battle.GetEnemyUnits()) {
        if (unit == nullptr)
            continue;
        if (auto* object = dynamic_cast<eng::GameObject*>(unit->GetView().get()))
            object->SetActive(true);
        // A hidden foe is active and in battle; only its picture is faded out, so a later fade in
        // is enough to show it.
        if (hide)
            if (BattleUnitView* view = MemberViewOf(bridge.GetEnemyView(unit->GetSlotIndex())))
                FadeViewOut(*view, 0.0f);
    }
    return 0;
}

std::int32_t BattleScriptCommands::ChangeEnemyFormation513(ScriptContext& context) {
    return ChangeEnemyFormation(context, 513, false);
}

std::int32_t BattleScriptCommands::ChangeEnemyFormation514(ScriptContext& context) {
    return ChangeEnemyFormation(context, 514, false);
}

std::int32_t BattleScriptCommands::ChangeEnemyFormation515Hidden(ScriptContext& context) {
    return ChangeEnemyFormation(context, 515, true);
}

// Works on each unit's own behaviour list and not through the host: the behaviour is ended and
// erased here and now, without waiting for the condition manager's pass.
std::int32_t BattleScriptCommands::CurePartyConditions404And664(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        for (std::int32_t conditionId : kLingeringBehaviours) {
            auto& behaviours = unit->ConditionBehaviours();
            const auto found = std::find_if(
                behaviours.begin(), behaviours.end(),
                [conditionId](const auto& b) { return b != nullptr && b->GetConditionId() == conditionId; });
            if (found == behaviours.end())
                continue;
            // Copying the pointer keeps the behaviour alive through OnEnd and the erase. Erasing
            // by value rather than by the iterator also holds up if OnEnd changes the list.
            const std::shared_ptr<IdBehaviourBase> behaviour = *found;
            behaviour->OnEnd();
            std::erase(behaviours, behaviour);
        }
    }
    return 0;
}

// Returns 0 in each case, so it does not hold up the script; a script that waits for the foes to
// fall has to call it repeatedly.
std::int32_t BattleScriptCommands::NotifyHostWhenEnemiesDown(ScriptContext& /*context*/) {
    if (GetLocal(kPhaseLocal) == kSkipPhase)
        return 0;
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetEnemyUnits()) {
        // An entry without a unit or a status does not count as standing, and neither does an
        // empty list: with no foe above 0 HP the check goes on.
        const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status != nullptr && status->GetCurrentHp() > 0)
            return 0;
    }
    // Local 4 makes the notice a single one; later calls stop here.
    if (GetLocal(kNotifiedLocal) != 0)
        return 0;
    // The current action is done once the queue has nothing running.
    if (!battle.GetActionQueue().IsBusy()) {
        // The local is set only together with the notice. While an action is still running,
        // neither happens, and the next call tries again.
        Bridge().SetOutcomeJudgingEnabled(false);
        SetLocal(kNotifiedLocal, 1);
    }
    return 0;
}

}  // namespace game
