/*
 * Sums the tallies in a first pass, then writes one line per id with its share of that sum. A
 * report of n ids takes n + 3 lines, so up to 253 ids fit whole in the log view, which keeps 256.
 */
#include "game/ui/debug/OccurrenceCounter.h"

#include <fmt/core.h>

#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/state/owned/GameRules.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/debug/LogListView.h"

namespace game {

std::string OccurrenceCounter::FormatLine(std::int32_t id, const std::string& name, std::int32_t count,
                                          float percent) {
    return fmt::format("{} : {} : {} ({}%)", id, name, count, percent);
}

void OccurrenceCounter::Report() {
    LogListView* view = logView.get();
    if (view == nullptr)
        return;
    // The command table's records with an id (a table that has not loaded names nothing).
    const RecordDictionary<CommandRecord>* records =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<CommandRecord>() : nullptr;
    std::int32_t total = 0;
    for (const auto& [id, count] : counts)
        total += count;
    view->AddLine(kTotalLabel + std::to_string(total));
    view->AddLine(kSeparator);
    for (const auto& [id, count] : counts) {
        std::string name;
        // An id of zero or below, or one without a record, still gets its line, with an empty
        // name.
        if (records != nullptr && id > 0 && records->Find(id) != nullptr)
            name = TextMarkup::StripTags(GameRules::GetNameText(id));
        // Runs only when there are counts, so an empty tally divides nothing. The casts keep the
        // fraction: 1 of 8 gives 12.5, where integer division would give 0.
        const float percent = static_cast<float>(count) / static_cast<float>(total) * 100.0f;
        view->AddLine(FormatLine(id, name, count, percent));
    }
    view->AddLine(kSeparator);
}

}  // namespace game
