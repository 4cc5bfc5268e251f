/*
 * Builds one enemy list entry from records looked up beforehand and settles its graphic once, in
 * the constructor. The first entry record decides both the graphic and which enemy the entry
 * matches, through the shared Names test; later entry records are only stored.
 */
#include "game/data/master/EnemyListEntry.h"

#include <fmt/format.h>

#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyRecord.h"

namespace game {

// The graphic is resolved from the members because the parameters have been moved from by then.
// This relies on graphicId_ being declared after both lists, as members initialise in declaration
// order. The count of an entry that is not known is stored as 0, whatever was passed.
EnemyListEntry::EnemyListEntry(std::int32_t number, std::string name, bool known, bool conditionMet,
                               std::int32_t count, EntryRecords entryRecords, Enemies enemies)
    : number_(number),
      name_(std::move(name)),
      known_(known),
      conditionMet_(conditionMet),
      count_(known ? count : 0),
      entryRecords_(std::move(entryRecords)),
      enemies_(std::move(enemies)),
      graphicId_(ResolveGraphicId(entryRecords_, enemies_)) {}

bool EnemyListEntry::Names(const EnemyListEntryRecord* entry, const EnemyRecord& enemy) {
    return entry != nullptr && enemy.GetId() == entry->GetEnemyId();
}

std::int32_t EnemyListEntry::ResolveGraphicId(const EntryRecords& entryRecords, const Enemies& enemies) {
    const EnemyListEntryRecord* first = entryRecords.empty() ? nullptr : entryRecords.front();
    if (first == nullptr)
        return 0;
    if (first->GetGraphicOverride() != 0)
        return first->GetGraphicOverride();
    for (const EnemyRecord* enemy : enemies)
        if (enemy != nullptr && Names(first, *enemy))
            return enemy->GetGraphicId();
    return 0;
}

std::string EnemyListEntry::GetNumberText() const {
    return fmt::format("{}{:03}", kNumberPrefix, number_);
}

bool EnemyListEntry::MatchesEnemy(const EnemyRecord& enemy) const {
    return Names(entryRecords_.empty() ? nullptr : entryRecords_.front(), enemy);
}

}  // namespace game
