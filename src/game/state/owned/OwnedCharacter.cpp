/*
 * Creates, copies, saves and restores one character, whose collections sit behind shared pointers.
 * That gives two kinds of copy: the copy constructor makes new containers, while Clone shares the
 * existing ones, so a change through either object shows in both. ToJson writes each collection as
 * text into the save block and then the block itself. FromJson goes the other way: it reads the
 * block, builds the character around it and lets RestoreCollections fill the collections before
 * the character record, the equipment terms and finally the parameters, an order the clamping of
 * HP and MP depends on.
 */
#include "game/state/owned/OwnedCharacter.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/core/JsonPairLists.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/OwnedItemData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using TextList = JsonList<std::string>;
using IdJsonList = JsonList<std::int32_t>;
using TextDictionary = JsonDictionary<std::int32_t, std::string>;

// Gives the copy a pair of its own, so that changing one character's entry leaves the other's
// alone. Null stays null because the place in the list counts: MemberChange compares entries place
// by place.
std::shared_ptr<IdPairRecord> CopyPair(const std::shared_ptr<IdPairRecord>& pair) {
    return pair == nullptr ? nullptr : std::make_shared<IdPairRecord>(*pair);
}

// A pair rebuilt from its saved text; null for the empty text.
std::shared_ptr<IdPairRecord> PairFromText(const std::string& text) {
    const auto data = eng::Json::FromJson<IdPairRecordData>(text);
    return data ? IdPairRecord::FromData(*data) : nullptr;
}

}  // namespace

// Orders by id, with null counting as id 0. The address breaks ties, so two distinct records that
// both have id 5 remain different keys; std::less is used because a plain < on unrelated pointers
// has no guaranteed order.
bool OwnedCharacter::RecordOrder::operator()(const MasterRecord* a, const MasterRecord* b) const {
    const std::int32_t idA = a == nullptr ? 0 : a->GetId();
    const std::int32_t idB = b == nullptr ? 0 : b->GetId();
    if (idA != idB)
        return idA < idB;
    return std::less<const MasterRecord*>()(a, b);
}

OwnedCharacter::OwnedCharacter() : cursorMemory_(std::make_shared<CharacterCursorMemory>()) {
    CreateSlotTables();
    CreateFlags();
}

// Only takes over the block. Slot tables and flags are not created as in the default constructor,
// since RestoreCollections reads them from the block's texts.
OwnedCharacter::OwnedCharacter(CharacterSaveBlock block)
    : block_(std::make_shared<CharacterSaveBlock>(std::move(block))),
      cursorMemory_(std::make_shared<CharacterCursorMemory>()) {}

