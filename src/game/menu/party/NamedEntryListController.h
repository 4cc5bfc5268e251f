#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/party/NamedEntry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class MenuCursor;
class OwnedCharacter;
class RecyclingListView;

// The base of the member option lists: a list of named entries, one cursor, and the cursor, scroll and
// caption operations the lists share. Main thread only.
class NamedEntryListController : public eng::MonoBehaviour {
public:
    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    std::vector<NamedEntry> entries;
    eng::Ref<MenuCursor> cursor;

    void SetCursorActive(bool on);
    // A hidden cursor under the parent; nothing without one.
    void CreateCursor(eng::GameObject* parent);
    // The entry at the cursor; null without one there.
    const NamedEntry* GetSelectedEntry() const;
    // One entry per id, in order: present when the owned ids hold it, its texts from the item table's
    // name and description keys (empty for an id without a record).
    static std::vector<NamedEntry> BuildNamedEntries(const std::vector<std::int32_t>& ownedIds,
                                                     const std::vector<std::int32_t>& ids);
    // A dimmed cursor follows the alternate anchor (and stays where it is without one), another the anchor.
    static void PlaceCursorOnAnchors(eng::GameObject* anchor, eng::GameObject* alternate, MenuCursor* target);
    // The entry's description when it has one and is present; empty otherwise.
    static void SetDescriptionText(std::int32_t index, const std::vector<NamedEntry>& list, eng::Text* text);
    // Side 0 is worked out from the row (nothing without one); 1 scrolls the index in at the start, 2 at the
    // end.
    static void ScrollToIndex(RecyclingListView* view, std::int32_t index, eng::GameObject* row,
                              std::int32_t side);
    // Only the entry at the index is current; it is answered (null past the end).
    static NamedEntry* MarkCurrent(std::int32_t index, std::vector<NamedEntry>& list);
    // The first of the characters holding the option (its option id is the id); null for id 0 or nobody.
    static std::shared_ptr<OwnedCharacter> FindHolder(const std::vector<std::shared_ptr<OwnedCharacter>>& all,
                                                      std::int32_t id);
    // The deferred selection of a row the view has not made yet: its first step scrolls the view to the
    // index (its line at the top) and runs the placement; it ends at the end of the frame.
    static eng::Routine ScrollThenPlace(RecyclingListView* view, std::int32_t index,
                                        std::function<void()> placement);

    std::string TypeName() const override { return "NamedEntryListController"; }
};

}  // namespace game
