#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/system/assets/NamedPrefab.h"

namespace game {
struct MemberChange;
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
    static void FillGainedEntries(const std::vector<MemberChange>& members, GainedRows& rows,
                                  const GainedRowSource& create);
    // Per member: a row per gained entry, a row per raised kind and, with `gradeRows`, a row when its grade
    // rose.
    static void FillGrowth(const std::vector<MemberChange>& members, GrowthRows& rows,
                           const GrowthRowSource& create, bool gradeRows);
    // With `shown`, a row per member whose grade rose; else the list stays empty.
    static void FillGradeRows(const std::vector<MemberChange>& members, GrowthRows& rows,
                              const GrowthRowSource& create, bool shown);

    // A row from the owner's maker, or else a copy of the named prefab under the parent, cleared; null (with
    // an error line naming the owner and the prefab) when none comes.
    template <class Row>
    static Row* MakeRow(const std::function<Row*(eng::GameObject*)>& maker, eng::GameObject* parent,
                        const char* group, const char* key, const char* owner) {
        Row* row = maker ? maker(parent) : CopyNamedPrefabPart<Row>(group, key, parent);
        if (row == nullptr) {
            eng::Debug::LogError(std::string(owner) + ": no row from the prefab " + group + "/" + key);
            return nullptr;
        }
        row->Clear();
        return row;
    }

    template <class Row>
    static void DestroyAll(std::vector<eng::Ref<Row>>& rows) {
        for (const eng::Ref<Row>& row : rows)
            if (row)
                eng::Object::Destroy(row->gameObject());
        rows.clear();
    }
};

}  // namespace game::title
