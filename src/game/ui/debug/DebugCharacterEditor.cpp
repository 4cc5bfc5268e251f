/*
 * Edits an owned character through rows of values, growth entries, named parameters and job
 * progress. Choosing a character sets shown_, and Show rebuilds the rows from it. A row's change
 * comes back through OnRowChanged, which picks the setter by row kind; most setters change the
 * shown character, store it in the roster and rebuild the rows. Growth edits also replace the
 * entry wherever the character's lists hold it. The focus methods drive the same inputs and
 * buttons without a pointer, so rows and focus must stay in step.
 */
#include "game/ui/debug/DebugCharacterEditor.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/LearnRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/debug/DebugParamRow.h"
#include "game/ui/debug/DebugPrefabCopies.h"

namespace game {

namespace {

// The level curve the learn entries' values and the parameter values are read on, and the job curve.
constexpr std::int32_t kEditorMainGroup = 1;
constexpr std::int32_t kEditorMainCurve = 1;
// Used only to show value codes 10 and 11.
constexpr std::int32_t kEditorSecondCurve = 201;
constexpr std::int32_t kEditorJobCurve = 101;
// The parameter kinds the kind rows list: those with a name.
constexpr std::int32_t kEditorLastNamedKind = 17;

// The id the first link leading from the id reaches; 0 when none does (or there is no run context).
std::int32_t StepAlongLinks(std::int32_t id) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return 0;
    for (const RunContext::IdLink& link : context->idLinks)
        if (link.secondId == id)
            return link.firstId;
    return 0;
}

std::string EditorMessage(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : std::string();
}

std::string EditorAliasText(const std::string& alias) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(alias) : std::string();
}

// The shown value of a parameter-value code: codes 8 and 9 are hundredths, 10 and 11 read on the second
// curve, the others on the main curve.
std::int32_t EditorValueShown(std::int32_t code, std::int32_t value) {
    // Whole hundreds count from 1: a value of 250 shows as 3 and 0 shows as 1. SetLevel writes the
    // lowest value of such a step.
    if (code == 8 || code == 9)
        return value / 100 + 1;
    if (code == 10 || code == 11)
        return GameRules::ResolveValue(kEditorMainGroup, value, kEditorSecondCurve);
    return GameRules::ResolveValue(kEditorMainGroup, value, kEditorMainCurve);
}

// An entry whose ability record was not found still has an id, the one in its own data, so it can
// be compared and listed like the others.
std::int32_t EditorEntryAbilityId(const IdPairRecord& entry) {
    return entry.GetFirst() != nullptr ? entry.GetFirst()->GetId() : entry.GetData().FirstId;
}

}  // namespace

std::string DebugCharacterEditor::ValueName(std::int32_t code) {
    return fmt::format("Value {}", code);
}

void DebugCharacterEditor::Start() {
    started_ = true;
    const eng::Ref<DebugCharacterEditor> self(this);
    // Each listener copies the reference and tests it at the click, because a button may outlive
    // the editor and the local self is gone once Start returns. A button that is not set in the
    // scene is passed over.
    const auto listen = [&self](const eng::Ref<eng::Button>& button, void (DebugCharacterEditor::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self)
                    (self.get()->*action)();
            });
    };
    listen(levelButton, &DebugCharacterEditor::ApplyLevel);
    listen(reloadButton, &DebugCharacterEditor::FillCharacterList);
    listen(nameButton, &DebugCharacterEditor::ApplyName);
    FillCharacterList();
}

void DebugCharacterEditor::FillCharacterList() {
    // The list is fetched anew each time, so shown_ must be chosen again afterwards; both ways out
    // of this method do so.
    characters_ = UserDataManager::Instance().GetCharacters(true);
    if (!characterList) {
        shown_ = characters_.empty() ? nullptr : characters_.front();
        if (shown_ != nullptr)
            Show(*shown_);
        return;
    }
    characterList->ClearOptions();
    std::vector<std::string> names;
    // A null character still gets an option, with an empty name, so that an option's index is also
    // the character's index in characters_.
    for (const auto& character : characters_)
        names.push_back(character != nullptr ? character->GetName() : std::string());
    characterList->AddOptions(names);
    // Once: a list filled again must not show each change twice.
    if (!listening_) {
        const eng::Ref<DebugCharacterEditor> self(this);
        characterList->onValueChanged.AddListener([self](int) {
            if (self)
                self->OnCharacterChanged();
        });
        listening_ = true;
    }
    characterList->set_value(0);
    // Called directly, so the first character is shown even when setting the list to 0 changes
    // nothing and raises no event.
    OnCharacterChanged();
}

