/*
 * Keeps the player's progress in memory and answers questions about it. Most queries walk the
 * character list or the formation, work out ids or slots, and copy what they found, so callers
 * never edit the store by accident. Formation slots hold character ids, not pointers, so each
 * lookup goes back to the character list and may find nothing. For a save, the lists are first
 * written into the record, which is then turned into JSON; the settings travel separately through
 * their own block and accessor.
 */
#include "game/state/userdata/UserDataManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/field/FlagCounter.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataFields.h"
#include "game/state/userdata/UserDataHooks.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
// The function-local static gives Instance and the static-reset callback the same slot without
// depending on initialization order between source files.
std::unique_ptr<UserDataManager>& UserDataManagerSlot() {
    static std::unique_ptr<UserDataManager> instance;
    return instance;
}

// Turns a null list element into an exception that names its kind. The read queries use this,
// while StoreCharacter, RemoveFromIntListA and ReplaceFieldObjectState skip null elements instead.
template <class T>
void UserDataManagerRequire(const T& element, const char* what) {
    if (element == nullptr)
        throw eng::NullReferenceException(std::string("The user data holds a null ") + what);
}

// The placement test of the formation queries: a character is placed at the entry.
bool Occupied(const UserDataManager::EntryPtr& entry) {
    UserDataManagerRequire(entry, "formation entry");
    return entry->GetCharacterId() != 0;
}
}  // namespace

// Creates the store on first use. A static reset empties the slot, so a reference kept across one
// dangles; the next call here builds a new store and registers the reset again.
UserDataManager& UserDataManager::Instance() {
    std::unique_ptr<UserDataManager>& slot = UserDataManagerSlot();
    if (slot == nullptr) {
        ENG_REGISTER_STATIC_RESET([] { UserDataManagerSlot() = nullptr; });
        slot = std::make_unique<UserDataManager>();
    }
    return *slot;
}

// The callback looks the store up through Instance at each count instead of capturing it, so it
// stays valid after a static reset. Without a play-mode hook in the hub at this moment nothing is
// installed, and nothing here tries again later.
void UserDataManager::InstallCollectionCount() {
    if (PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>())
        hook->SetCollectionCountSource(
            [] { return static_cast<std::int32_t>(Instance().IntListB().size()); });
}

// The settings block exists from the start because BuildSettingsJson dereferences it without a
// null check. The switches stay empty until ResetSwitches runs.
UserDataManager::UserDataManager() : settingsRecord_(std::make_shared<UserSettingsBlock>()) {}

// --- life cycle --------------------------------------------------------------------------------------------

void UserDataManager::Clear() {
    ClearItemsAB();
    ClearCharacters();
    ResetFormations();
    ClearKnownJobs();
    ResetSwitches();
    ClearFieldObjects();
    itemsC_.clear();
    intListB_.clear();
    heldAbilityItemIds_.clear();
    knownAbilityIds_.clear();
    intListA_.clear();
    reservedIds_.clear();
    optionSourceIds_.clear();
    activeIdList_.clear();
    // The record's values are reset one by one; assigning a fresh record would also wipe the
    // location keys and the rule count, which must survive.
    record_.money = 0;
    record_.moneyEarnedTotal = 0;
    record_.playTime = 0.0;
    // Only the accessor is replaced, not settingsRecord_. The next BuildSettingsJson therefore
    // keeps the old OptionA and SwitchB and takes the other values from this new accessor.
    record_.settings = std::make_shared<UserSettings>();
    stateValue_ = 0;
    record_.battleCount = 0;
    record_.menuCounter = 0;
    record_.activeFormationId = 0;
    record_.cappedCounter = 0;
    record_.saveCount = 0;
    record_.victoryCount = 0;
    // This counter lives outside record_, so it needs its own reset.
    escapeCount_ = 0;
}

void UserDataManager::ClearItemsAB() {
    itemsA_.clear();
    itemsB_.clear();
}

void UserDataManager::ClearCharacters() {
    characters_.clear();
}

void UserDataManager::ResetFormations() {
    PartyFacade::Instance().Reset();
}

void UserDataManager::ClearKnownJobs() {
    knownJobs_.clear();
}

void UserDataManager::ResetSwitches() {
    // The map has to be emptied first, because emplace leaves an existing key's value alone and a
    // switch that was on would stay on.
    switches_.clear();
    for (std::int32_t i = 0; i < kSwitchCount; ++i)
        switches_.emplace(i, false);
}

void UserDataManager::ClearFieldObjects() {
    fieldObjects_.clear();
}

// --- record values ---------------------------------------------------------------------------------------

