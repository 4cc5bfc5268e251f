/*
 * Rebuilds the result rows from the members' changes. Each fill destroys the old rows, then asks
 * the given source for one row per line, fills it and stores it in the caller's vector. A null
 * from the source drops that line and the fill goes on.
 */
#include "game/menu/title/ResultRowFills.h"

#include <memory>

#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/title/ResultListRows.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game::title {

void ResultRowFills::FillGainedEntries(const std::vector<MemberChange>& members, GainedRows& rows,
                                       const GainedRowSource& create) {
    DestroyAll(rows);
    for (const MemberChange& member : members) {
        const OwnedCharacter* character = member.after.get();
        if (character == nullptr)
            continue;
        for (const std::shared_ptr<IdPairRecord>& entry : member.newPairs) {
            if (entry == nullptr)
                continue;
            // Worked out as GainedEntryRow::Set does it, 0 without a second record, so the
            // comparison below matches like with like.
            const std::int32_t id = entry->GetSecond() != nullptr ? entry->GetSecond()->GetId() : 0;
            bool listed = false;
            // Rows of earlier members are searched too. If two members gain shared entry 31, only
            // the first gets a row; if it is not shared, both do.
            for (const eng::Ref<GainedEntryRow>& row : rows)
                listed = listed || (row && row->shared && row->id == id);
            if (listed)
                continue;
            if (GainedEntryRow* row = create()) {
                row->Set(*character, *entry);
                rows.emplace_back(row);
            }
        }
        for (std::int32_t id : member.newIds) {
            GainedEntryRow* row = create();
            if (row == nullptr)
                continue;
            // The row is stored even when the id is 0 or SetById declines it, so such an id still
            // takes up a line.
            if (id != 0)
                row->SetById(*character, id);
            rows.emplace_back(row);
        }
    }
}

void ResultRowFills::FillGrowth(const std::vector<MemberChange>& members, GrowthRows& rows,
                                const GrowthRowSource& create, bool gradeRows) {
    DestroyAll(rows);
    const auto add = [&](auto&& fill) {
        // The row is stored only after it is filled, and the fill runs at once, while the
        // references it captured are still valid.
        if (GrowthTextRow* row = create()) {
            fill(*row);
            rows.emplace_back(row);
        }
    };
    for (const MemberChange& member : members) {
        const OwnedCharacter* before = member.before.get();
        // Without a before state the member gets no lines at all, not even a grade line.
        if (before == nullptr)
            continue;
        for (const std::shared_ptr<IdPairRecord>& entry : member.newPairs)
            if (entry != nullptr)
                add([&](GrowthTextRow& row) { row.SetGainedEntry(*before, *entry); });
        for (std::int32_t kind : member.raisedKinds)
            add([&](GrowthTextRow& row) { row.SetRaisedKind(*before, kind); });
        // The grade is worked out from the after state, so that must exist; the other lines take
        // only the name, from the before state.
        if (gradeRows && member.levelValueRaised && member.after != nullptr)
            add([&](GrowthTextRow& row) { row.SetGradeRaised(*member.after); });
    }
}

void ResultRowFills::FillGradeRows(const std::vector<MemberChange>& members, GrowthRows& rows,
                                   const GrowthRowSource& create, bool shown) {
    // Done before the test of shown, so a call with false still removes the earlier lines.
    DestroyAll(rows);
    if (!shown)
        return;
    for (const MemberChange& member : members) {
        if (!member.levelValueRaised || member.after == nullptr)
            continue;
        if (GrowthTextRow* row = create()) {
            row->SetGradeRaised(*member.after);
            rows.emplace_back(row);
        }
    }
}

}  // namespace game::title
