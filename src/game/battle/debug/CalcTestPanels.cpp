/*
 * Lets a tester choose master records from button lists and read the resulting statistics as text
 * lines. The monster panel makes a temporary status from an enemy record; the build panel creates
 * a character in the user data, with job, equipment and level, taking the equipment from the
 * category browser's choices. Both print through CalcTestStatusDump, to the line view and to their
 * own lines_. Each panel's Setup binds its buttons and should run once before use.
 */
#include "game/battle/debug/CalcTestPanels.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/LogListView.h"

namespace game {

namespace {

// Only the object's visibility changes; the entries stay in the list until the next opening clears
// them.
void ShowListObject(const eng::Ref<ButtonListView>& list, bool shown) {
    if (list)
        list->gameObject()->SetActive(shown);
}

void SetLabel(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (label)
        label->set_text(text);
}

// Every record of the table, in file order.
template <class Record>
std::vector<const MasterRecord*> AllRecords() {
    // A missing table gives an empty vector, so callers loop without a check. The pointers refer
    // to the table's own records and are valid only as long as those are.
    std::vector<const MasterRecord*> records;
    if (const auto* all = MasterData::Instance()->GetAll<Record>())
        for (const Record& record : *all)
            records.push_back(&record);
    return records;
}

void BindNumberField(const eng::Ref<eng::InputField>& field, NumberInputPanel& input) {
    if (!field)
        return;
    // The start value is written before the listener is added, so this write does not come back
    // through OnTextChanged.
    field->set_text(std::to_string(input.value));
    // The input is captured by reference, so it has to outlive the field's listener; the build
    // panel passes its own members.
    field->onValueChanged.AddListener([&input](const std::string& text) { input.OnTextChanged(text); });
}

}  // namespace

// The first string column is a message key. The label falls back step by step: without that
// column, or with an empty key, record 7 is labelled "7"; without a message table, or with an
// empty message, the key itself is shown. Markup tags are stripped from message and key alike.
std::string CalcTestRecordLabel(const MasterRecord& record) {
    if (record.StringColumnCount() == 0 || record.GetString(0).empty())
        return std::to_string(record.GetId());
    const std::string& key = record.GetString(0);
    const std::string text = MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key;
    return TextMarkup::StripTags(text.empty() ? key : text);
}

// --- RecordPickerPanel ---------------------------------------------------------------------------------

void RecordPickerPanel::Setup() {
    ShowListObject(list, false);
    if (openButton)
        openButton->onClick.AddListener([this] { ShowList(); });
}

// Rebuilds the list at each opening, so a changed source or filter takes effect the next time the
// list is shown.
void RecordPickerPanel::ShowList() {
    if (!list)
        return;
    list->Clear();
    ShowListObject(list, true);
    // With no record source the list still opens, but empty.
    if (!records)
        return;
    for (const MasterRecord* record : records()) {
        // The filter is optional; without one, each record that is not null gets a button.
        if (record == nullptr || (filter && !filter(*record)))
            continue;
        std::string text = CalcTestRecordLabel(*record);
        // Record pointer and text are captured by value, because the loop variables are gone when
        // the button is pressed.
        list->AddButton([this, record, text] { OnEntryChosen(record, text); }, text);
    }
}

void RecordPickerPanel::OnEntryChosen(const MasterRecord* record, const std::string& text) {
    chosen = record;
    ShowListObject(list, false);
    SetLabel(label, text);
}

// --- status dump ---------------------------------------------------------------------------------------

void CalcTestStatusDump(const CharacterParameter& status, LogListView* view,
                        std::vector<std::string>& lines) {
    // The view gets the text before it is moved into the lines; the other order would show a
    // moved-from string. With no view the lines are still collected, so the dump can be read
    // without any UI.
    const auto line = [view, &lines](std::string text) {
        if (view != nullptr)
            view->AddLine(text);
        lines.push_back(std::move(text));
    };
    line(CalcStatsPanel::kSeparatorLine);
    line(fmt::format("Level {}", status.GetLevel()));
    line(fmt::format("HP {}", status.GetCurrentHp()));
    line(fmt::format("Max HP {}", status.GetMaxHp()));
    line(fmt::format("MP {}", status.GetCurrentMp()));
    line(fmt::format("Max MP {}", status.GetMaxMp()));
    line(fmt::format("Strength {}", status.GetStrength()));
    line(fmt::format("Attack {}", status.GetAttack()));
    line(fmt::format("Defense {}", status.GetDefense()));
    line(fmt::format("Magic {}", status.GetMagic()));
    line(fmt::format("Magic defense {}", status.GetMagicDefense()));
    line(fmt::format("Hit rate {}%", status.GetHitRate(false)));
    line(fmt::format("Evasion {}%", status.GetEvasion(false)));
    line(fmt::format("Magic evasion {}%", status.GetMagicEvasion(false)));
    line(fmt::format("Critical rate {}%", status.GetCriticalRate()));
    line(fmt::format("Strike power {}", status.GetStrikePower()));
    // This is the number of attack elements, not which ones they are.
    line(fmt::format("Attack elements {}", status.GetAttackElements().size()));
    line(CalcStatsPanel::kSeparatorLine);
}

// --- MonsterStatusPanel --------------------------------------------------------------------------------

void MonsterStatusPanel::Setup() {
    ShowListObject(list, false);
    if (openButton)
        openButton->onClick.AddListener([this] { ShowList(); });
}

// Works like the record picker's list, but its source is fixed to the enemy table.
void MonsterStatusPanel::ShowList() {
    if (!list)
        return;
    list->Clear();
    ShowListObject(list, true);
    for (const MasterRecord* record : AllRecords<EnemyRecord>()) {
        if (filter && !filter(*record))
            continue;
        std::string text = CalcTestRecordLabel(*record);
        list->AddButton([this, record, text] { OnEntryChosen(record, text); }, text);
    }
}

// Choosing an entry also prints the status at once, so no separate button is needed.
void MonsterStatusPanel::OnEntryChosen(const MasterRecord* record, const std::string& text) {
    chosen = record;
    SetLabel(label, text);
    ShowListObject(list, false);
    ShowStatus();
}

// Each call builds a fresh status that the caller owns, so changes to one never reach another.
// Before a choice has been made the result is null.
std::unique_ptr<BattleUnitStatus> MonsterStatusPanel::CreateStatus() const {
    if (chosen == nullptr)
        return nullptr;
    auto status = std::make_unique<BattleUnitStatus>();
    status->InitFromMaster(*chosen);
    return status;
}

void MonsterStatusPanel::ShowStatus() {
    // Old output goes first, so the panel is blank when there is nothing to show.
    lines_.clear();
    if (lineView)
        lineView->Clear();
    // The status lives only for this statement; the dump keeps text, not pointers into it.
    if (const std::unique_ptr<BattleUnitStatus> status = CreateStatus())
        CalcTestStatusDump(*status, lineView.get(), lines_);
}

// --- CategoryBrowserPanel ------------------------------------------------------------------------------

void CategoryBrowserPanel::Setup() {
    choices_.clear();
    // The range includes both 0 and kSlots, and a choice of 0 means that nothing is chosen.
    for (std::int32_t slot = 0; slot <= kSlots; ++slot)
        choices_[slot] = 0;
    ShowListObject(list, false);
    for (std::size_t i = 0; i < categoryButtons.size(); ++i)
        if (categoryButtons[i])
            categoryButtons[i]->onClick.AddListener(
                [this, category = static_cast<std::int32_t>(i) + 1] { ShowCategory(category); });
}

// Finds the content records that stand for a record of another table. The kind must match as well
// as the id, because the target id alone does not say which table it belongs to.
std::vector<const MasterRecord*> CategoryBrowserPanel::FindNameRecords(std::int32_t kind,
                                                                       std::int32_t recordId) {
    std::vector<const MasterRecord*> found;
    for (const MasterRecord* record : AllRecords<ContentRecord>()) {
        // The cast is valid because AllRecords was asked for ContentRecord and returns nothing
        // else.
        const auto& content = static_cast<const ContentRecord&>(*record);
        if (content.GetContentKind() == kind && content.GetTargetId() == recordId)
            found.push_back(record);
    }
    return found;
}

void CategoryBrowserPanel::ShowCategory(std::int32_t category) {
    if (!list)
        return;
    list->Clear();
    ShowListObject(list, true);
    const auto offer = [this, category](const std::vector<const MasterRecord*>& records, std::int32_t kind) {
        for (const MasterRecord* record : records) {
            // Integer column 1 holds the category; the column count is tested first so that a
            // shorter record is skipped, not read past its end.
            if (record->IntColumnCount() <= 1 || record->GetInt(1) != category)
                continue;
            const std::vector<const MasterRecord*> names = FindNameRecords(kind, record->GetId());
            // Only what the party could own: a record no content offers cannot be worn.
            if (names.empty())
                continue;
            // When several contents name the same record, the first in file order supplies both
            // the stored id and the label.
            const std::int32_t contentId = names.front()->GetId();
            // The button keeps the content id by value, as the vector of names ends with this loop
            // pass.
            list->AddButton(
                [this, category, contentId] {
                    Choose(category, contentId);
                    ShowListObject(list, false);
                },
                CalcTestRecordLabel(*names.front()));
        }
    };
    // Both tables fill the same list, equipment first, each matched against its own content kind.
    offer(AllRecords<EquipmentRecord>(), kEquipmentContentKind);
    offer(AllRecords<Table11Record>(), kAccessoryContentKind);
}

// An unknown slot answers 0, the same as a slot with no choice, so callers need just one test.
std::int32_t CategoryBrowserPanel::GetChoice(std::int32_t slot) const {
    const auto it = choices_.find(slot);
    return it == choices_.end() ? 0 : it->second;
}

// --- CharacterBuildPanel -------------------------------------------------------------------------------

CharacterBuildPanel::CharacterBuildPanel() {
    // These defaults are set before Setup copies them into the fields, so a build works without
    // any typing.
    characterId.value = 1;
    jobId.value = 1;
    level.value = 1;
}

void CharacterBuildPanel::Setup() {
    BindNumberField(characterField, characterId);
    BindNumberField(jobField, jobId);
    BindNumberField(levelField, level);
    if (buildButton)
        buildButton->onClick.AddListener([this] { OnBuildClicked(); });
    if (slotChoice)
        slotChoice->Setup();
}

bool CharacterBuildPanel::Build() {
    // The screen's own party: the last build goes, so the acting character is always the new one (and a
    // failed build leaves none to act).
    UserDataManager& user = UserDataManager::Instance();
    user.ClearCharacters();
    built.reset();
    lines_.clear();
    const auto* record = MasterData::Instance()->Get<CharacterRecord>(characterId.value);
    if (record == nullptr)
        return false;
    CharacterCreation::CreateFromMaster(record, "");
    // The character list was cleared above, so its first entry is the one just created.
    for (const auto& character : user.GetCharacters(false)) {
        built = character;
        break;
    }
    if (!built)
        return false;
    // A job id without a record is not a failure: the character keeps the job it was created with.
    if (MasterData::Instance()->Get<Table23Record>(jobId.value) != nullptr) {
        CharacterJobs::ChangeJob(built->GetId(), jobId.value);
        CharacterJobs::SetCurrentJob(built->GetId(), jobId.value);
    }
    if (slotChoice)
        for (std::int32_t slot = 1; slot <= CategoryBrowserPanel::kSlots; ++slot) {
            const std::int32_t contentId = slotChoice->GetChoice(slot);
            const auto* content =
                contentId != 0 ? MasterData::Instance()->Get<ContentRecord>(contentId) : nullptr;
            // Slots with no choice, or whose content id has no record, are passed over and the
            // build goes on.
            if (content == nullptr)
                continue;
            // One item is added for each filled slot before it is equipped, so the same content in
            // two slots adds two.
            PartyRules::AddItem(content, 1);
            CharacterEquipment::EquipItem(*built, slot, content, false, false);
        }
    if (PartyMemberStatus* status = built->GetParameters()) {
        // The order matters: job and equipment are in place, the level is set, Refresh runs, and
        // only then are the maximums read to fill HP and MP. Filling earlier would use maximums
        // from before the level change.
        status->SetPermanentBonus(ParameterKind::Level, level.value);
        built->Refresh();
        status->SetCurrentHp(status->GetEffectiveValue(ParameterKind::MaxHp));
        status->SetCurrentMp(status->GetEffectiveValue(ParameterKind::MaxMp));
    }
    ShowStatus();
    return true;
}

void CharacterBuildPanel::OnBuildClicked() {
    const bool done = Build();
    // The failure text names the character id, since Build fails only when that id has no record
    // or yields no character.
    SetLabel(message, done ? std::string(kBuiltMessage) : fmt::format(kFailedFormat, characterId.value));
}

// The pointer belongs to the built character. Do not keep it across a call to Build, which lets
// that character go.
CharacterParameter* CharacterBuildPanel::BuiltStatus() const {
    return built ? built->GetParameters() : nullptr;
}

// Prints the same lines in the same order as the monster panel, so the two outputs can be compared
// line by line.
void CharacterBuildPanel::ShowStatus() {
    lines_.clear();
    if (lineView)
        lineView->Clear();
    if (const CharacterParameter* status = BuiltStatus())
        CalcTestStatusDump(*status, lineView.get(), lines_);
}

}  // namespace game