void UserDataManager::AddPlayTime() {
    // The sum is formed in double and then limited: 359939.99 plus a frame of 0.02 gives
    // 359940.01, which is stored as 359940. A larger value put in by SetPlayTime also drops to the
    // cap on the next call.
    const double next = record_.playTime + static_cast<double>(eng::Time::unscaledDeltaTime());
    record_.playTime = next > kPlayTimeCap ? kPlayTimeCap : next;
}

std::int32_t UserDataManager::RefreshRuleCount() {
    record_.ruleCount = FlagCounter::CountKind1(true);
    return record_.ruleCount;
}

// --- characters and items --------------------------------------------------------------------------------

std::vector<UserDataManager::CharacterPtr> UserDataManager::GetCharacters(bool includeInactive) const {
    std::vector<CharacterPtr> copies;
    for (const CharacterPtr& character : characters_) {
        UserDataManagerRequire(character, "character");
        if (includeInactive || character->IsActive())
            copies.push_back(std::make_shared<OwnedCharacter>(*character));
    }
    return copies;
}

// Only the first match is replaced, so a later duplicate of the same id stays as it was. The
// stored pointer itself changes: anyone still holding the old one keeps the old character and no
// longer sees the store.
void UserDataManager::StoreCharacter(const OwnedCharacter& character) {
    // Copying before the search keeps the call valid even when the argument refers to a character
    // in this very list, whose object may be released by the replacement.
    auto copy = std::make_shared<OwnedCharacter>(character);
    for (CharacterPtr& stored : characters_) {
        if (stored != nullptr && stored->GetId() == character.GetId()) {
            stored = std::move(copy);
            return;
        }
    }
    characters_.push_back(std::move(copy));
}

// Records without an item are dropped, so a position in the result need not match the stored
// position. With three records of which the second yields null, result index 1 is the third
// record.
std::vector<std::shared_ptr<OwnedItem>> UserDataManager::ItemsOf(const std::vector<OwnedItemData>& stored) {
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const OwnedItemData& data : stored)
        if (std::shared_ptr<OwnedItem> item = OwnedItem::FromStored(data))
            items.push_back(std::move(item));
    return items;
}

std::vector<std::shared_ptr<OwnedItem>> UserDataManager::GetItemsA() const {
    std::vector<std::shared_ptr<OwnedItem>> items = ItemsOf(itemsA_);
    // Holder lists are kept per item id, so only the first item of an id receives them. For ids 5,
    // 5, 7 the first 5 and the 7 are marked, and the second 5 is left as ItemsOf made it.
    std::vector<std::int32_t> seen;
    for (const auto& item : items) {
        if (std::find(seen.begin(), seen.end(), item->GetId()) != seen.end())
            continue;
        seen.push_back(item->GetId());
        item->SetIdLists(itemsA_.HoldersOf(item->GetId()));
    }
    return items;
}

std::vector<std::shared_ptr<OwnedItem>> UserDataManager::GetItemsB() const {
    return ItemsOf(itemsB_);
}

std::vector<std::shared_ptr<OwnedItem>> UserDataManager::GetItemsC() const {
    return ItemsOf(itemsC_);
}

// List C is not part of the result. The items from A keep the holder marks set by GetItemsA.
std::vector<std::shared_ptr<OwnedItem>> UserDataManager::GetAllItems() const {
    std::vector<std::shared_ptr<OwnedItem>> items = GetItemsA();
    std::vector<std::shared_ptr<OwnedItem>> b = GetItemsB();
    items.insert(items.end(), b.begin(), b.end());
    return items;
}

// Keeps the ids unique, which lets RemoveFromIntListA erase a single match.
void UserDataManager::AddToIntListA(std::int32_t id) {
    if (std::find(intListA_.begin(), intListA_.end(), id) == intListA_.end())
        intListA_.push_back(id);
}

// An id that is not in the list ends the call early, so no character is reset for it.
void UserDataManager::RemoveFromIntListA(std::int32_t id) {
    auto it = std::find(intListA_.begin(), intListA_.end(), id);
    if (it == intListA_.end())
        return;
    intListA_.erase(it);
    for (const CharacterPtr& character : characters_) {
        if (character != nullptr && character->GetProgressId() == id) {
            // The id is already gone from the list when the hook runs. Returning right after it
            // also means the loop never continues over characters_ once outside code has run.
            UserDataHooks::Current().resetCharacter(character->GetId());
            return;
        }
    }
}

// --- field objects ---------------------------------------------------------------------------------------