void DebugCharacterEditor::OnCharacterChanged() {
    const int index = characterList ? characterList->value() : 0;
    // An index outside the characters, such as 0 when there are none, makes shown_ null, and the
    // editing methods then return without doing anything.
    shown_ = index >= 0 && static_cast<std::size_t>(index) < characters_.size()
                 ? characters_[static_cast<std::size_t>(index)]
                 : nullptr;
    if (shown_ != nullptr)
        Show(*shown_);
}

// Returns a row in every case: a copy of the prefab when there is one with the row component, else
// a plain object given that component. The row is also kept in rows_, which is how Show finds it
// to destroy it.
DebugParamRow* DebugCharacterEditor::CreateRow() {
    DebugParamRow* row = nullptr;
    if (rowPrefab) {
        RegisterDebugPrefabCopiers();
        eng::GameObject* copy = eng::Instantiate(rowPrefab->gameObject(), rowParent.get());
        copy->SetActive(true);
        row = copy->GetComponent<DebugParamRow>();
    }
    if (row == nullptr) {
        eng::GameObject* made = eng::GameObject::CreateUI("Row");
        if (rowParent)
            made->transform()->SetParent(rowParent.get(), false);
        row = made->AddComponent<DebugParamRow>();
    }
    row->RegisterButtons();
    rows_.emplace_back(row);
    return row;
}

// Rebuilds all rows from the character, in a fixed order: values, growth entries, named
// parameters, job progress. Each row gets its kind, label, id, shown value and stored value; the
// kind and id come back in onChanged and tell OnRowChanged what to edit.
void DebugCharacterEditor::Show(OwnedCharacter& character) {
    for (const eng::Ref<DebugParamRow>& row : rows_) {
        if (!row)
            continue;
        // Gone from the rows at once; destroyed at the end of the frame.
        row->gameObject()->SetActive(false);
        // This can run inside the callback of one of these rows, by way of OnRowChanged and
        // StoreAndShow, so the row has to live until that call has returned.
        eng::Object::Destroy(row->gameObject());
    }
    rows_.clear();
    if (nameInput)
        nameInput->set_text(character.GetName());
    const eng::Ref<DebugCharacterEditor> self(this);
    const auto onChanged = [self](std::int32_t kind, std::int32_t id, std::int32_t value) {
        if (self)
            self->OnRowChanged(kind, id, value);
    };

    for (const auto& [code, value] : character.Values()) {
        DebugParamRow* row = CreateRow();
        row->Set(DebugParamRow::kParameter, ValueName(code), code, EditorValueShown(code, value), value);
        row->onChanged = onChanged;
    }
    for (const auto& entry : character.Pairs()) {
        if (entry == nullptr)
            continue;
        const std::int32_t id = EditorEntryAbilityId(*entry);
        const std::string name = entry->GetFirst() != nullptr
                                     ? MarkupText::StripTags(EditorMessage(entry->GetFirst()->GetString(0)))
                                     : std::string();
        DebugParamRow* row = CreateRow();
        row->Set(DebugParamRow::kListEntry, fmt::format("{} ({})", name, id), id,
                 GameRules::ResolveValue(kEditorMainGroup, entry->GetValue(), kEditorMainCurve),
                 entry->GetValue());
        row->onChanged = onChanged;
    }
    // A character without parameters still gets these rows, with 0 in each. They are for reading:
    // OnRowChanged ignores their kind and EditableRows leaves them out.
    const PartyMemberStatus* status = character.GetParameters();
    for (std::int32_t kind = 1; kind <= kEditorLastNamedKind; ++kind) {
        DebugParamRow* row = CreateRow();
        row->Set(DebugParamRow::kFlag, EditorAliasText(ParamRules::GetNameKey(kind)), kind,
                 status != nullptr ? status->GetEffectiveValue(static_cast<ParameterKind>(kind), false) : 0,
                 0);
        row->onChanged = onChanged;
    }
    for (const auto& entry : character.ProgressEntries()) {
        if (entry == nullptr)
            continue;
        // Progress on a job that has no record keeps its row, only without a name. The progress id
        // also serves as the group in which its points are resolved to a level.
        const Table23Record* job = RecordLookup::Find<Table23Record>(entry->GetProgressId());
        DebugParamRow* row = CreateRow();
        row->Set(DebugParamRow::kTableEntry,
                 job != nullptr ? EditorMessage(job->GetString(0)) : std::string(), entry->GetProgressId(),
                 GameRules::ResolveValue(entry->GetProgressId(), entry->GetCounterB(), kEditorJobCurve),
                 entry->GetCounterB());
        row->onChanged = onChanged;
    }
    // The new character may have fewer editable rows. With 5 of them the last valid focus is
    // kFirstRowFocus + 4; with none it falls back to the place just before the first row.
    focus_ = std::min(focus_, kFirstRowFocus + static_cast<std::int32_t>(EditableRows().size()) - 1);
}

