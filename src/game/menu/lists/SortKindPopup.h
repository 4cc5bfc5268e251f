#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IdPairRecord;
class MasterRecord;
class MenuCursor;

// One row of the sort popup: its sort kind (1 to 6), its label and the anchor the cursor sits on. A row of
// kind 6 is hidden in every language but 1.
class SortKindRow : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> anchor;
    std::int32_t kind = 0;
    // Its position among all rows (hidden ones included), set by the popup.
    std::int32_t index = 0;

    // Label emptied and in the normal colour; a kind-6 row hidden outside language 1.
    void Reset();
    void SetText(const std::string& text);
    void SetHighlighted(bool highlighted);

    std::string TypeName() const override { return "SortKindRow"; }
};

// The popup in which the player picks how a list is sorted: one row per kind, a caption and a description
// that follows the highlighted row, a cursor moved with key repeat (wrapping only on the first step of a
// press), decide and cancel reported to the owner. It keeps no state machine; it reads input only while its
// owner calls Tick. Its static operations sort a character's entry list of a command by a kind (through
// the character learning's sort), optionally after exchanging two entries. Main thread only.
class SortKindPopup : public eng::MonoBehaviour {
public:
    using EntryPtr = std::shared_ptr<IdPairRecord>;
    using EntryList = OwnedCharacter::PairList;
    using Table = OwnedCharacter::PairGroupTable;

    static constexpr std::int32_t kByHand = 2;
    static constexpr std::int32_t kLanguageOnlyKind = 6;
    static constexpr std::int32_t kLanguageOfKind6 = 1;

    // The chosen row's kind; cancel.
    std::function<void(std::int32_t)> onDecide;
    std::function<void()> onCancel;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> description;
    std::vector<eng::Ref<SortKindRow>> rows;

    // Rows reset and captioned, the cursor made on the first row, the caption set, the popup hidden, the
    // rows numbered.
    void Initialize();
    // The owner's per-frame call.
    void Tick();
    void SetVisible(bool visible);
    // The active row at the index among the active rows takes the highlight and the cursor; an index
    // outside them changes nothing.
    void SelectRow(std::int32_t index);
    void ResetCursor();
    // The row at the cursor index among all rows becomes the selected one; an index past the rows is
    // ignored.
    void RefreshSelection();
    // What the owner calls on opening the popup: the highlighted row's description again.
    virtual void Open();
    void SetDescription(std::int32_t kind);
    // A tap on the row: the highlighted row decides, another row takes the highlight; sound 2 either way.
    void OnRowTapped(const SortKindRow& row);

    std::int32_t CursorIndex() const;
    const SortKindRow* selected() const { return selected_.get(); }
    MenuCursor* cursor() const { return cursor_.get(); }

    // The caption and description places of a kind; 0 for a kind outside 1 to 6.
    static std::int32_t CaptionPlace(std::int32_t kind);
    static std::int32_t DescriptionPlace(std::int32_t kind);
    // The character's entries of the command ordered by the kind (the character learning's sort, which
    // stores them on the character); null when the character or the command is missing.
    static const Table* SortByKind(std::int32_t characterId, std::int32_t kind, const MasterRecord* command,
                                   const EntryList& list);
    // The same after every entry of a's id became b and every entry of b's id became a.
    // NullReferenceException when either entry or its record is missing.
    static const Table* SortWithExchange(std::int32_t characterId, std::int32_t kind,
                                         const MasterRecord* command, const EntryList& list,
                                         const EntryPtr& a, const EntryPtr& b);
    static EntryList Exchange(const EntryList& list, const EntryPtr& a, const EntryPtr& b);
    // The exchange with a place for a missing side: without a, b moves to position posA (its old place left
    // empty); without b, a moves to position posB; then the sort. A position outside the list, or neither
    // entry, leaves the list as it is.
    static const Table* SortWithPlacement(std::int32_t characterId, std::int32_t kind,
                                          const MasterRecord* command, const EntryList& list,
                                          const EntryPtr& a, const EntryPtr& b, std::int32_t posA,
                                          std::int32_t posB);
    static EntryList Place(const EntryList& list, const EntryPtr& a, const EntryPtr& b, std::int32_t posA,
                           std::int32_t posB);
    // Element i is overrides[i] where that exists and is set, else list[i]; the list's length.
    static EntryList MergeLists(const EntryList& list, const EntryList& overrides);

    std::string TypeName() const override { return "SortKindPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);
    virtual void OnSelect(std::int32_t kind) { SetDescription(kind); }

private:
    std::vector<SortKindRow*> ActiveRows() const;
    void Step();

    eng::Ref<MenuCursor> cursor_;
    eng::Ref<SortKindRow> selected_;
    RepeatTimer repeat_;
};

}  // namespace game