std::vector<UserDataManager::StatePtr> UserDataManager::GetFieldObjectStates() const {
    std::vector<StatePtr> clones;
    for (const StatePtr& state : fieldObjects_) {
        UserDataManagerRequire(state, "field object state");
        clones.push_back(std::make_shared<FieldObjectState>(*state));
    }
    return clones;
}

// Stores the given pointers themselves, unlike the getter, which clones. A caller that keeps a
// pointer shares the state with the store. Record ids are not compared with those already present.
void UserDataManager::AddFieldObjectStates(const std::vector<StatePtr>& states) {
    fieldObjects_.insert(fieldObjects_.end(), states.begin(), states.end());
}

// Copies into the stored object, so existing pointers to it see the new values. The search ends at
// the first matching record id, even when CopyFrom answers false.
bool UserDataManager::ReplaceFieldObjectState(const FieldObjectState* state) {
    if (state == nullptr)
        return false;
    for (const StatePtr& stored : fieldObjects_)
        if (stored != nullptr && stored->GetRecordId() == state->GetRecordId())
            return stored->CopyFrom(*state);
    return false;
}

// --- formation -------------------------------------------------------------------------------------------

UserDataManager::EntryList UserDataManager::GetPartyEntries() const {
    EntryList copies;
    for (const EntryPtr& entry : formation_) {
        UserDataManagerRequire(entry, "formation entry");
        copies.push_back(std::make_shared<FormationEntry>(*entry));
    }
    return copies;
}

UserDataManager::EntryList UserDataManager::GetPartyEntriesOf(std::int32_t formationId) const {
    EntryList copies;
    // Uses find because indexing the map would insert an empty formation for an unknown id, which
    // a const method cannot do.
    auto it = formationsById_.find(formationId);
    if (it == formationsById_.end())
        return copies;
    for (const EntryPtr& entry : it->second) {
        UserDataManagerRequire(entry, "formation entry");
        copies.push_back(std::make_shared<FormationEntry>(*entry));
    }
    return copies;
}

// The result points into the store and is valid only while that character stays in the list, so
// the public queries copy it before handing it out. With activeOnly, an inactive match is passed
// over and the search goes on.
const OwnedCharacter* UserDataManager::FindCharacter(std::int32_t instanceId, bool activeOnly) const {
    for (const CharacterPtr& character : characters_) {
        UserDataManagerRequire(character, "character");
        if (character->GetId() == instanceId && (!activeOnly || character->IsActive()))
            return character.get();
    }
    return nullptr;
}

// The result is packed, so its index is not a slot. With slot ids 3, 0, 7 and no stored character
// 0, index 1 holds character 7 from slot 2. GetPartyCharacterAt looks up by slot.
std::vector<UserDataManager::CharacterPtr> UserDataManager::GetPartyCharacters() const {
    std::vector<CharacterPtr> members;
    for (const EntryPtr& entry : formation_) {
        UserDataManagerRequire(entry, "formation entry");
        if (const OwnedCharacter* character = FindCharacter(entry->GetCharacterId(), false))
            members.push_back(std::make_shared<OwnedCharacter>(*character));
    }
    return members;
}

UserDataManager::CharacterPtr UserDataManager::GetPartyCharacterAt(std::int32_t slot) const {
    if (slot < 0 || slot >= static_cast<std::int32_t>(formation_.size()))
        return nullptr;
    const EntryPtr& entry = formation_[static_cast<std::size_t>(slot)];
    UserDataManagerRequire(entry, "formation entry");
    const OwnedCharacter* character = FindCharacter(entry->GetCharacterId(), false);
    return character != nullptr ? std::make_shared<OwnedCharacter>(*character) : nullptr;
}

// The slots come out in ascending order, which the binary searches in NextOccupiedSlot and
// PreviousOccupiedSlot depend on.
std::vector<std::int32_t> UserDataManager::GetOccupiedSlots() const {
    std::vector<std::int32_t> slots;
    for (std::size_t i = 0; i < formation_.size(); ++i)
        if (Occupied(formation_[i]))
            slots.push_back(static_cast<std::int32_t>(i));
    return slots;
}

std::int32_t UserDataManager::NextOccupiedSlot(std::int32_t slot) const {
    const std::vector<std::int32_t> slots = GetOccupiedSlots();
    if (slots.empty())
        return 0;
    // The given slot need not be occupied itself. With slots 0, 2, 3 occupied, both 0 and 1 lead
    // to 2, while 3 finds nothing higher and wraps to 0.
    auto it = std::upper_bound(slots.begin(), slots.end(), slot);
    if (it == slots.end() || *it == 0)
        return slots.front();
    return *it;
}