void DebugCharacterEditor::StoreShown() {
    if (shown_ != nullptr)
        CharacterRoster::StoreCharacter(*shown_);
}

void DebugCharacterEditor::StoreAndShow() {
    if (shown_ == nullptr)
        return;
    // The shown character is kept: the store takes a copy of it.
    const std::shared_ptr<OwnedCharacter> character = shown_;
    CharacterRoster::StoreCharacter(*character);
    Show(*character);
}

// The meaning of value depends on the row's kind: a level for a parameter row, the new total of
// points for a growth or job row.
void DebugCharacterEditor::OnRowChanged(std::int32_t kind, std::int32_t id, std::int32_t value) {
    if (shown_ == nullptr)
        return;
    switch (kind) {
        case DebugParamRow::kParameter:
            SetLevel(id, value);
            break;
        case DebugParamRow::kListEntry: {
            const std::size_t index = GrowthIndex(id);
            const auto& pairs = shown_->Pairs();
            // AddGrowthPoints takes a difference, so the total is turned into one: with 300 stored
            // and 450 entered it adds 150. The bounds test is needed because GrowthIndex gives 0
            // for an empty list too.
            const std::int32_t current =
                index < pairs.size() && pairs[index] != nullptr ? pairs[index]->GetValue() : 0;
            AddGrowthPoints(id, value - current);
            break;
        }
        case DebugParamRow::kTableEntry:
            SetLearningPoints(id, value);
            break;
        default:
            return;
    }
}

void DebugCharacterEditor::ApplyName() {
    if (shown_ == nullptr || !nameInput)
        return;
    SetName(nameInput->text());
    if (characterList) {
        // Filling the list again selects option 0, so the position is read before and put back
        // after; the change event then shows the renamed character again.
        const int index = characterList->value();
        FillCharacterList();
        characterList->set_value(index);
    }
}

void DebugCharacterEditor::SetName(const std::string& text) {
    if (shown_ == nullptr)
        return;
    CharacterNames::SetByQuery(shown_->GetId(), text);
    // The shown copy reads the new name too.
    shown_->SetName(text);
}

void DebugCharacterEditor::AddPoints(std::int32_t kind, std::int32_t delta) {
    if (shown_ == nullptr)
        return;
    // The code must already be among the character's values: unlike SetLevel, this changes an
    // existing value and does not set a new one.
    std::int32_t& points = shown_->Values().at(kind);
    points += delta;
    StoreAndShow();
}

void DebugCharacterEditor::SetParameter(std::int32_t number, std::int32_t value) {
    if (shown_ == nullptr)
        return;
    // Without parameters nothing is set, but the character is still stored and its rows are
    // rebuilt.
    if (PartyMemberStatus* status = shown_->GetParameters())
        GameRules::SetParameter(*status, number, value);
    StoreAndShow();
}

void DebugCharacterEditor::SetLevel(std::int32_t kind, std::int32_t level) {
    if (shown_ == nullptr)
        return;
    // For codes 8 and 9 this undoes EditorValueShown: level 3 is stored as 200, which shows as 200
    // / 100 + 1 = 3.
    shown_->Values()[kind] =
        kind == 8 || kind == 9 ? level * 100 - 100 : GameRules::LookupPairValue(level, kEditorMainCurve);
    StoreAndShow();
}

