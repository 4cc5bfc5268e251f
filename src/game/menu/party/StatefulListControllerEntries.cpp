/*
 * Works out which entries an option brings by following master data: a game constant names the
 * source table, its matching rows name catalogue records, and those name abilities. Each ability
 * then becomes the owner's own pair or a new one. Missing setup ends in an empty list, while a
 * single bad row is skipped and the rest are still read.
 */
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordDictionary.h"
#include "game/menu/party/StatefulListController.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {
// The source rows' columns: the row kind, the option, the value and the catalogue record.
constexpr int kRowKindColumn = 1;
constexpr int kOptionColumn = 2;
constexpr int kValueColumn = 3;
// The highest column read, so checking for it covers the other three as well.
constexpr int kCatalogueColumn = 5;
constexpr std::int32_t kTaughtRowKind = 2;
// The catalogue kind of an entry an option teaches.
constexpr std::int32_t kTaughtCatalogueKind = 4;
}  // namespace

// For option 12, a row with int 1 = 2, int 2 = 12, int 3 = 40 and int 5 = 900 leads to catalogue
// record 900. If that is of kind 4 and targets ability 55, the list gains the pair for ability 55
// with value 40.
std::vector<EntryWithValue> StatefulListController::BuildEntryList(const OwnedCharacter& owner,
                                                                   const NamedEntry& kind) {
    std::vector<EntryWithValue> list;
    if (!MasterData::HasInstance())
        return list;
    const std::int32_t tableNumber =
        GameConstants::Contains(kEntrySourceConstant) ? GameConstants::GetInt(kEntrySourceConstant) : 0;
    if (tableNumber == 0)
        return list;
    const MasterData& data = *MasterData::Instance();
    const MasterTable* table = data.GetTableById(static_cast<TableId>(tableNumber));
    if (table == nullptr || table->records == nullptr)
        return list;
    const RecordDictionaryBase& rows = *table->records;
    // The first row stands for the whole table and needs at least six int columns. An empty table
    // passes and gives an empty list.
    if (rows.size() > 0 && rows.RecordAt(0).IntColumnCount() <= kCatalogueColumn) {
        eng::Debug::LogError(fmt::format("The option entries' source table {} has no int column {}",
                                         tableNumber, kCatalogueColumn));
        return list;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MasterRecord& row = rows.RecordAt(i);
        if (row.GetInt(kRowKindColumn) != kTaughtRowKind || row.GetInt(kOptionColumn) != kind.id)
            continue;
        const ContentRecord* catalogue = data.Get<ContentRecord>(row.GetInt(kCatalogueColumn));
        if (catalogue == nullptr) {
            eng::Debug::LogError(
                fmt::format("The option entry row {} names catalogue record {}, which does not exist",
                            row.GetId(), row.GetInt(kCatalogueColumn)));
            continue;
        }
        // A record of another kind, or one whose ability is missing, is passed over without an
        // error line.
        if (catalogue->GetContentKind() != kTaughtCatalogueKind)
            continue;
        const AbilityRecord* ability = data.Get<AbilityRecord>(catalogue->GetTargetId());
        if (ability == nullptr)
            continue;
        std::shared_ptr<IdPairRecord> entry;
        // The owner's pair is shared, not copied, so its stored count comes with it. A new pair
        // starts at count 0 and is not added to the owner.
        for (const std::shared_ptr<IdPairRecord>& own : owner.Pairs())
            if (own != nullptr && own->GetFirst() != nullptr &&
                own->GetFirst()->GetId() == ability->GetId()) {
                entry = own;
                break;
            }
        if (entry == nullptr)
            entry = std::make_shared<IdPairRecord>(ability, catalogue, 0);
        list.push_back({std::move(entry), row.GetInt(kValueColumn)});
    }
    return list;
}

}  // namespace game