std::int32_t UserDataManager::PreviousOccupiedSlot(std::int32_t slot) const {
    const std::vector<std::int32_t> slots = GetOccupiedSlots();
    const std::int32_t first = slots.empty() ? 0 : slots.front();
    if (slot == first)
        return slots.empty() ? 0 : slots.back();
    // lower_bound finds the first occupied slot not below the given one, and the element before it
    // is the answer. With slots 0, 2, 3 occupied, 3 gives 2 and 2 gives 0; slot 0 was already
    // wrapped to 3 above.
    auto it = std::lower_bound(slots.begin(), slots.end(), slot);
    return it == slots.begin() ? 0 : *std::prev(it);
}

// The occupied test comes first, so asking for character id 0 answers false even when there are
// empty slots.
bool UserDataManager::IsInFormation(std::int32_t characterId) const {
    return std::any_of(formation_.begin(), formation_.end(), [characterId](const EntryPtr& entry) {
        return Occupied(entry) && entry->GetCharacterId() == characterId;
    });
}

// Formation ids are taken without checking that the character exists or is active, so GetMemberAt
// can answer null for such a position. With slot ids 5, 0, 2 and active characters 2, 5, 9 the
// order is 5, 2, 9.
std::vector<std::int32_t> UserDataManager::MemberOrder() const {
    std::vector<std::int32_t> order;
    for (const EntryPtr& entry : formation_)
        if (Occupied(entry))
            order.push_back(entry->GetCharacterId());
    const std::size_t inFormation = order.size();
    for (const CharacterPtr& character : characters_) {
        UserDataManagerRequire(character, "character");
        if (!character->IsActive())
            continue;
        // Only the formation part of the list is searched. The iterator is rebuilt on each pass
        // because push_back may reallocate the vector and invalidate an earlier one.
        const auto formationEnd = order.begin() + static_cast<std::ptrdiff_t>(inFormation);
        if (std::find(order.begin(), formationEnd, character->GetId()) == formationEnd)
            order.push_back(character->GetId());
    }
    return order;
}

UserDataManager::CharacterPtr UserDataManager::GetMemberAt(std::int32_t position) const {
    const std::vector<std::int32_t> order = MemberOrder();
    // A position outside the order becomes id 0, the id that marks an empty slot.
    const std::int32_t id = position >= 0 && position < static_cast<std::int32_t>(order.size())
                                ? order[static_cast<std::size_t>(position)]
                                : 0;
    const OwnedCharacter* character = FindCharacter(id, true);
    return character != nullptr ? std::make_shared<OwnedCharacter>(*character) : nullptr;
}

std::int32_t UserDataManager::NextMemberIndex(std::int32_t position) const {
    const auto count = static_cast<std::int32_t>(MemberOrder().size());
    // With three members, 0 gives 1 and 2 wraps to 0; a negative position also gives 0.
    return position >= 0 && position + 1 < count ? position + 1 : 0;
}

std::int32_t UserDataManager::PreviousMemberIndex(std::int32_t position) const {
    const auto count = static_cast<std::int32_t>(MemberOrder().size());
    // The lower limit keeps the result at 0 instead of -1 when there are no members.
    const std::int32_t highest = std::max(0, count - 1);
    if (position == 0)
        return highest;
    if (position < 0)
        return 0;
    // A position beyond the end is pulled back to the last member: with three members, 2 gives 1
    // and 9 gives 2.
    return std::min(position - 1, highest);
}

// Active characters outside the formation are numbered on from the last occupied slot. With slot
// ids 5, 0, 2 and active characters 2, 5, 9 the result is 0, 2, 3. These are not MemberOrder
// indices, where character 9 has index 2.
std::vector<std::int32_t> UserDataManager::GetMemberPositions() const {
    std::vector<std::int32_t> positions = GetOccupiedSlots();
    std::int32_t last = positions.empty() ? 0 : positions.back();
    for (const CharacterPtr& character : characters_) {
        UserDataManagerRequire(character, "character");
        if (character->IsActive() && !IsInFormation(character->GetId()))
            positions.push_back(++last);
    }
    return positions;
}

// --- queries ---------------------------------------------------------------------------------------------

bool UserDataManager::IsProgressFlagSet() const {
    // The flag number is split into a bank of 256 flags and an index within it: 300 becomes bank
    // 1, index 44, and 600 becomes bank 2, index 88.
    const std::int32_t flag = GameConstants::GetInt(kProgressFlagKey);
    std::int32_t bank = 0;
    if (flag < 256)
        bank = 0;
    else if (flag < 512)
        bank = 1;
    else if (flag < 768)
        bank = 2;
    else if (flag < 1024)
        bank = 3;
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(bank), flag % 256) == 1;
}

