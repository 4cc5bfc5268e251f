#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class LabeledButton;
class MenuCursor;
class OwnedCharacter;
}  // namespace game

namespace game::items {

class ItemListRow;

// The middle page of the equipment screen: for the member and slot, the slot's empty entry first and then
// every owned piece with a free copy that fits the slot, as rows (part key kRowKey); the current entry
// carries the selected look; a click or the decide button decides an entry with the equip rules' sounds and
// reports it to the owner (confirmed when it was already current). Entries name their item by its id.
// Main thread only.
class EquipmentCandidateList : public eng::MonoBehaviour {
public:
    using DecidedAction = std::function<void(const ItemRowRecord* entry, bool confirmed)>;

    static constexpr const char* kRowKey = "ItemListRow";
    static constexpr std::int32_t kDecideSe = 2;
    static constexpr std::int32_t kRefusedSe = 4;
    static constexpr std::int32_t kUnavailableState = 2;

    // Prefab settings.
    eng::Ref<eng::GameObject> rowContent;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> classNote;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<LabeledButton> decideButton;

    DecidedAction onDecided;

    void Init();
    // The entries of the member and slot bound to the rows, the first available one current.
    void Refresh(std::int32_t memberIndex, bool resetScroll, std::int32_t slot);
    // The current entry's row selected (at once).
    void SelectCurrent();
    // The entries of the slot: none without a character; the slot's empty entry first.
    std::vector<ItemRowRecord> BuildEntries(std::int32_t slot);
    void SetCurrentEntry(const ItemRowRecord& entry);
    // Decides the entry: the equipped item (sound 4, still reported), a member whose equipment may not
    // change (sound 4, not reported), a blocked hand pair (sound 4, nothing), else sound 2 and reported.
    void Decide(const ItemRowRecord& entry);
    void OnDecideClicked();
    bool IsBlockedPair(const ItemRowRecord& entry);
    // The selected look on the row at the index only (nothing outside the entries).
    void FocusRow(std::int32_t index);

    const std::vector<ItemRowRecord>& entries() const { return entries_; }
    const std::optional<ItemRowRecord>& currentEntry() const { return current_; }
    std::int32_t cursorIndex() const { return cursorIndex_; }
    ItemListRow* RowAt(std::int32_t index) const;
    bool decideEnabled() const { return decideEnabled_; }

    std::string TypeName() const override { return "items::EquipmentCandidateList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::shared_ptr<OwnedCharacter> Character();
    // The master id of the item in the character's slot; 0 when the slot holds none.
    std::int32_t EquippedId(const OwnedCharacter& character) const;
    bool Locked(const OwnedCharacter& character) const;
    void Bind(const std::vector<ItemRowRecord>& entries);
    void SetDecideEnabled(bool enabled);

    std::vector<ItemRowRecord> entries_;
    std::vector<eng::Ref<ItemListRow>> rows_;
    std::optional<ItemRowRecord> current_;
    eng::Ref<MenuCursor> cursor_;
    eng::Coroutine focusRoutine_;
    std::int32_t memberIndex_ = 0;
    std::int32_t slot_ = 1;
    std::int32_t cursorIndex_ = 0;
    bool decideEnabled_ = true;
};

}  // namespace game::items
