/*
 * Runs the shared flow of an equipment screen: build the slot and candidate rows for a member,
 * judge the player's picks, and equip the result. DecideSlot and DecideChoice only test a pick and
 * record the wanted state in requestedState; the equipping itself happens in ApplyChoice. Both the
 * decisions and ApplyChoice read slotEntries and candidateEntries, so these must match the rows on
 * screen when an index comes in. Initialize has to run first, because it creates the state
 * machine. The equipment rules themselves are delegated to EquipEntryRules.
 */
#include "game/menu/controllers/EquipScreenController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/controllers/MemberScreenCallbacks.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
// The fixed text before an entry's name (none).
constexpr const char* kEntryTextPrefix = "";
}  // namespace

// The states must be registered before state 0 is entered. requestedState is reset first, so a
// request left from an earlier run does not carry over into this one.
void EquipScreenController::Initialize() {
    SetupStates();
    requestedState = 0;
    states()->ChangeState(0);
}

// The actions call the virtual hooks through the captured controller, so a screen's overrides are
// used, and the machine must not outlive the controller. State 0 has an enter action only.
void EquipScreenController::SetupStates() {
    StateMachine<std::int32_t>& machine = CreateStates();
    machine.AddState(0, [this] { OnEnterState0(); });
    machine.AddState(
        1, [this] { OnEnterState1(); }, [this] { OnUpdateState1(); });
    machine.AddState(
        2, [this] { OnEnterState2(); }, [this] { OnUpdateState2(); });
    machine.AddState(
        3, [this] { OnEnterState3(); }, [this] { OnUpdateState3(); });
}

std::shared_ptr<OwnedCharacter> EquipScreenController::GetSelectedCharacter() const {
    return UserDataManager::Instance().GetPartyCharacterAt(memberIndex);
}

// The same memberIndex is read against two different orders, so the result can differ from
// GetSelectedCharacter for one index. Without the hook the party order is used.
std::shared_ptr<OwnedCharacter> EquipScreenController::CharacterByPlayMode() const {
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    if (hook != nullptr && hook->UsesFormationRoster())
        return UserDataManager::Instance().GetMemberAt(memberIndex);
    return UserDataManager::Instance().GetPartyCharacterAt(memberIndex);
}

void EquipScreenController::NextMember() {
    // The index is stored before the callback runs, so a listener that asks for the selected
    // character already gets the new member.
    memberIndex = EquipEntryRules::NextMember(memberIndex);
    if (onMemberChanged)
        onMemberChanged(memberIndex);
}

void EquipScreenController::PreviousMember() {
    memberIndex = EquipEntryRules::PreviousMember(memberIndex);
    if (onMemberChanged)
        onMemberChanged(memberIndex);
}

std::vector<EquipEntry> EquipScreenController::BuildSlotEntries(const OwnedCharacter& character) {
    std::vector<EquipEntry> entries;
    for (const std::int32_t id : EquipEntryRules::EquipmentIds(character)) {
        const ContentRecord* record = RecordLookup::Find<ContentRecord>(id);
        // An empty slot, or an item id without a record, becomes a plain entry with id 0, so each
        // slot still has its row.
        entries.push_back(MakeEntry(record != nullptr ? record->GetId() : 0, record, false, false));
        // Taken after the push, so it is the row's own index: after the third push the size is 3
        // and the position 2.
        entries.back().position = static_cast<std::int32_t>(entries.size()) - 1;
    }
    return entries;
}

std::vector<EquipEntry> EquipScreenController::BuildCandidateEntries(const OwnedCharacter& character) {
    const CharacterRulesHook* hook = EquipEntryRules::Hook();
    const std::vector<std::int32_t> candidates =
        hook != nullptr ? hook->CandidateIds(&character) : std::vector<std::int32_t>{};
    const std::vector<std::int32_t> usable =
        hook != nullptr ? hook->AllowedIds(&character) : std::vector<std::int32_t>{};
    std::vector<EquipEntry> entries{EquipEntryRules::RemovalEntry()};
    for (const std::int32_t id : candidates) {
        const bool allowed = std::find(usable.begin(), usable.end(), id) != usable.end();
        // The record is looked up only for a usable id. Any other id becomes a bare entry without
        // a detail record, and that is what DecideChoice later refuses.
        const ContentRecord* record = allowed ? RecordLookup::Find<ContentRecord>(id) : nullptr;
        entries.push_back(MakeEntry(id, record, false, allowed && EquipEntryRules::Carries(character, id)));
        // The removal entry holds index 0, so the first candidate gets position 1.
        entries.back().position = static_cast<std::int32_t>(entries.size()) - 1;
    }
    return entries;
}

void EquipScreenController::ApplyChoice(std::int32_t candidatePosition, std::int32_t slotRow) {
    // The temporary shared pointer lives until the call returns, which keeps the raw pointer
    // valid. The entry lists are not rebuilt here and still show the equipment from before the
    // change.
    EquipEntryRules::ApplyChoice(GetSelectedCharacter().get(), slotEntries, candidateEntries,
                                 candidatePosition, slotRow);
}

std::string EquipScreenController::GetEntryText(const EquipEntry& entry) {
    return std::string(kEntryTextPrefix) + FixedText::OfKey(entry.nameKey);
}

void EquipScreenController::SetEntryIconsAndMark(std::int32_t itemId, const Images& images,
                                                 eng::GameObject* mark) {
    SetEntryIcons(itemId, images);
    const CharacterRulesHook* hook = EquipEntryRules::Hook();
    const bool marked = hook != nullptr && hook->TestId(itemId);
    // Hiding must follow SetEntryIcons, which switches images on; in the other order the icons
    // would show together with the mark.
    if (marked)
        EquipEntryRules::HideAll(images);
    EquipEntryRules::SetShown(mark, marked);
}

void EquipScreenController::BindList(RecyclingListView* listView, const std::vector<EquipEntry>& items) {
    EquipEntryRules::BindList(
        listView, items,
        [self = eng::Ref<EquipScreenController>(this)](const EquipEntry& entry, eng::GameObject* row) {
            if (self)
                self->FillRow(entry, row);
        });
}

void EquipScreenController::SetText(eng::Text* label, const std::string& text) {
    UiExtensions::SetTextSafe(label, text);
}

void EquipScreenController::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

bool EquipScreenController::DecideSlot(std::int32_t index) {
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < slotEntries.size();
    // A slot that stands for no changeable entry is locked.
    const bool locked = inRange && slotEntries[static_cast<std::size_t>(index)].notSlot;
    // The sound goes through the virtual PlaySe, so a screen that overrides it also changes the
    // sounds of the decisions.
    if (!MemberScreenCallbacks::Check(!locked, [this](std::int32_t id) { PlaySe(id); }))
        return false;
    requestedState = 2;
    return true;
}

bool EquipScreenController::DecideChoice(std::int32_t index) {
    // An index out of range leaves the choice null, and it is refused like an unusable candidate.
    // For example, a bare entry with id 12 has neither detail and is refused, while the removal
    // entry passes through its id 0.
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < candidateEntries.size();
    const EquipEntry* choice = inRange ? &candidateEntries[static_cast<std::size_t>(index)] : nullptr;
    // A non-empty choice without its record is one the member may not use.
    const bool usable = choice != nullptr &&
                        (choice->kind4Detail != nullptr || choice->kind7Detail != nullptr || choice->id == 0);
    if (!MemberScreenCallbacks::Check(usable, [this](std::int32_t id) { PlaySe(id); }))
        return false;
    requestedState = 3;
    return true;
}

}  // namespace game