// Sets a job's points and the level that follows from them, then adds the items learned up to that
// level. An id without a progress entry changes nothing, and lowering the points takes back no
// item already learned.
void DebugCharacterEditor::SetLearningPoints(std::int32_t entryId, std::int32_t points) {
    if (shown_ == nullptr)
        return;
    OwnedCharacter& character = *shown_;
    const auto found = std::find_if(
        character.ProgressEntries().begin(), character.ProgressEntries().end(),
        [entryId](const auto& entry) { return entry != nullptr && entry->GetProgressId() == entryId; });
    if (found == character.ProgressEntries().end())
        return;
    ProgressEntry& entry = **found;
    entry.SetCounterB(points);
    // The level at 0 points, not the level before this edit, so every item from the job's start up
    // to the new level is considered again. Items already learned are skipped in AddJobLearnings.
    const std::int32_t startLevel = GameRules::ResolveValue(entryId, 0, kEditorJobCurve);
    const std::int32_t newLevel = GameRules::ResolveValue(entryId, points, kEditorJobCurve);
    entry.SetCounterA(newLevel);
    std::vector<const LearnRecord*> learnings;
    if (const RecordDictionary<LearnRecord>* all = RecordLookup::All<LearnRecord>())
        for (const LearnRecord& learning : *all)
            learnings.push_back(&learning);
    AddJobLearnings(character, entryId, startLevel, newLevel, learnings);
    StoreAndShow();
}

// A learning's level is not read from its record but is its position among the job's matching
// records, so the order of learnings matters. With levels 1 to 3 and five matching records, the
// first three give their items.
void DebugCharacterEditor::AddJobLearnings(OwnedCharacter& character, std::int32_t jobId,
                                           std::int32_t fromLevel, std::int32_t toLevel,
                                           const std::vector<const LearnRecord*>& learnings) {
    std::int32_t jobLevel = 0;
    auto& learned = character.IdListA();
    for (const LearnRecord* learning : learnings) {
        if (learning == nullptr || learning->GetLearnType() != LearnRecord::kByJobPoints ||
            learning->GetTypeKey() != jobId)
            continue;
        // Counted before the item is checked, so a record whose item is unknown or already learned
        // still takes up its level and the later ones do not move down.
        ++jobLevel;
        const std::int32_t itemId = learning->GetItemId();
        if (jobLevel >= fromLevel && jobLevel <= toLevel &&
            RecordLookup::Find<ContentRecord>(itemId) != nullptr &&
            std::find(learned.begin(), learned.end(), itemId) == learned.end())
            learned.push_back(itemId);
    }
}

void DebugCharacterEditor::SetLearningLevel(std::int32_t entryId, std::int32_t level) {
    // The job's own curve: a level set reads back as that level whatever the other groups' curves are.
    SetLearningPoints(entryId, LevelCurve::GetThresholdOfLevel(entryId, level, kEditorJobCurve));
}

// The position of the entry with this ability id; shown_ must not be null. An id that is not found
// gives 0, which lies outside an empty list, so callers compare the result with the list's size
// before using it.
std::size_t DebugCharacterEditor::GrowthIndex(std::int32_t entryId) const {
    const auto& pairs = shown_->Pairs();
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i] != nullptr && EditorEntryAbilityId(*pairs[i]) == entryId)
            return i;
    return 0;
}

void DebugCharacterEditor::AddGrowthPoints(std::int32_t entryId, std::int32_t delta) {
    if (shown_ == nullptr)
        return;
    const std::size_t index = GrowthIndex(entryId);
    if (index >= shown_->Pairs().size() || shown_->Pairs()[index] == nullptr)
        return;
    IdPairRecord& entry = *shown_->Pairs()[index];
    // The entry is rebuilt after every change of its value, and storing and showing the character
    // happen there too.
    entry.SetValue(entry.GetValue() + delta);
    RebuildGrowthEntry(index);
}

void DebugCharacterEditor::SetGrowthLevel(std::int32_t entryId, std::int32_t level) {
    if (shown_ == nullptr)
        return;
    const std::size_t index = GrowthIndex(entryId);
    if (index >= shown_->Pairs().size() || shown_->Pairs()[index] == nullptr)
        return;
    SetGrowthLevelAt(index, level);
}

// Needs a shown character and a position that holds an entry; both callers check this first. The
// level is turned into the stored value on the main curve before the rebuild.
void DebugCharacterEditor::SetGrowthLevelAt(std::size_t index, std::int32_t level) {
    shown_->Pairs()[index]->SetValue(GameRules::LookupPairValue(level, kEditorMainCurve));
    RebuildGrowthEntry(index);
}

