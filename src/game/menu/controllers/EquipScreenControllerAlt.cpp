/*
 * Runs an equipment screen whose slot list can start with a fixed row that depends on the member's
 * job and cannot be changed. MakeFixedEntry picks that row; BuildSlotEntries puts it on top, and
 * BuildCandidateEntries uses its id to mark further candidates as carried. Because the fixed row
 * is flagged notSlot, the shared rules can leave it out when they turn a screen row into a slot.
 * Candidates are ordered by whether they have a text to show, so an index into them is valid only
 * for the list as returned. The state machine has five states and must be set up by Initialize
 * before use.
 */
#include "game/menu/controllers/EquipScreenControllerAlt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
constexpr std::int32_t kCommandKind = 7;
constexpr const char* kLineBreak = "\n";

// Null while the service hub has no such hook; the callers here test for that and go on with empty
// lists, zero values or hidden marks.
const CharacterRulesHook* RulesHook() {
    return EquipEntryRules::Hook();
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// 0: a non-empty text, 1: an empty one, 2: none.
int TextRank(const EquipEntry& entry) {
    if (entry.hasText)
        return entry.text.empty() ? 1 : 0;
    if (entry.itemRecord == nullptr)
        return 2;
    return entry.nameKey.empty() ? 1 : 0;
}
}  // namespace

void EquipScreenControllerAlt::Initialize() {
    SetupStates();
    requestedState = 0;
    // The states have to exist before this call, and state 0 is the starting point of the screen.
    states()->ChangeState(0);
}

void EquipScreenControllerAlt::InitializeWithOwner(eng::GameObject* owner) {
    Initialize();
    // Set only after Initialize has returned, so code that runs during Initialize does not see
    // this owner yet.
    owner_ = eng::Ref<eng::GameObject>(owner);
}

void EquipScreenControllerAlt::ApplyMemberArgs(const std::any& argument) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // and memberIndex then keeps its value.
    if (const auto* args = std::any_cast<ScreenArgs>(&argument))
        memberIndex = args->value;
}

void EquipScreenControllerAlt::SetupStates() {
    StateMachine<std::int32_t>& machine = CreateStates();
    machine.AddState(0, [this] { OnEnterState0(); });
    machine.AddState(
        1, [this] { OnEnterState1(); }, [this] { OnUpdateState1(); });
    machine.AddState(
        2, [this] { OnEnterState2(); }, [this] { OnUpdateState2(); });
    machine.AddState(
        3, [this] { OnEnterState3(); }, [this] { OnUpdateState3(); });
    // The fifth state, which has an update action like states 1 to 3. The actions capture the
    // controller itself, so the machine must not outlive it.
    machine.AddState(
        4, [this] { OnEnterState4(); }, [this] { OnUpdateState4(); });
}

std::shared_ptr<OwnedCharacter> EquipScreenControllerAlt::GetSelectedCharacter() const {
    return UserDataManager::Instance().GetPartyCharacterAt(memberIndex);
}

void EquipScreenControllerAlt::NextMember() {
    // The new index is stored before the callback, which may therefore already read the new
    // member.
    memberIndex = EquipEntryRules::NextMember(memberIndex);
    if (onMemberChanged)
        onMemberChanged(memberIndex);
}

void EquipScreenControllerAlt::PreviousMember() {
    memberIndex = EquipEntryRules::PreviousMember(memberIndex);
    if (onMemberChanged)
        onMemberChanged(memberIndex);
}

// The fixed row of a job, or nothing. The single-slot job gets a text row with id 0, which needs
// no item record; another job gets the item that its record points to.
std::optional<EquipEntry> EquipScreenControllerAlt::MakeFixedEntry(std::int32_t jobKey) {
    if (jobKey == kSingleSlotJob) {
        EquipEntry entry(0, FixedText::Get(MessageKeys::EmptyEntryName));
        // Set by hand because the text constructor leaves the flag false; without it the row could
        // be picked and would be counted as a slot.
        entry.notSlot = true;
        return entry;
    }
    if (jobKey == kNoFixedEntryJob)
        return std::nullopt;
    // A job key without a record has no group to look in.
    const Table23Record* job = RecordLookup::Find<Table23Record>(jobKey);
    if (job == nullptr)
        return std::nullopt;
    // Walks the item records until one of the command kind has the job's value as its target, and
    // the first match wins. Both tests are needed, since an ability item may carry the same target
    // number.
    for (const ContentRecord* item : RecordLookup::Records<ContentRecord>())
        if (item->GetContentKind() == kCommandKind && item->GetTargetId() == job->GetInt02())
            return MakeEntry(item->GetId(), item, true, false);
    return std::nullopt;
}