// The independent copy: containers, pairs, items and the save block are duplicated, while the
// master records they point to stay shared. The members absent from the list below, such as the
// cached values, linkedId_ and linkedKey_, start at their defaults instead of taking the other
// character's values.
OwnedCharacter::OwnedCharacter(const OwnedCharacter& other)
    : linkedRecords_(std::make_shared<RecordList>(*other.linkedRecords_)),
      rememberedActions_(other.rememberedActions_.SharingCopy()),
      idListA_(std::make_shared<IdList>(*other.idListA_)),
      idListB_(std::make_shared<IdList>(*other.idListB_)),
      flags_(std::make_shared<FlagTable>(*other.flags_)),
      values_(std::make_shared<ValueTable>(*other.values_)),
      secondHands_(std::make_shared<SecondHandTable>(*other.secondHands_)),
      usedItems_(std::make_shared<UsedItemTable>(*other.usedItems_)),
      idListC_(std::make_shared<IdList>(*other.idListC_)),
      idListD_(std::make_shared<IdList>(*other.idListD_)),
      marks_(std::make_shared<IdList>(*other.marks_)),
      characterRecord_(other.characterRecord_),
      block_(std::make_shared<CharacterSaveBlock>(*other.block_)),
      extraValue_(other.extraValue_),
      cursorMemory_(other.cursorMemory_->Clone()) {
    // The status is built with this character as its owner rather than sharing the other's, which
    // belongs to the character copied from.
    if (other.parameters_ != nullptr)
        parameters_ = std::make_shared<PartyMemberStatus>(*other.parameters_, this);
    for (const auto& pair : *other.pairList_)
        pairList_->push_back(CopyPair(pair));
    for (const auto& table : *other.slotTables_)
        slotTables_->push_back(table == nullptr ? nullptr : std::make_shared<PairSlotTable>(*table));
    for (const auto& [key, list] : *other.pairGroups_) {
        PairList copied;
        for (const auto& pair : list)
            copied.push_back(CopyPair(pair));
        pairGroups_->emplace(key, std::move(copied));
    }
    for (const auto& entry : *other.progressEntries_)
        progressEntries_->push_back(entry == nullptr ? nullptr : std::make_shared<ProgressEntry>(*entry));
    for (const auto& [slot, item] : *other.equipment_)
        equipment_->emplace(slot, std::make_shared<OwnedItem>(*item));
    // HP and MP are set only after the equipment has been copied, the same order
    // RestoreCollections keeps for the saved values.
    if (parameters_ != nullptr) {
        parameters_->SetCurrentHp(other.parameters_->GetCurrentHp());
        parameters_->SetCurrentMp(other.parameters_->GetCurrentMp());
    }
}

// Copies the pointers, not what they point to: lists, equipment, parameters and save block are
// then common to both characters. Plain members such as extraValue_ are copied and can drift apart
// afterwards.
OwnedCharacter::OwnedCharacter(const OwnedCharacter& other, SharingTag)
    : auxValue_(other.auxValue_),
      linkedRecords_(other.linkedRecords_),
      pairList_(other.pairList_),
      slotTables_(other.slotTables_),
      progressEntries_(other.progressEntries_),
      equipment_(other.equipment_),
      rememberedActions_(other.rememberedActions_.SharingCopy()),
      idListA_(other.idListA_),
      idListB_(other.idListB_),
      pairGroups_(other.pairGroups_),
      flags_(other.flags_),
      values_(other.values_),
      secondHands_(other.secondHands_),
      usedItems_(other.usedItems_),
      idListC_(other.idListC_),
      idListD_(other.idListD_),
      marks_(other.marks_),
      characterRecord_(other.characterRecord_),
      parameters_(other.parameters_),
      block_(other.block_),
      cachedDerivedValue_(other.cachedDerivedValue_),
      cachedCappedValue_(other.cachedCappedValue_),
      cachedGrowthRow_(other.cachedGrowthRow_),
      extraValue_(other.extraValue_),
      linkedId_(other.linkedId_),
      linkedKey_(other.linkedKey_),
      cursorMemory_(other.cursorMemory_) {}

// For a character that can be changed without touching this one, use the copy constructor instead.
std::unique_ptr<OwnedCharacter> OwnedCharacter::Clone() {
    return std::unique_ptr<OwnedCharacter>(new OwnedCharacter(*this, SharingTag{}));
}

OwnedCharacter::~OwnedCharacter() = default;

void OwnedCharacter::CreateSlotTables() {
    // Clearing first lets the method run again without doubling the tables; their order is that of
    // kSlotTableKinds.
    slotTables_->clear();
    for (std::int32_t kind : PairSlotTable::kSlotTableKinds) {
        auto table = std::make_shared<PairSlotTable>();
        table->SetKey(kind);
        slotTables_->push_back(std::move(table));
    }
}

void OwnedCharacter::CreateFlags() {
    flags_->clear();
    for (const FlagDefinition& definition : ConfigManager::GetFlagDefinitions()) {
        // emplace does not overwrite, so its false result reveals an id defined twice. The
        // exception leaves through the default constructor, so no character comes into being with
        // such rules.
        if (!flags_->emplace(definition.id, false).second)
            throw eng::ArgumentException(
                fmt::format("OwnedCharacter: the variant rules define the flag {} twice", definition.id));
    }
}