void DebugCharacterEditor::RebuildGrowthEntry(std::size_t index) {
    OwnedCharacter& character = *shown_;
    // A reference to the character's own slot, not a copy of the pointer: assigning to it further
    // down is what puts the rebuilt entry into the character.
    std::shared_ptr<IdPairRecord>& entry = character.Pairs()[index];
    const std::int32_t level = GameRules::ResolveValue(kEditorMainGroup, entry->GetValue(), kEditorMainCurve);
    const std::int32_t oldId = EditorEntryAbilityId(*entry);
    const std::int32_t id = AdvanceChain(FollowChain(oldId), level - 1);
    const MasterRecord* ability = IdPairRecord::FindFirstRecord(id);
    const MasterRecord* item = CharacterLearning::TeachingItem(id);
    // Both records are needed to build an entry. If either is missing the old entry stays, with
    // its new value, and the character is stored all the same.
    if (ability != nullptr && item != nullptr) {
        auto rebuilt = std::make_shared<IdPairRecord>(ability, item, entry->GetValue());
        // The command lists take the rebuilt entry in place of the old one (held there itself, or as a copy
        // of the same ability), so that no list keeps an entry the character no longer has; so does the
        // skill slot that held the old entry's item.
        for (auto& [command, list] : character.PairGroups())
            for (std::shared_ptr<IdPairRecord>& listed : list)
                if (listed != nullptr && (listed == entry || EditorEntryAbilityId(*listed) == oldId))
                    listed = rebuilt;
        // Must come before the slot is overwritten: the old entry's item id is needed to find its
        // place in the id list. Only the first match is replaced, and an item that is not there is
        // not added.
        if (entry->GetSecond() != nullptr) {
            auto& slots = character.IdListD();
            const auto slot = std::find(slots.begin(), slots.end(), entry->GetSecond()->GetId());
            if (slot != slots.end())
                *slot = item->GetId();
        }
        // Last of the replacements, because the loop and the search above still compare with the
        // old entry.
        entry = std::move(rebuilt);
        AddMissingEntries(character);
    }
    StoreAndShow();
}

void DebugCharacterEditor::ApplyLevel() {
    if (shown_ == nullptr || !levelInput)
        return;
    // Text that does not parse as an integer leaves every entry as it is. The number is read once,
    // before the loop, in which each entry's rebuild stores the character and remakes the rows.
    const std::optional<std::int32_t> typed = DebugParamRow::ParseInteger(levelInput->text());
    if (!typed)
        return;
    // By position: a rebuilt entry takes another ability's id.
    for (std::size_t index = 0; index < shown_->Pairs().size(); ++index) {
        if (shown_->Pairs()[index] != nullptr)
            SetGrowthLevelAt(index, *typed);
    }
}

// Brings the character's grouped lists up to date with its pairs. For each linked record it
// queries the pairs that belong to it; a record without a list gets all of them, and a shorter
// list gets those it lacks. Nothing is removed here.
void DebugCharacterEditor::AddMissingEntries(OwnedCharacter& character) {
    for (const MasterRecord* record : character.LinkedRecords()) {
        if (record == nullptr)
            continue;
        OwnedCharacter::PairList candidates;
        // Entries without an ability record are left out, because the comparison below reads the
        // id through that record.
        for (const auto& entry : DataQuery::Query(record, character.Pairs(), true))
            if (entry != nullptr && entry->GetFirst() != nullptr)
                candidates.push_back(entry);
        if (candidates.empty())
            continue;
        auto found = character.PairGroups().find(record);
        if (found == character.PairGroups().end()) {
            character.PairGroups().emplace(record, candidates);
            continue;
        }
        OwnedCharacter::PairList& list = found->second;
        // Only the lengths are compared, so a list at least as long as the candidates is left
        // alone whatever it holds.
        if (list.size() >= candidates.size())
            continue;
        for (const auto& candidate : candidates) {
            const std::int32_t id = candidate->GetFirst()->GetId();
            const bool held = std::any_of(list.begin(), list.end(), [id](const auto& entry) {
                return entry != nullptr && EditorEntryAbilityId(*entry) == id;
            });
            // Appended at the end, which keeps the existing order: a list with abilities 5 and 7
            // and candidates 5, 7 and 9 becomes 5, 7, 9.
            if (!held)
                list.push_back(candidate);
        }
    }
}

