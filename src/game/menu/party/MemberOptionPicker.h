#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/party/NamedEntryListController.h"

namespace eng {
class GameObject;
}

namespace game {

class MemberOptionPickerView;
class OptionListRow;
class OwnedCharacter;

// The pointer option picker: a scrolling list of option items for the member being edited, each row named
// only when the party owns the option, with its usable mark (the character list rules) and its held mark
// while a member holds it; the cursor row's description and its linked entry's cost. A click on the cursor
// row (or the decide button) reports the choice through decideCallback; a click on another row moves the
// cursor there with sound 2. The picker reads no input: the owner calls Select when its input moves the
// cursor. Main thread only.
class MemberOptionPicker : public NamedEntryListController {
public:
    static constexpr std::int32_t kMoveSe = 2;

    // Prefab settings.
    eng::Ref<MemberOptionPickerView> view;

    std::function<void()> decideCallback;
    std::function<void(std::int32_t)> onIndexChanged;

    // Once: the view's look, the cursor (made under the list when not set), the decide button wired.
    void Initialize();
    // Shows the picker for the member: one entry per option id, available when the owned ids hold it; the
    // description emptied and the cost hidden.
    void Open(std::shared_ptr<OwnedCharacter> character, std::vector<std::shared_ptr<OwnedCharacter>> all,
              const std::vector<std::int32_t>& optionIds, const std::vector<std::int32_t>& ownedIds);
    // The list view's fill of one row.
    void SetupRow(const NamedEntry& entry, eng::GameObject* rowObject);
    // The cursor to the index: anchored on its row (scrolled into being first when the view has not made it),
    // the entry marked current, its description and cost shown, onIndexChanged told. Nothing without entries
    // or for an index past them.
    void Select(std::int32_t index, std::int32_t side = 0);
    void OnRowClicked(std::int32_t optionId);
    void SetCostVisible(bool visible);
    // The option decided by the owner's decide callback: sound 2 and true for an option the party owns;
    // sound 4 and false for one it does not own, and for no option at all (an empty list).
    bool AcceptCurrentOption();
    // The row the view shows for the index; null when it has not made it.
    OptionListRow* RowAt(std::int32_t index) const;
    // The cursor follows the row's second anchor while dimmed and that anchor exists, else its first.
    static void AnchorCursor(eng::GameObject* first, eng::GameObject* second, MenuCursor* target);

    std::int32_t index() const;
    const OwnedCharacter* character() const { return character_.get(); }

    std::string TypeName() const override { return "MemberOptionPicker"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BindRows();
    void PlaceCursorOn(std::int32_t index, std::int32_t side);
    void ShowCost(const NamedEntry& entry);

    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
