#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/party/NamedEntryListController.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Text;
}

namespace game {

class KindCell;
class KindListView;
class OwnedCharacter;

// The member option list: every option item in a grid of three columns (KindCells on the view's recycling
// list), each present when the party has it (the option source list), with the description and cost of the
// option under the cursor. A cell shows a present option's name and its usable mark (the hub's
// `CharacterRecordRule`), and its held mark when a member holds the option; a click on the cursor's cell
// decides, on another moves the cursor there with sound 2. Left and Right step one cell, Up and Down one
// line; a fresh press wraps (Up on the first line to the column's lowest active cell, Down on the last line
// to the column's top cell, Left and Right round the list), a held key stops at the edge; every step plays 2.
// Selecting a cell the view has not made yet scrolls it into being and places the cursor in the same call.
// The arrows show which way the list scrolls on. Decide and cancel run the owner's actions. The owner calls
// Tick every frame while the list has the focus. Main thread only.
class KindListScreen : public NamedEntryListController {
public:
    static constexpr std::int32_t kColumns = 3;
    static constexpr std::int32_t kMoveSe = 2;

    std::function<void()> decideAction;
    std::function<void()> cancelAction;
    std::function<void(std::int32_t)> onIndexChanged;

    // Prefab settings (each may be missing): the description label of a list without a view, and the view.
    eng::Ref<eng::Text> description;
    eng::Ref<KindListView> view;

    // The view's empty look and the cursor under its cursor parent; once.
    void Setup();

    // Shows the list for the member: one entry per id of `all`, present when `present` holds it.
    void Open(std::shared_ptr<OwnedCharacter> character, std::vector<std::shared_ptr<OwnedCharacter>> all,
              const std::vector<std::int32_t>& present, const std::vector<std::int32_t>& allIds);
    // The cursor to the index (an index past the list is ignored), the entry marked current, its
    // description shown, onIndexChanged told. Nothing on an empty list.
    void Select(std::int32_t index, std::int32_t side = 0);
    void Tick();
    // The cell of the entry at the index; null when the view has not placed it.
    KindCell* CellAt(std::int32_t index) const;
    // Up shown at the top of a list larger than its viewport, down at its end, both between; none otherwise.
    void UpdateScrollArrows();
    void SetArrowsVisible(bool on);
    // The deferred selection: its first step scrolls the view to the index (its line at the top) and runs the
    // placement; it ends at the end of the frame.
    eng::Routine DeferSelect(std::int32_t index, std::function<void()> placement);
    // The entry under the cursor; null on an empty list.
    const NamedEntry* Selected() const;
    // The number of members holding the option.
    std::int32_t CountHolders(std::int32_t id) const;

    std::int32_t index() const { return index_; }

    std::string TypeName() const override { return "KindListScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnRepeat();
    void BindCells();
    void SetupCell(const NamedEntry& entry, eng::GameObject* cellObject);
    void OnCellClicked(std::int32_t id);
    void PlaceCursorOn(std::int32_t index, std::int32_t side);
    void ShowCost(const NamedEntry& entry);
    eng::Text* DescriptionLabel() const;

    std::shared_ptr<OwnedCharacter> character_;
    RepeatTimer repeat_;
    std::int32_t index_ = 0;
};

}  // namespace game