std::vector<EquipEntry> EquipScreenControllerAlt::BuildSlotEntries(const OwnedCharacter& character) {
    std::vector<EquipEntry> entries;
    const std::int32_t jobKey = character.GetProgressId();
    // The fixed row has to come first. ApplyChoice subtracts one for it, so with the rows fixed,
    // A, B a pick in row 1 reaches slot position 0, which is A.
    if (std::optional<EquipEntry> fixed = MakeFixedEntry(jobKey))
        entries.push_back(std::move(*fixed));
    std::vector<std::int32_t> ids = EquipEntryRules::EquipmentIds(character);
    // The single-slot job shows just the first equipment position. The check on the size keeps an
    // empty list empty, as resize(1) would otherwise add an id 0.
    if (jobKey == kSingleSlotJob && ids.size() > 1)
        ids.resize(1);
    for (const std::int32_t id : ids) {
        const ContentRecord* record = RecordLookup::Find<ContentRecord>(id);
        // An id without a record is shown as an empty slot with id 0, so the rows keep their
        // places.
        entries.push_back(MakeEntry(record != nullptr ? record->GetId() : 0, record, false, false));
    }
    return entries;
}

std::vector<EquipEntry> EquipScreenControllerAlt::BuildCandidateEntries(const OwnedCharacter& character) {
    const CharacterRulesHook* hook = RulesHook();
    const std::vector<std::int32_t> candidates =
        hook != nullptr ? hook->CandidateIds(&character) : std::vector<std::int32_t>{};
    const std::vector<std::int32_t> usable =
        hook != nullptr ? hook->AllowedIds(&character) : std::vector<std::int32_t>{};
    std::vector<EquipEntry> entries{EquipEntryRules::RemovalEntry()};
    const std::optional<EquipEntry> fixed = MakeFixedEntry(character.GetProgressId());
    // Id 0 stands both for no fixed row and for the text row of the single-slot job; the hook is
    // asked for the blocked ids in either case.
    const std::int32_t fixedId = fixed.has_value() ? fixed->id : 0;
    const std::vector<std::int32_t> blocked =
        hook != nullptr ? hook->BlockedIds(fixedId) : std::vector<std::int32_t>{};
    for (const std::int32_t id : candidates) {
        if (!Contains(usable, id)) {
            // An unusable id stays in the list as a bare entry, which ranks last in the sort
            // below.
            entries.emplace_back(id);
            continue;
        }
        // Carried here covers three cases: the item is in the equipment list, it is the fixed
        // row's item, or the hook blocks it because of the fixed item.
        const bool carried = EquipEntryRules::Carries(character, id) ||
                             (fixed.has_value() && fixed->id == id) || Contains(blocked, id);
        entries.push_back(MakeEntry(id, RecordLookup::Find<ContentRecord>(id), false, carried));
    }
    // A stable sort keeps the hook's order within each rank. The removal entry was added first, so
    // it stays on top as long as its text is not empty. For example, ranks 0, 2, 0, 1 become 0, 0,
    // 1, 2, with the two zeros in their former order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EquipEntry& a, const EquipEntry& b) { return TextRank(a) < TextRank(b); });
    return entries;
}

std::string EquipScreenControllerAlt::GetEntryText(const EquipEntry& entry) {
    const CharacterRulesHook* hook = RulesHook();
    const std::int32_t kind = hook != nullptr ? hook->ValueA(entry.id) : 0;
    const std::int32_t value = hook != nullptr ? hook->SlotValue(entry.id) : 0;
    std::string line;
    const Table23Record* job = RecordLookup::Find<Table23Record>(kind);
    if (job != nullptr && MessageTable::HasInstance()) {
        const auto& messages = MessageTable::Instance();
        // Both variables are set before the line is fetched, so that the text can take them up.
        // They belong to the shared message table and keep these values after the call.
        messages->SetVariable(MessageTable::kVariableName, messages->Get(job->GetString0(), true));
        messages->SetVariable(MessageTable::kVariableNumber, std::to_string(value));
        line = FixedText::Get(MessageKeys::EquipEntryJobLine);
    }
    // The line break is added even when there is no job line, so the entry's own text stays on the
    // second line.
    return line + kLineBreak + FixedText::OfKey(entry.secondKey);
}

void EquipScreenControllerAlt::SetEntryIconsAndMarks(std::int32_t itemId, const Images& images,
                                                     eng::GameObject* markA, eng::GameObject* markB) {
    SetEntryIcons(itemId, images);
    const CharacterRulesHook* hook = RulesHook();
    const bool first = hook != nullptr && hook->TestId(itemId);
    // The second test is made only when the first fails, so at most one of the two marks is shown.
    const bool second = !first && hook != nullptr && hook->TestD(itemId);
    // The icons were switched on above, so they are hidden again here when a mark takes their
    // place.
    if (first || second)
        EquipEntryRules::HideAll(images);
    EquipEntryRules::SetShown(markA, first);
    EquipEntryRules::SetShown(markB, second);
}

void EquipScreenControllerAlt::BindList(RecyclingListView* listView, const std::vector<EquipEntry>& items) {
    EquipEntryRules::BindList(
        listView, items,
        [self = eng::Ref<EquipScreenControllerAlt>(this)](const EquipEntry& entry, eng::GameObject* row) {
            if (self)
                self->FillRow(entry, row);
        });
}

}  // namespace game
