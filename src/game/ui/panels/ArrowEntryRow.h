#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ArrowEntryRowParts;
class DirectionArrowRow;
class IdPairRecord;
class OwnedItem;

// A list row with an entry's name over a row of direction arrows, the mark and highlight looks, and a
// button whose click reports the entry (or item) and the index.
class ArrowEntryRow : public eng::MonoBehaviour {
public:
    using Entry = std::shared_ptr<IdPairRecord>;
    using Item = std::shared_ptr<OwnedItem>;
    static constexpr const char* kMarkParameter = "Mark";
    static constexpr const char* kHighlightParameter = "Highlight";

    Entry entry;
    Item item;
    std::int32_t index = 0;
    eng::Ref<ArrowEntryRowParts> parts;
    eng::Ref<DirectionArrowRow> arrows;
    std::function<void(const Entry&)> onEntryClicked;
    std::function<void(const Item&)> onItemClicked;
    std::function<void(std::int32_t)> onIndexClicked;
    bool markFlag = false;
    bool highlightFlag = false;

    // The plain row's parts under the root, with the given number of arrows.
    static void Build(eng::GameObject* root, std::int32_t arrowCount);

    void BindEntry(std::function<void(const Entry&)> callback, std::int32_t rowIndex);
    void BindItem(std::function<void(const Item&)> callback, std::int32_t rowIndex);
    void SetEntryCallback(std::function<void(const Entry&)> callback, std::int32_t rowIndex);
    void SetItemCallback(std::function<void(const Item&)> callback, std::int32_t rowIndex);
    // The name cleared, every arrow shown, and the entry click as the button's one listener.
    void Refresh();
    void SetEntry(Entry value);
    void SetItem(Item value);
    // The row's arrows for the codes (see DirectionArrowRow::SetDirections); a row without arrows is
    // NullReferenceException.
    void SetDirections(const std::vector<std::int32_t>& codes);
    void SetColor(std::uint32_t packedColour);
    void SetVisible(bool show);
    void SetInteractable(bool value);
    void SetMark(bool value);
    void SetHighlight(bool value);
    void ApplyAnimatorFlags();
    eng::GameObject* FirstAnchor() const;
    eng::GameObject* SecondAnchor() const;
    eng::GameObject* ThirdAnchor() const;
    void ClickEntry();
    void ClickItem();

    std::string TypeName() const override { return "ArrowEntryRow"; }

private:
    void ListenOnce(std::function<void()> action);
};

}  // namespace game