// Keeps the order of rows_, so focus place kFirstRowFocus + n stands for element n of this result.
// MoveFocus, StepFocused and ConfirmFocused rely on that.
std::vector<DebugParamRow*> DebugCharacterEditor::EditableRows() const {
    std::vector<DebugParamRow*> editable;
    for (const eng::Ref<DebugParamRow>& row : rows_)
        if (row && row->GetKind() != DebugParamRow::kFlag)
            editable.push_back(row.get());
    return editable;
}

void DebugCharacterEditor::MoveFocus(std::int32_t delta) {
    const std::int32_t count = kFirstRowFocus + static_cast<std::int32_t>(EditableRows().size());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: with 6 places, going back 1 from place 0 gives -1, then 5.
    focus_ = ((focus_ + delta) % count + count) % count;
}

// Changes only what the focused control holds. A new choice of character takes effect through the
// list's change event, while level and row texts wait for ConfirmFocused.
void DebugCharacterEditor::StepFocused(std::int32_t delta) {
    if (focus_ == kCharacterFocus) {
        // An empty list is refused here because the number of options is the divisor below.
        if (!characterList || characterList->options().empty())
            return;
        const int count = static_cast<int>(characterList->options().size());
        characterList->set_value(((characterList->value() + delta) % count + count) % count);
        return;
    }
    if (focus_ == kLevelFocus) {
        // Text that is not a number counts as 0, so one step up from an empty input gives 1.
        if (levelInput)
            levelInput->set_text(
                std::to_string(DebugParamRow::ParseInteger(levelInput->text()).value_or(0) + delta));
        return;
    }
    const std::vector<DebugParamRow*> editable = EditableRows();
    const std::size_t index = static_cast<std::size_t>(focus_ - kFirstRowFocus);
    // A focus below the first row would turn into a huge unsigned index, so this one test covers
    // both ends.
    if (index >= editable.size() || !editable[index]->input)
        return;
    DebugParamRow& row = *editable[index];
    // When the typed text is not a number, stepping starts from the row's second value, not from
    // 0.
    const std::int32_t typed = DebugParamRow::ParseInteger(row.input->text()).value_or(row.GetSecondValue());
    row.input->set_text(std::to_string(typed + delta));
}

void DebugCharacterEditor::ConfirmFocused() {
    // Nothing to confirm: the character was already shown when the list's value changed.
    if (focus_ == kCharacterFocus)
        return;
    if (focus_ == kLevelFocus) {
        // Going through the button's click runs whatever listens to it, just as a real click does.
        // Without a button the level is applied directly.
        if (levelButton)
            levelButton->onClick.Invoke();
        else
            ApplyLevel();
        return;
    }
    const std::vector<DebugParamRow*> editable = EditableRows();
    const std::size_t index = static_cast<std::size_t>(focus_ - kFirstRowFocus);
    if (index >= editable.size())
        return;
    DebugParamRow& row = *editable[index];
    if (row.firstButton)
        row.firstButton->onClick.Invoke();
    else
        row.ApplyInput();
}

// Walks the links from the id to the last one reached: with links from 10 to 11 and from 11 to 12,
// 10 gives 12. An id with no link leading on is returned itself, and 0 cannot be an id here
// because it means that there is no link.
std::int32_t DebugCharacterEditor::FollowChain(std::int32_t id) {
    std::int32_t last = id;
    // A cycle of links would walk for ever: each id is visited once.
    std::vector<std::int32_t> seen{id};
    for (std::int32_t next = StepAlongLinks(id); next != 0; next = StepAlongLinks(next)) {
        if (std::find(seen.begin(), seen.end(), next) != seen.end())
            break;
        seen.push_back(next);
        last = next;
    }
    return last;
}

// Takes at most the given number of steps along the links. A step without a link leaves the id
// where it is, and with 0 or fewer steps the id comes back unchanged.
std::int32_t DebugCharacterEditor::AdvanceChain(std::int32_t id, std::int32_t steps) {
    for (std::int32_t attempt = 0; attempt < steps; ++attempt) {
        const std::int32_t next = StepAlongLinks(id);
        if (next != 0)
            id = next;
    }
    return id;
}

}  // namespace game
