#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {
struct MemberResult;
}  // namespace game

namespace game::title {

class GainedEntryRow;
class GrowthTextRow;

// The row fills both battle result lists share. Each empties its list first (destroying the rows' objects),
// then appends the rows it makes through `create` (a row it cannot make is left out), member by member in
// party order. Main thread only.
class ResultRowFills {
public:
    using GainedRows = std::vector<eng::Ref<GainedEntryRow>>;
    using GrowthRows = std::vector<eng::Ref<GrowthTextRow>>;
    using GainedRowSource = std::function<GainedEntryRow*()>;
    using GrowthRowSource = std::function<GrowthTextRow*()>;

    ResultRowFills() = delete;

    // Per member: a row per gained entry (one whose shared entry a row already lists is skipped), then a row
    // per gained id (left blank for id 0).
    static void FillGainedEntries(const std::vector<MemberResult>& members, GainedRows& rows,
                                  const GainedRowSource& create);
    // Per member: a row per gained entry, a row per raised kind and, with `gradeRows`, a row when its grade
    // rose.
    static void FillGrowth(const std::vector<MemberResult>& members, GrowthRows& rows,
                           const GrowthRowSource& create, bool gradeRows);
    // With `shown`, a row per member whose grade rose; else the list stays empty.
    static void FillGradeRows(const std::vector<MemberResult>& members, GrowthRows& rows,
                              const GrowthRowSource& create, bool shown);

    template <class Row>
    static void DestroyAll(std::vector<eng::Ref<Row>>& rows) {
        for (const eng::Ref<Row>& row : rows)
            if (row)
                eng::Object::Destroy(row->gameObject());
        rows.clear();
    }
};

}  // namespace game::title
