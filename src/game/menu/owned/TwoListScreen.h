#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/owned/ListQueryClosures.h"

namespace eng {
class GameObject;
}

namespace game {
class MenuCursor;
}

namespace game::owned {

class MenuHelpWindow;

// A screen of two lists, each with its cursor, over one description window. A row holds its position (its
// click index), its object and its entry: a pair of the entry's position and its value, a RecordColumnSet
// whose first field (id) the list queries test. The rows' clicks and the list queries are here; what deciding
// on an entry does, and an entry's description, are the derived screen's. Main thread only.
class TwoListScreen : public eng::MonoBehaviour {
public:
    struct Row {
        std::int32_t index = 0;
        eng::Ref<eng::GameObject> object;
        IdValuePair entry;
        bool highlighted = false;
    };

    // A click on the row at its first cursor decides; any other row takes the cursor (sound 2).
    void OnFirstRowClicked(const Row& row);
    // A click on the row at the second cursor empties the description and decides (sound 2); any other row
    // takes the cursor and the highlight (sound 2). Either way the description then shows the row's entry.
    void OnSecondRowClicked(const Row& row);

    // What deciding on the list's entry at its cursor does: the owner's action with the cursor's index.
    virtual void DecideFirst();
    virtual void DecideSecond();
    // The list's cursor onto its row at the cursor's index (nothing when no row is there).
    void RefreshFirst();
    void RefreshSecond();
    // Only the second list's row at the cursor is highlighted.
    void HighlightSecond();
    // The entry's description; none here.
    virtual std::string GetEntryText(const IdValuePair& entry) const;

    // The list queries: each element paired with its position; a pair's position; whether the value's first
    // field is 2, or the given id (false for a value that is no RecordColumnSet).
    static IdValuePair MakePositionPair(eng::Object* element, std::int32_t position);
    static std::int32_t PairPosition(const IdValuePair& pair);
    static bool IsKind2Pair(const IdValuePair& pair);
    static std::function<bool(const IdValuePair&)> HasId(std::int32_t id);
    static std::function<bool(const Row&)> RowHasId(std::int32_t id);

    eng::Ref<MenuCursor> firstCursor;
    eng::Ref<MenuCursor> secondCursor;
    eng::Ref<MenuHelpWindow> description;
    std::vector<Row> firstRows;
    std::vector<Row> secondRows;
    std::function<void(std::int32_t)> onDecideFirst;
    std::function<void(std::int32_t)> onDecideSecond;

    std::string TypeName() const override { return "owned::TwoListScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    static void PlaceCursor(MenuCursor* cursor, const std::vector<Row>& rows);
};

}  // namespace game::owned
