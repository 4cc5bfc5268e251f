/*
 * Answers the questions the equipment panels ask when deciding what to show and allow, and turns a
 * member index into a character. Current hands out the engine's rule set, filled by Reset on first
 * use. The sound and member helpers read it at each call, so a replaced entry takes effect at
 * once. All member lookups and steps share one addressing test, so they read an index the same
 * way. The input and text helpers do not use the rule set.
 */
#include "game/menu/options/EquipScreenRules.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"

namespace game::options {

EquipScreenRules& EquipScreenRules::Current() {
    auto& rules = eng::Engine::Current().Service<EquipScreenRules>();
    // An empty slotKinds marks a set that is not filled yet. Other replaced entries survive later
    // calls, but clearing slotKinds itself makes the next call refill every entry.
    if (!rules.slotKinds)
        rules.Reset();
    return rules;
}

void EquipScreenRules::Reset() {
    slotKinds = [] { return std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}; };
    rosterMode = [] { return false; };
    rosterActive = [] {
        const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
        // Without the hook the roster counts as inactive, so members stay addressed by formation
        // slot.
        return hook != nullptr && hook->UsesFormationRoster();
    };
    showsClassText = [] { return true; };
    showsClassKindNote = [] { return false; };
    showsClassKindNoteInList = [] { return false; };
    usesPairedSlots = [] { return false; };
    usesAutoEquipRoutineA = [] { return true; };
    statCompareRule = [] { return false; };
    leaveReopensMenu = [] { return false; };
    allowsKind = [](std::int32_t kind, std::int32_t whichClass) {
        const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
        // Without the hook every kind is allowed.
        return hook == nullptr || hook->AllowsAction(kind, whichClass);
    };
    // No rule holder restricts classes or pairs slots yet: the fixed answers of a holder without provider.
    isRestricted = [](std::int32_t) { return false; };
    pairedEnabledFor = [](const OwnedCharacter&) { return false; };
    isPairingRecord = [](std::int32_t) { return false; };
    needsNotice = [](std::int32_t) { return false; };
    classId = [](const OwnedCharacter& character) { return character.GetCharacterId(); };
    classText = [](const OwnedCharacter&) { return std::string(); };
    placeholderType = [](std::int32_t) { return false; };
    playSe = [](std::int32_t id) { lists::PlayMenuSe(id); };
}

bool PressedAt(int slot) {
    // The instance test makes a query answer false while no input manager exists.
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

bool HeldAt(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

void PlayEquipSe(std::int32_t id) {
    // An empty entry plays nothing.
    if (const auto play = EquipScreenRules::Current().playSe)
        play(id);
}

namespace {

bool RosterAddressing() {
    const EquipScreenRules& rules = EquipScreenRules::Current();
    // Both answers must be yes; rosterActive is asked only after rosterMode has agreed.
    return rules.rosterMode() && rules.rosterActive();
}

}  // namespace

std::shared_ptr<OwnedCharacter> MemberAt(std::int32_t index) {
    const UserDataManager& store = UserDataManager::Instance();
    return RosterAddressing() ? store.GetMemberAt(index) : store.GetPartyCharacterAt(index);
}

std::shared_ptr<OwnedCharacter> ResolveMember(std::int32_t& index) {
    std::shared_ptr<OwnedCharacter> character = MemberAt(index);
    if (character != nullptr)
        return character;
    // If index 2 is empty and the next occupied one is 4, the caller's index becomes 4 and that
    // character is returned. The second lookup can still give null, so callers must test the
    // result.
    index = NextMemberIndex(index);
    return MemberAt(index);
}

std::int32_t NextMemberIndex(std::int32_t index) {
    const UserDataManager& store = UserDataManager::Instance();
    return RosterAddressing() ? store.NextMemberIndex(index) : store.NextOccupiedSlot(index);
}

std::int32_t PreviousMemberIndex(std::int32_t index) {
    const UserDataManager& store = UserDataManager::Instance();
    return RosterAddressing() ? store.PreviousMemberIndex(index) : store.PreviousOccupiedSlot(index);
}

std::shared_ptr<OwnedItem> ItemInSlot(const OwnedCharacter& character, std::int32_t kind) {
    const auto found = character.Equipment().find(kind);
    return found == character.Equipment().end() ? nullptr : found->second;
}

std::string SlotKindCaption(std::int32_t kind) {
    return FixedText::OfKey(EquipRules::GetSlotTypeNameKey(kind));
}

std::string PlaceText(std::int32_t place) {
    return FixedText::Get(place);
}

bool HasText(const std::string& text) {
    // A string of only spaces, tabs and line ends counts as empty, while a single letter among
    // them is enough for true.
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace game::options