// Not const, because the texts are stored in block_ on the way. A sharing copy has the same block
// and sees them as well.
std::string OwnedCharacter::ToJson() {
    IdList linkedIds;
    for (const MasterRecord* record : *linkedRecords_) {
        // Records are saved by id alone, and a null one has no id to write, so the save stops here
        // rather than losing an entry.
        if (record == nullptr)
            throw eng::NullReferenceException(
                fmt::format("OwnedCharacter {}: its linked records hold a null record", block_->Id));
        linkedIds.push_back(record->GetId());
    }
    block_->LinkedRecordsJson = IdJsonList::ToText(std::move(linkedIds));

    std::vector<std::string> texts;
    // A null pair is written as an empty text to hold its place; PairFromText turns that text back
    // into null.
    for (const auto& pair : *pairList_)
        texts.push_back(pair == nullptr ? std::string() : pair->ToJson());
    block_->PairListJson = TextList::ToText(std::move(texts));
    // The vector has just been moved from and its content is unspecified; clear makes it usable
    // again.
    texts.clear();
    // Null tables and null progress entries also become empty texts, but reading leaves those out.
    // A list of A, null, B comes back as A, B, so places can shift here, unlike with the pairs.
    for (const auto& table : *slotTables_)
        texts.push_back(table == nullptr ? std::string() : table->ToJson());
    block_->SlotTablesJson = TextList::ToText(std::move(texts));
    texts.clear();
    for (const auto& entry : *progressEntries_)
        texts.push_back(entry == nullptr ? std::string() : entry->ToJson());
    block_->ProgressEntriesJson = TextList::ToText(std::move(texts));

    block_->IdListAJson = IdJsonList::ToText(*idListA_);
    block_->IdListBJson = IdJsonList::ToText(*idListB_);
    block_->IdListCJson = IdJsonList::ToText(*idListC_);
    block_->IdListDJson = IdJsonList::ToText(*idListD_);

    // In slot order as first set, so that a restored character walks its slots as before.
    InsertionOrderedMap<std::int32_t, std::string> items;
    for (const auto& [slot, item] : *equipment_) {
        if (item == nullptr)
            throw eng::NullReferenceException(
                fmt::format("OwnedCharacter {}: equipment slot {} holds no item", block_->Id, slot));
        // A slot holds one copy. The item object is a snapshot of the party's entry when it was put on, so
        // its count is that entry's count at the time; written as it is, a save taken after the party gained
        // another copy would not read back the same.
        OwnedItemData worn = item->GetStored();
        // Only the local copy of the stored data is changed; the worn item object keeps its count.
        worn.Count = 1;
        items[slot] = eng::Json::ToJson(worn);
    }
    block_->EquipmentJson = JsonPairLists<std::int32_t, std::string>::ToText(items);

    std::map<std::int32_t, std::string> groups;
    // A record pointer means nothing in a later run, so each group is saved under its record's id,
    // which RestoreCollections looks up again.
    for (const auto& [record, list] : *pairGroups_) {
        if (record == nullptr)
            throw eng::NullReferenceException(
                fmt::format("OwnedCharacter {}: a pair group has no record", block_->Id));
        std::vector<std::string> pairTexts;
        for (const auto& pair : list)
            pairTexts.push_back(pair == nullptr ? std::string() : pair->ToJson());
        groups[record->GetId()] = TextList::ToText(std::move(pairTexts));
    }
    block_->PairGroupsJson = TextDictionary::ToText(groups);

    block_->ParametersJson = parameters_ == nullptr ? std::string() : parameters_->ToJson();
    block_->FlagsJson = JsonDictionary<std::int32_t, bool>::ToText(*flags_);
    block_->ExtraValue = extraValue_;
    return eng::Json::ToJson(*block_);
}

