/*
 * Drives a debug page whose buttons change the stored party: they add characters, place or remove
 * formation members, and give typed amounts of money, counter, reward or progress. The dropdowns
 * yield positions, not ids, so each command rebuilds the list its dropdown was filled from and
 * indexes into it; filling and reading must keep the same order. SetMember and RemoveMember
 * refresh the member choices after their change. Typed amounts pass through ParseNumber, and one
 * that can't be read makes its command do nothing. The variant id selects the A or B way of
 * filling the character choice and adding from it.
 */
#include "game/ui/debug/PartyDebugPage.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <system_error>

#include "game/data/master/CharacterRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/RewardRules.h"
#include "game/state/party/UserDataRules.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/AchievementTracker.h"

namespace game {

namespace {

// The character records, in table order.
std::vector<const CharacterRecord*> CharacterRecords() {
    // The pointers refer to the master table's own records; no record is copied. Without master
    // data, or before the table has loaded, the list is empty.
    std::vector<const CharacterRecord*> records;
    if (!MasterData::HasInstance())
        return records;
    if (const auto* all = MasterData::Instance()->GetAll<CharacterRecord>())
        for (const CharacterRecord& record : *all)
            records.push_back(&record);
    return records;
}

std::string Message(const std::string& key) {
    // Without a message table the key itself serves as the text.
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
}

// The record at the choice's value; null for a value that names no record.
const CharacterRecord* ChosenRecord(const eng::Ref<eng::Dropdown>& choice) {
    const std::vector<const CharacterRecord*> records = CharacterRecords();
    // A choice without options (not filled yet) names no record.
    if (!choice || choice->options().empty())
        return nullptr;
    // The value counts records in table order, so both fill methods must add exactly one option
    // per record: value 3 is the fourth record.
    const int index = choice->value();
    if (index < 0 || index >= static_cast<int>(records.size()))
        return nullptr;
    return records[static_cast<std::size_t>(index)];
}

// The options of the choice become the texts, the value 0.
void Fill(const eng::Ref<eng::Dropdown>& choice, const std::vector<std::string>& texts) {
    if (!choice)
        return;
    choice->ClearOptions();
    choice->AddOptions(texts);
    // Set after the new options are in, since the old value may lie past the end of a shorter
    // list.
    choice->set_value(0);
}

// The stored characters no formation entry names, in stored order.
std::vector<std::shared_ptr<OwnedCharacter>> OutsideFormation() {
    const UserDataManager& store = UserDataManager::Instance();
    const UserDataManager::EntryList entries = store.GetPartyEntries();
    std::vector<std::shared_ptr<OwnedCharacter>> outside;
    for (const auto& character : store.GetCharacters(true)) {
        if (character == nullptr)
            continue;
        // An entry's GetIntB is the id of the character standing in it. Null entries are skipped
        // and place nobody.
        const bool placed = std::any_of(entries.begin(), entries.end(), [&character](const auto& entry) {
            return entry != nullptr && entry->GetIntB() == character->GetId();
        });
        if (!placed)
            outside.push_back(character);
    }
    return outside;
}

}  // namespace

// Reads one signed decimal 32-bit number with optional blanks around it and gives nullopt for
// everything else: " 42 " gives 42 and "+7" gives 7, while "12a" and "3000000000" give nothing.
std::optional<std::int32_t> PartyDebugPage::ParseNumber(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    // from_chars takes a minus sign but not a plus sign.
    if (first < last && text[first] == '+' && (last - first == 1 || text[first + 1] != '-'))
        ++first;
    // Empty or blank text and a lone "+" end here. In "+-5" the plus has been kept, so from_chars
    // fails on it instead of reading -5.
    if (first == last)
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
    // from_chars stops without an error at the first character it can't use, so "12a" is rejected
    // only by the end test. A value out of range is rejected by the error test.
    if (error != std::errc() || end != text.data() + last)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> PartyDebugPage::ParseField(const eng::Ref<eng::InputField>& field) {
    // A missing field reads as empty text and so as no number.
    return ParseNumber(field ? field->text() : std::string());
}

std::vector<std::string> PartyDebugPage::SlotNames() {
    std::vector<std::string> names;
    const std::int32_t count = ConfigManager::GetPartyLimit();
    // The labels count from 0, so a slot dropdown's value is the slot number itself and needs no
    // lookup.
    for (std::int32_t slot = 0; slot < count; ++slot)
        names.push_back(std::to_string(slot));
    return names;
}

void PartyDebugPage::Initialize() {
    if (PartyDebugView* view = pageView.get()) {
        BindButton(view->addCharacterButton, [this] { AddSelectedCharacter(); });
        BindButton(view->rewardButton, [this] { GiveReward(); });
        BindButton(view->moneyButton, [this] { AddMoney(); });
        BindButton(view->counterButton, [this] { AddToCounter(); });
        BindButton(view->learnAllButton, [this] { LearnAll(); });
    }
    BindButton(setMemberButton, [this] { SetMember(); });
    BindButton(removeMemberButton, [this] { RemoveMember(); });
    BindButton(progressButton, [this] { AddAchievementProgress(); });
    // The same test selects the way of adding in AddSelectedCharacter. A and B differ in the
    // option texts only, so ChosenRecord reads either list.
    if (ConfigManager::GetVariantId() == kRecordVariant)
        FillCharacterChoiceA();
    else
        FillCharacterChoiceB();
    RefreshMemberChoices();
    // Filled only here: the slots depend on the party limit, not on who is in the formation. The
    // chosen removal slot therefore survives a removal, while RefreshMemberChoices puts the member
    // slot back to 0.
    Fill(removeSlotChoice, SlotNames());
}

void PartyDebugPage::SetShown(bool shown) {
    const eng::Ref<eng::Dropdown> choice = pageView ? pageView->characterChoice : eng::Ref<eng::Dropdown>();
    // Fills only a choice that is still empty, for instance when there were no character records
    // at Initialize. A filled one keeps its selection each time the page is shown.
    if (!shown || !choice || !choice->options().empty())
        return;
    if (ConfigManager::GetVariantId() == kRecordVariant)
        FillCharacterChoiceA();
    else
        FillCharacterChoiceB();
}

void PartyDebugPage::FillCharacterChoiceA() {
    std::vector<std::string> texts;
    for (const CharacterRecord* record : CharacterRecords())
        texts.push_back(Message(record->GetNameKey()));
    Fill(pageView ? pageView->characterChoice : eng::Ref<eng::Dropdown>(), texts);
}

void PartyDebugPage::FillCharacterChoiceB() {
    std::vector<std::string> texts;
    for (const CharacterRecord* record : CharacterRecords()) {
        // Instance is reached only inside the loop, and the loop has no records unless master data
        // exists.
        const Table23Record* entry = MasterData::Instance()->Get<Table23Record>(record->GetProgressId());
        // A record without an entry still adds an empty text. Skipping it would shift every later
        // option by one and make ChosenRecord return the wrong record.
        texts.push_back(entry != nullptr ? Message(entry->GetString0()) : std::string());
    }
    Fill(pageView ? pageView->characterChoice : eng::Ref<eng::Dropdown>(), texts);
}

void PartyDebugPage::AddSelectedCharacter() {
    if (ConfigManager::GetVariantId() == kRecordVariant)
        AddCharacterA();
    else
        AddCharacterB();
}

void PartyDebugPage::AddCharacterA() {
    const CharacterRecord* chosen =
        ChosenRecord(pageView ? pageView->characterChoice : eng::Ref<eng::Dropdown>());
    if (chosen == nullptr)
        return;
    const std::int32_t id = chosen->GetId();
    CharacterCreation::CreateFromMaster(chosen, "");
    UserDataRules::LearnForParty(id);
}

void PartyDebugPage::AddCharacterB() {
    const CharacterRecord* chosen =
        ChosenRecord(pageView ? pageView->characterChoice : eng::Ref<eng::Dropdown>());
    if (chosen == nullptr)
        return;
    // The first record naming the chosen entry, which may come before the chosen one.
    const std::int32_t entry = chosen->GetProgressId();
    // Several records can share a progress id. If the first and third both have 5, choosing the
    // third creates the character from the first.
    for (const CharacterRecord* record : CharacterRecords())
        if (record->GetProgressId() == entry) {
            CharacterCreation::CreateFromMaster(record, "");
            break;
        }
    // Passes the shared progress id, where AddCharacterA passes the record's own id.
    UserDataRules::LearnForParty(entry);
}

std::vector<std::int32_t> PartyDebugPage::CharactersOutsideFormation() {
    std::vector<std::int32_t> ids;
    // Takes the same list in the same order as the texts in RefreshMemberChoices, which is what
    // lets SetMember turn a dropdown position into an id.
    for (const auto& character : OutsideFormation())
        ids.push_back(character->GetId());
    return ids;
}

void PartyDebugPage::RefreshMemberChoices() {
    Fill(memberSlotChoice, SlotNames());
    std::vector<std::string> texts;
    // The id after the name tells apart characters that have the same name.
    for (const auto& character : OutsideFormation())
        texts.push_back(character->GetName() + kSeparator + std::to_string(character->GetId()));
    Fill(memberCharacterChoice, texts);
}

void PartyDebugPage::SetMember() {
    const int choice = memberCharacterChoice ? memberCharacterChoice->value() : 0;
    const std::int32_t slot = memberSlotChoice ? memberSlotChoice->value() : 0;
    // Computed from the store at the click, not remembered from the last refresh, so the range
    // test below holds for the present formation.
    const std::vector<std::int32_t> outside = CharactersOutsideFormation();
    // With nobody outside the formation the choice names no character: nothing changes.
    if (choice < 0 || choice >= static_cast<int>(outside.size()))
        return;
    const std::int32_t id = outside[static_cast<std::size_t>(choice)];
    const UserDataManager::EntryList entries = UserDataManager::Instance().GetPartyEntries();
    // The new member takes over the GetIntA value of the entry now in the slot; a slot past the
    // end or with a null entry gives 1. If that entry holds 3, the newcomer is stored with 3.
    const std::int32_t place = slot >= 0 && slot < static_cast<std::int32_t>(entries.size()) &&
                                       entries[static_cast<std::size_t>(slot)] != nullptr
                                   ? entries[static_cast<std::size_t>(slot)]->GetIntA()
                                   : 1;
    PartyFacade::Instance().SetActiveEntry(slot, id, place);
    CharacterRoster::SetAvailable(id, true);
    PartyRules::ReturnEquipment(id);
    // Comes after the equipment step here and in RemoveMember, so the maps are built from the
    // state that step leaves behind.
    PartyRules::RebuildAllHolderMaps();
    // Needs the changed formation: the character just placed drops out of the choice, and both
    // member choices return to their first option.
    RefreshMemberChoices();
}

void PartyDebugPage::RemoveMember() {
    const std::int32_t slot = removeSlotChoice ? removeSlotChoice->value() : 0;
    const UserDataManager::EntryList entries = UserDataManager::Instance().GetPartyEntries();
    // A slot without an entry, or an empty one, names no character: nothing changes.
    if (slot < 0 || slot >= static_cast<std::int32_t>(entries.size()) ||
        entries[static_cast<std::size_t>(slot)] == nullptr ||
        entries[static_cast<std::size_t>(slot)]->GetIntB() == 0)
        return;
    // Read before the slot is cleared, because the calls below still need the id once the
    // formation no longer names the character.
    const std::int32_t id = entries[static_cast<std::size_t>(slot)]->GetIntB();
    CharacterRoster::SetAvailable(id, false);
    PartyFacade::Instance().ClearActiveEntry(slot);
    PartyRules::TakeEquipment(id);
    PartyRules::RebuildAllHolderMaps();
    // The removed character is now outside the formation and so becomes selectable for SetMember.
    RefreshMemberChoices();
}

void PartyDebugPage::AddMoney() {
    // Zero and negative amounts are passed on too; only a field without a readable number is
    // ignored.
    if (const std::optional<std::int32_t> amount =
            ParseField(pageView ? pageView->moneyField : eng::Ref<eng::InputField>()))
        PartyRules::AddMoney(*amount);
}

void PartyDebugPage::AddToCounter() {
    const std::optional<std::int32_t> amount =
        ParseField(pageView ? pageView->counterField : eng::Ref<eng::InputField>());
    if (!amount)
        return;
    UserDataManager& store = UserDataManager::Instance();
    // Summed wide, so a large amount meets the cap instead of wrapping; a negative one lowers the counter.
    const std::int64_t sum = static_cast<std::int64_t>(store.GetCappedCounter()) + *amount;
    // With the counter at 90, an amount of 20 and a cap of 99, the sum 110 becomes 99.
    const std::int64_t capped = std::min<std::int64_t>(sum, GameConstants::GetInt(kCounterCapKey));
    // The cap bounds only the top. The lower bound is the smallest 32-bit value, there to keep the
    // cast in range, so a negative counter is stored as it is.
    store.SetCappedCounter(
        static_cast<std::int32_t>(std::max<std::int64_t>(capped, std::numeric_limits<std::int32_t>::min())));
}

void PartyDebugPage::GiveReward() {
    const std::optional<std::int32_t> points =
        ParseField(pageView ? pageView->rewardField : eng::Ref<eng::InputField>());
    if (!points)
        return;
    // The rule works on the characters handed to it; the store keeps copies, so they are written back, as
    // the battle's victory does.
    std::vector<std::shared_ptr<OwnedCharacter>> active = UserDataManager::Instance().GetCharacters(false);
    // These pointers are borrowed from active, which must stay alive until the last character has
    // been written back.
    std::vector<OwnedCharacter*> party;
    for (const auto& character : active)
        if (character != nullptr)
            party.push_back(character.get());
    // Must run before the loop below, which stores what this call has changed in the characters.
    RewardRules::GiveRewards(party, *points, 0, {});
    for (OwnedCharacter* character : party)
        CharacterRoster::StoreCharacter(*character);
}

void PartyDebugPage::LearnAll() {
    UserDataRules::GrantAllRecords();
}

void PartyDebugPage::AddAchievementProgress() {
    // The typed amount goes on unchecked for sign or size, under the fixed kind; without a
    // readable number nothing is reported.
    if (const std::optional<std::int32_t> amount = ParseField(progressField))
        AchievementTracker::Report(kProgressKind, *amount, 0, true);
}

}  // namespace game