std::string UserDataManager::BuildLocationCaption() const {
    const std::string& keyA = record_.locationKeyA;
    const std::string& keyB = record_.locationKeyB;
    const char* templateKey = kCaptionBoth;
    // The area key decides first: without it the caption for no location is used, even when a
    // place key is set.
    if (keyA.empty())
        templateKey = kCaptionNone;
    else if (keyB.empty())
        templateKey = kCaptionAreaOnly;
    MessageTable& messages = *MessageTable::Instance();
    // Both variables are set before the template text is fetched. An absent name is set to the
    // empty string, so a value left from an earlier caption cannot show up.
    messages.SetVariable(kCaptionAreaVariable, keyA.empty() ? std::string() : messages.Get(keyA, true));
    messages.SetVariable(kCaptionPlaceVariable, keyB.empty() ? std::string() : messages.Get(keyB, true));
    return messages.GetText(templateKey);
}

std::int32_t UserDataManager::GetAverageCappedValue() const {
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const CharacterPtr& character : characters_) {
        UserDataManagerRequire(character, "character");
        if (!character->IsActive())
            continue;
        sum += character->GetCappedValue();
        ++count;
    }
    if (count == 0)
        return 0;
    // Integer division drops the fraction: values 10, 11 and 11 add up to 32 and average 10.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, sum / count));
}

// Counts inactive characters too, unlike GetAverageCappedValue. The 64-bit sum is clamped on
// return, so a total of 3000000000 comes back as 2147483647.
std::int32_t UserDataManager::SumCharacterCappedValues() const {
    std::int64_t sum = 0;
    for (const CharacterPtr& character : characters_) {
        UserDataManagerRequire(character, "character");
        sum += character->GetCappedValue();
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// --- texts -----------------------------------------------------------------------------------------------

std::string UserDataManager::ToJson(bool saveFlag) {
    // The lists reach the JSON only as texts inside the record, so they have to be written into it
    // before it is serialized.
    UserDataFields::Write(*this, record_);
    if (saveFlag)
        RelocateForSave();
    return eng::Json::ToJson(record_);
}

// Changes the live store, not just the saved text: after a save the running game also holds the
// save location's keys and ids.
void UserDataManager::RelocateForSave() {
    // A missing location throws here, before any location field has been changed.
    const LocationRecord& location =
        MasterData::GetRequired<LocationRecord>(GameConstants::GetInt(kSaveLocationKey));
    // A missing map record is tolerated: the area key becomes empty, which makes
    // BuildLocationCaption choose the caption without a location.
    const MapRecord* area = MasterData::Instance()->Get<MapRecord>(location.GetMapId());
    auto blankPlaceholder = [](const std::string& key) {
        return key == kLocationPlaceholder ? std::string() : key;
    };
    record_.locationKeyB = blankPlaceholder(location.GetString(2));
    record_.locationKeyA = blankPlaceholder(area != nullptr ? area->GetString(0) : std::string());
    areaRecordId_ = location.GetMapId();
    locationRecordId_ = location.GetId();
}

// Without an accessor the block is serialized as it stands. Otherwise the block is overwritten in
// place, so other holders of the same pointer see the merged values.
std::string UserDataManager::BuildSettingsJson() {
    if (const std::shared_ptr<UserSettings>& settings = record_.settings) {
        // The first value and the sixth switch belong to the settings record itself.
        UserSettingsBlock updated = settings->GetData();
        updated.OptionA = settingsRecord_->OptionA;
        updated.SwitchB = settingsRecord_->SwitchB;
        *settingsRecord_ = updated;
    }
    return eng::Json::ToJson(*settingsRecord_);
}

void UserDataManager::SettingsFromJson(const std::string& text) {
    TakeSettings(eng::Json::FromJson<UserSettingsBlock>(text));
}

void UserDataManager::TakeSettings(std::optional<UserSettingsBlock> read) {
    if (read) {
        // The block is replaced first because the accessor is built from it. Code that kept the
        // previous accessor or block goes on using the old settings.
        settingsRecord_ = std::make_shared<UserSettingsBlock>(std::move(*read));
        record_.settings = std::make_shared<UserSettings>(settingsRecord_);
    } else {
        // Here the accessor is built without the new block; BuildSettingsJson brings the
        // accessor's values into it.
        record_.settings = std::make_shared<UserSettings>();
        settingsRecord_ = std::make_shared<UserSettingsBlock>();
    }
}

}  // namespace game