namespace {

// Reads one collection text; a text that does not read leaves a warning and the fallback.
template <class Read>
auto ReadOrWarn(const CharacterSaveBlock& block, const char* what, Read&& read) -> decltype(read()) {
    // Each collection is read under its own guard, so one broken text costs that collection and
    // not the whole character. The fallback is the empty value of whatever `read` returns: an
    // empty list, a null pointer or an empty optional.
    try {
        return read();
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("Saved character {}: the {} do not read ({}); left empty",
                                           block.Id, what, error.what()));
        return {};
    }
}

}  // namespace

void OwnedCharacter::RestoreCollections(const RecordFinder& findRecordRow, UnreadableEntry unreadable) {
    const CharacterSaveBlock& block = *block_;
    // An element that gives nothing: left out, with a line naming the character.
    const auto reportUnreadable = [&block, unreadable](const char* what, const std::string& problem) {
        const std::string line = fmt::format(
            "Saved character {}: one of its {} does not read ({}); it is left out", block.Id, what, problem);
        // The caller's choice affects only elements read through readElement; the other reading
        // problems in this method are always logged as warnings.
        if (unreadable == UnreadableEntry::Error)
            eng::Debug::LogError(line);
        else
            eng::Debug::LogWarning(line);
    };
    // One element's text: its value, or nothing after the report.
    const auto readElement = [&reportUnreadable](const char* what, auto read) -> decltype(read()) {
        // Differs from ReadOrWarn in that a text which reads but gives no value is reported too,
        // since the callers below drop such an element from its list.
        try {
            auto value = read();
            if (!value)
                reportUnreadable(what, "the text gives no entry");
            return value;
        } catch (const std::exception& error) {
            reportUnreadable(what, error.what());
            return {};
        }
    };
    const auto findRow = [&findRecordRow](std::int32_t id) -> const MasterRecord* {
        // An empty finder is allowed: every linked record and pair group then counts as missing
        // and is left out with a warning.
        return findRecordRow ? findRecordRow(id) : nullptr;
    };
    const auto warnMissing = [&block](const char* what, std::int32_t id) {
        eng::Debug::LogWarning(fmt::format("Saved character {}: no record has the {} id {}; it is left out",
                                           block.Id, what, id));
    };

    linkedRecords_->clear();
    for (std::int32_t id :
         ReadOrWarn(block, "linked records", [&] { return IdJsonList::FromText(block.LinkedRecordsJson); })) {
        if (const MasterRecord* record = findRow(id))
            linkedRecords_->push_back(record);
        else
            warnMissing("linked record", id);
    }

    pairList_->clear();
    // Two guards are nested here: the outer one covers the list, the inner one each pair. A pair
    // that fails becomes null and keeps its place, so the later pairs do not move up.
    for (const std::string& text :
         ReadOrWarn(block, "pairs", [&] { return TextList::FromText(block.PairListJson); }))
        pairList_->push_back(ReadOrWarn(block, "pairs", [&] { return PairFromText(text); }));

    slotTables_->clear();
    for (const std::string& text :
         ReadOrWarn(block, "slot tables", [&] { return TextList::FromText(block.SlotTablesJson); })) {
        // The return type is spelled out because the lambda returns both nullptr and a shared
        // pointer, from which no single type could be deduced.
        auto table = readElement("slot tables", [&]() -> std::shared_ptr<PairSlotTable> {
            auto data = eng::Json::FromJson<PairSlotTableData>(text);
            if (!data)
                return nullptr;
            auto loaded = std::make_shared<PairSlotTable>();
            loaded->Load(std::move(*data));
            return loaded;
        });
        if (table != nullptr)
            slotTables_->push_back(std::move(table));
    }

    progressEntries_->clear();
    for (const std::string& text : ReadOrWarn(
             block, "progress entries", [&] { return TextList::FromText(block.ProgressEntriesJson); })) {
        const auto data =
            readElement("progress entries", [&] { return eng::Json::FromJson<ProgressEntryData>(text); });
        if (data)
            progressEntries_->push_back(
                std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>(*data)));
    }

    equipment_->clear();
    for (const auto& [slot, text] : ReadOrWarn(block, "equipment", [&] {
             return JsonPairLists<std::int32_t, std::string>::FromText(block.EquipmentJson);
         })) {
        // clang 14 cannot capture a structured binding in a lambda; a reference to it can be.
        const std::string& itemText = text;
        // A slot can drop out in two ways: its text gives no data, or the data reads but
        // FromStored finds no item for it. The second is reported with the item's id, the first
        // only if reading threw.
        const auto stored =
            ReadOrWarn(block, "equipment", [&] { return eng::Json::FromJson<OwnedItemData>(itemText); });
        if (!stored)
            continue;
        if (auto item = OwnedItem::FromStored(*stored))
            (*equipment_)[slot] = std::move(item);
        else
            warnMissing("equipped item", stored->ItemId);
    }

    *idListA_ = ReadOrWarn(block, "id list A", [&] { return IdJsonList::FromText(block.IdListAJson); });
    *idListB_ = ReadOrWarn(block, "id list B", [&] { return IdJsonList::FromText(block.IdListBJson); });
    *idListC_ = ReadOrWarn(block, "id list C", [&] { return IdJsonList::FromText(block.IdListCJson); });
    *idListD_ = ReadOrWarn(block, "id list D", [&] { return IdJsonList::FromText(block.IdListDJson); });

    pairGroups_->clear();
    for (const auto& [id, text] :
         ReadOrWarn(block, "pair groups", [&] { return TextDictionary::FromText(block.PairGroupsJson); })) {
        const MasterRecord* record = findRow(id);
        // Without its record a group has no key, so the whole group is skipped before its pairs
        // are read.
        if (record == nullptr) {
            warnMissing("pair group", id);
            continue;
        }
        PairList list;
        const std::string& listText = text;
        for (const std::string& pairText :
             ReadOrWarn(block, "pair groups", [&] { return TextList::FromText(listText); }))
            list.push_back(ReadOrWarn(block, "pair groups", [&] { return PairFromText(pairText); }));
        pairGroups_->emplace(record, std::move(list));
    }

    *flags_ = ReadOrWarn(block, "flags",
                         [&] { return JsonDictionary<std::int32_t, bool>::FromText(block.FlagsJson); });
    extraValue_ = block.ExtraValue;

    const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(block.CharacterId);
    // The collections, flags and extra value are already in place, so the character is still
    // returned; what is skipped is the record, the refresh and the saved parameters.
    if (record == nullptr) {
        warnMissing("character record", block.CharacterId);
        return;
    }
    SetCharacterRecord(record, false);
    // The equipment terms first, so that the saved HP and MP are clamped to the equipped maxima.
    Refresh();
    // Must stay last: the saved values are applied to the status that the record and the refresh
    // have prepared.
    parameters_->FromJson(block_->ParametersJson);
}

std::unique_ptr<OwnedCharacter> OwnedCharacter::FromJson(std::string_view text,
                                                         const RecordFinder& findRecordRow,
                                                         UnreadableEntry unreadable) {
    std::optional<CharacterSaveBlock> block;
    // Stands for the case where reading gives no block but throws nothing; an exception replaces
    // it with its own message.
    std::string problem = "the text is empty";
    try {
        block = eng::Json::FromJson<CharacterSaveBlock>(text);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!block) {
        eng::Debug::LogWarning(fmt::format("A saved character does not read ({}); it is left out", problem));
        return nullptr;
    }
    auto character = std::make_unique<OwnedCharacter>(std::move(*block));
    // From here on failures inside the block no longer give null: the caller gets a character,
    // possibly with some collections empty or shortened.
    character->RestoreCollections(findRecordRow, unreadable);
    return character;
}

}  // namespace game
