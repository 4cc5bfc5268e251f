/*
 * Turns master records and a member's equipment table into list rows, and a picked row back into a
 * change of that table. The way back runs from ApplyChoice, which maps a screen row to a list
 * position, through Equip to SlotAt, which maps that position to the table's own slot. Item id 0
 * stands for an empty slot or a removal. Nothing is kept here between calls: the state lives in
 * the owned characters, the service hub and the widgets passed in. A missing hook, record or list
 * is tolerated, whereas a candidate position out of range throws.
 */
#include "game/menu/controllers/EquipEntryRules.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/AssetNameRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
constexpr std::int32_t kKindAbility = 4;
constexpr std::int32_t kKindCommand = 7;
// The curve the equipment rules resolve a progress entry on.
constexpr std::int32_t kRuleCurve = 101;

// Gives null for an empty name, before the loader or the registry's store exists, and for a name
// the registry does not hold. The loader is therefore asked only for registered sprites.
eng::Sprite* IconSprite(const std::string& name) {
    const std::string group = PrefabFactory::kAssetGroup;
    if (name.empty() || !AssetLoader::HasInstance() || !ObjectRegistry::Instance().HasStore() ||
        !ObjectRegistry::Instance().Contains(group, name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(group, name);
}
}  // namespace

const CharacterRulesHook* EquipEntryRules::Hook() {
    return ServiceHub::Instance().Hook<CharacterRulesHook>();
}

// The kind decides which table the target id is looked up in, so the same target id can name an
// ability or a command. The plain fallback drops the item record and both flags: a caller that
// passes notSlot or carried gets them back only for kinds 4 and 7.
EquipEntry EquipEntryRules::MakeEntry(std::int32_t id, const ContentRecord* itemRecord, bool notSlot,
                                      bool carried) {
    const std::int32_t kind = itemRecord != nullptr ? itemRecord->GetContentKind() : 0;
    if (kind == kKindAbility)
        return EquipEntry(id, 1, 0, RecordLookup::Find<AbilityRecord>(itemRecord->GetTargetId()), itemRecord,
                          notSlot, carried);
    if (kind == kKindCommand)
        return EquipEntry(id, 1, 0, RecordLookup::Find<CommandRecord>(itemRecord->GetTargetId()), itemRecord,
                          notSlot, carried);
    return EquipEntry(id);
}

EquipEntry EquipEntryRules::RemovalEntry() {
    return EquipEntry(0, FixedText::Get(MessageKeys::ItemRowCaption));
}

// Empty slots must stay in the result as 0. Leaving them out would shift the later positions, and
// SlotAt would then answer with the wrong slot.
std::vector<std::int32_t> EquipEntryRules::EquipmentIds(const OwnedCharacter& character) {
    std::vector<std::int32_t> ids;
    for (const auto& [slot, item] : character.Equipment())
        ids.push_back(item != nullptr ? item->GetId() : 0);
    return ids;
}

bool EquipEntryRules::Carries(const OwnedCharacter& character, std::int32_t id) {
    const std::vector<std::int32_t> ids = EquipmentIds(character);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Counts through the table because its slot keys need not equal the positions. With keys 1 and 2,
// position 1 gives slot 2, and position 2 lies past the end and gives 3; an empty table gives slot
// 1 for position 0.
std::int32_t EquipEntryRules::SlotAt(const OwnedCharacter& character, std::int32_t position) {
    std::int32_t index = 0;
    for (const auto& [slot, item] : character.Equipment())
        if (index++ == position)
            return slot;
    return position + 1;
}

void EquipEntryRules::Equip(const OwnedCharacter& character, std::int32_t position, std::int32_t id) {
    const std::int32_t slot = SlotAt(character, position);
    // Id 0 has to be handled before the record lookup, since a missing record is treated as an
    // error below.
    if (id == 0) {
        CharacterEquipment::ClearEquipmentSlot(character.GetId(), slot);
        return;
    }
    // The caller's character is const, so the one to change is looked up again by its id. If it or
    // the item record is missing, the failure is logged and the equipment stays as it is.
    OwnedCharacter* stored = CharacterLookup::Find(character.GetId());
    const ContentRecord* record = RecordLookup::Find<ContentRecord>(id);
    if (stored == nullptr || record == nullptr) {
        eng::Debug::LogError(
            fmt::format("Item {} is not equipped: no character {} or no item record", id, character.GetId()));
        return;
    }
    CharacterEquipment::EquipItem(*stored, slot, record, false, false);
}

void EquipEntryRules::ApplyChoice(const OwnedCharacter* character, const std::vector<EquipEntry>& slotEntries,
                                  const std::vector<EquipEntry>& candidateEntries,
                                  std::int32_t candidatePosition, std::int32_t slotRow) {
    // Each entry marked notSlot lowers the row by one, wherever it stands, so such rows must come
    // before the chosen one. With the rows fixed, A, B and slotRow 2, the slot position becomes 1,
    // which is B's place in the equipment list.
    std::int32_t slot = slotRow;
    for (const EquipEntry& entry : slotEntries)
        if (entry.notSlot)
            --slot;
    // The range is checked before the character, so a bad position throws even when there is no
    // member.
    if (candidatePosition < 0 || static_cast<std::size_t>(candidatePosition) >= candidateEntries.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("No candidate {} of {}", candidatePosition, candidateEntries.size()));
    if (character != nullptr)
        Equip(*character, slot, candidateEntries[candidatePosition].id);
}

std::int32_t EquipEntryRules::NextMember(std::int32_t memberIndex) {
    return UserDataManager::Instance().NextOccupiedSlot(memberIndex);
}

std::int32_t EquipEntryRules::PreviousMember(std::int32_t memberIndex) {
    return UserDataManager::Instance().PreviousOccupiedSlot(memberIndex);
}

void EquipEntryRules::SetEntryIcons(std::int32_t itemId, const Images& images) {
    const CharacterRulesHook* hook = Hook();
    const std::vector<std::int32_t> ids =
        hook != nullptr ? hook->IconIds(itemId) : std::vector<std::int32_t>{};
    // Images and ids are paired by index. With three images and two ids the third image gets id 0
    // and is hidden; ids beyond the last image are ignored. A null image uses up its index, so the
    // later pairs do not shift.
    for (std::size_t i = 0; i < images.size(); ++i) {
        eng::Image* image = images[i];
        if (image == nullptr)
            continue;
        const std::int32_t id = i < ids.size() ? ids[i] : 0;
        const AssetNameRecord* record = id != 0 ? RecordLookup::Find<AssetNameRecord>(id) : nullptr;
        if (record == nullptr) {
            UiExtensions::SetComponentActive(image, false);
            continue;
        }
        // The sprite is set before the image is activated, so a hidden image does not reappear
        // with its former icon.
        if (eng::Sprite* sprite = IconSprite(record->GetString0())) {
            UiExtensions::SetSpriteSafe(image, sprite);
            UiExtensions::SetComponentActive(image, true);
        }
    }
}

void EquipEntryRules::HideAll(const Images& images) {
    for (eng::Image* image : images)
        UiExtensions::SetComponentActive(image, false);
}

void EquipEntryRules::SetShown(eng::GameObject* part, bool shown) {
    UiExtensions::SetObjectActive(part, shown);
}

std::int32_t EquipEntryRules::ResolveEntryValue(const OwnedCharacter* character, std::int32_t id) {
    if (character == nullptr)
        return 0;
    // The first entry with the id decides; null entries are skipped.
    for (const auto& entry : character->ProgressEntries())
        if (entry != nullptr && entry->GetIntA() == id)
            return GameRules::ResolveValue(entry->GetIntB(), entry->GetIntC(), kRuleCurve);
    return 0;
}

bool EquipEntryRules::IsBlockedByRule(const OwnedCharacter* character, std::int32_t id) {
    const auto entry = character != nullptr ? character->GetActiveProgressEntry() : nullptr;
    // Without a member or an active entry the rule is still asked, with 0 in place of the entry's
    // value, so a missing member does not by itself mean blocked or free.
    return GameRules::ResolveValueB(id, entry != nullptr ? entry->GetIntC() : 0, kRuleCurve) == 0;
}

void EquipEntryRules::BindList(RecyclingListView* listView, const std::vector<EquipEntry>& items,
                               std::function<void(const EquipEntry&, eng::GameObject*)> fill) {
    if (listView != nullptr)
        ListViewBinder::Bind<EquipEntry>(listView, items, std::move(fill));
}

// The action is taken by value so that it lives in the coroutine across the wait. Whatever it
// captures must still be valid a frame later.
eng::Routine EquipEntryRules::RunNextFrame(std::function<void()> action) {
    co_yield eng::WaitForEndOfFrame{};
    if (action)
        action();
}

eng::Routine EquipEntryRules::ScrollThenRun(RecyclingListView* listView, std::int32_t index,
                                            std::function<void()> action) {
    // The scroll comes before the wait, so the action runs only once the frame with the new scroll
    // position has ended. The list is not touched after the wait.
    if (listView != nullptr)
        listView->ScrollToIndex(index, 0);
    co_yield eng::WaitForEndOfFrame{};
    if (action)
        action();
}

void EquipEntryRules::ShowIfRowShown(const RecyclingListView* listView, eng::GameObject* marker,
                                     std::int32_t markerId) {
    if (marker == nullptr)
        return;
    // A missing list or a row the list does not currently hold counts as not shown, so the marker
    // is switched off instead of keeping its last state.
    eng::GameObject* row = listView != nullptr ? listView->GetRowById(markerId) : nullptr;
    marker->SetActive(row != nullptr && row->activeSelf());
}

}  // namespace game
