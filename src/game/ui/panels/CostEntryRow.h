#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class GaugeView;
class IconLabelView;
class IdPairRecord;
class OwnedCharacter;
class OwnedItem;

// The parts of a cost entry row, and the name it shows (a name already shown is not written again).
class CostEntryRowParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> firstAnchor;
    eng::Ref<eng::GameObject> secondAnchor;
    eng::Ref<eng::GameObject> thirdAnchor;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Component> extraPart;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> costNumber;
    eng::Ref<eng::Text> levelNumber;
    eng::Ref<eng::GameObject> badge;
    eng::Ref<eng::Text> countNumber;
    eng::Ref<eng::Text> countCaption;

    // Every part hidden and emptied (the cost caption in the caption colour), the captions written (key
    // places 21 and 590), and the shown name forgotten, so a rebound row shows its name again.
    void Clear();
    void ShowName();
    void HideName();
    // Writes the name (without markup) unless it is the one shown now.
    void SetName(const std::string& text);
    // The name, the cost number, the count number and the count caption; the cost caption keeps its colour.
    void SetColor(std::uint32_t packedColour);
    void SetCostText(const std::string& text);
    void ShowCost(bool shown);
    const std::string& shownName() const { return shownName_; }
    // How many times the name label was written.
    std::int32_t nameWrites() const { return nameWrites_; }

    std::string TypeName() const override { return "CostEntryRowParts"; }

private:
    std::string shownName_;
    std::int32_t nameWrites_ = 0;
};

// One line of the lists of a character's entries: a name, an optional cost, the count of an entry in
// progress, a level with its gauge, and a button whose click reports the entry (or item) and the index.
class CostEntryRow : public eng::MonoBehaviour {
public:
    using Entry = std::shared_ptr<IdPairRecord>;
    using Item = std::shared_ptr<OwnedItem>;
    static constexpr const char* kMarkParameter = "Mark";
    static constexpr const char* kHighlightParameter = "Highlight";

    Entry entry;
    Item item;
    std::int32_t index = 0;
    bool usable = true;
    eng::Ref<GaugeView> gauge;
    eng::Ref<CostEntryRowParts> parts;
    std::function<void(const Entry&)> onEntryClicked;
    std::function<void(const Item&)> onItemClicked;
    std::function<void(std::int32_t)> onIndexClicked;
    bool markFlag = false;
    bool highlightFlag = false;

    // The plain row's parts under the root (the row prefab).
    static void Build(eng::GameObject* root);

    void BindEntry(std::function<void(const Entry&)> callback, std::int32_t rowIndex);
    void BindItem(std::function<void(const Item&)> callback, std::int32_t rowIndex);
    void SetEntryCallback(std::function<void(const Entry&)> callback, std::int32_t rowIndex);
    void SetItemCallback(std::function<void(const Item&)> callback, std::int32_t rowIndex);
    void Refresh();
    // The entry's name, its cost for the owner as the variant shows it (unless hidden; the cost rule is not
    // asked then), and its count while above 0 and below the hook's limit.
    void SetEntry(Entry value, const OwnedCharacter* owner, bool hideCost);
    void SetItem(Item value);
    void SetEmptyName();
    void SetLevelGauge(const IdPairRecord* value);
    void SetColor(std::uint32_t packedColour);
    void ShowCost(bool show);
    void SetVisible(bool show);
    void SetVisible(bool show, bool withGauge);
    void SetInteractable(bool value);
    void SetMark(bool value);
    void SetHighlight(bool value);
    void ApplyAnimatorFlags();
    bool HasData() const { return entry != nullptr || item != nullptr; }
    eng::GameObject* FirstAnchor() const;
    eng::GameObject* SecondAnchor() const;
    eng::GameObject* ThirdAnchor() const;
    eng::GameObject* Badge() const;
    void ClickEntry();
    void ClickItem();

    std::string TypeName() const override { return "CostEntryRow"; }
};

}  // namespace game
