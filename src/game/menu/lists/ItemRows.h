#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/lists/CommandRows.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class IconLabelView;
}

namespace game::lists {

// The labels of one row of the battle item window: the item's name, a fixed second label (place 46), the
// free count and a fixed mark after it (place 13), and two looks. Missing parts are skipped.
class BattleItemRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<IconLabelView> secondLabel;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::Text> secondCountText;
    eng::Ref<eng::GameObject> lookA;
    eng::Ref<eng::GameObject> lookB;

    // Everything hidden and emptied, the counts in the normal colour.
    void Clear();
    // Clear, then the root, the name and the two fixed texts shown.
    void Reset();
    void ShowSecondLabel();
    void ShowCounts();
    void SetName(const std::string& text);
    void SetNameColor(std::uint32_t packed);
    // The name and both counts.
    void SetColor(std::uint32_t packed);
    void SetCountsVisible(bool visible);
    void ShowLookA();
    void ShowLookB();
    void SetCountText(const std::string& text);
    void ShowRoot();
    void ShowNameLabel();

    std::string TypeName() const override { return "BattleItemRowView"; }
};

// One row of the battle item window: an owned item's name and free count (stock less the uses in hand,
// written as it is, so a negative count shows negative), normal or greyed.
class BattleItemRow : public eng::MonoBehaviour {
public:
    // The look value that selects the second look.
    static constexpr std::int32_t kSecondLook = 2;

    eng::Ref<BattleItemRowView> view;
    RowClickTarget clickTarget;

    void Set(const ItemRowRecord& shown, bool isEnabled);
    void Reset();
    void SetColor(std::uint32_t packed);
    // The second label in the highlight colour when on, the normal one when off.
    void SetHighlight(bool on);
    void SetCountsVisible(bool visible);

    eng::GameObject* anchor() const { return anchor_.get(); }
    bool enabled() const { return enabled_; }
    const std::optional<ItemRowRecord>& record() const { return record_; }

    std::string TypeName() const override { return "BattleItemRow"; }

private:
    eng::Ref<eng::GameObject> anchor_;
    bool enabled_ = false;
    std::optional<ItemRowRecord> record_;
};

// The parts of one shortcut row of the battle item window.
class IconLabelRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<IconLabelView> iconLabel;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Text> subLabel;
    eng::Ref<eng::Component> extra;

    // The icon label cleared, both labels reset (hidden, normal colour, empty), the label given the text of
    // place 13.
    void ResetEmpty();
    // ResetEmpty, then the sub-label shown.
    void ResetEmptyAndShowSub();

    std::string TypeName() const override { return "IconLabelRowView"; }
};

// One shortcut row of the battle item window: an entry's name, highlighted while selected.
class IconLabelRow : public eng::MonoBehaviour {
public:
    // The entry kind whose row hides the extra part.
    static constexpr std::int32_t kPlainKind = 2;

    eng::Ref<IconLabelRowView> view;
    RowClickTarget clickTarget;

    void SetData(const std::optional<ItemRowRecord>& entry);
    void SetSelected(bool on);
    void Clear();

    const std::optional<ItemRowRecord>& entry() const { return entry_; }
    bool selected() const { return selected_; }

    std::string TypeName() const override { return "IconLabelRow"; }

private:
    std::optional<ItemRowRecord> entry_;
    bool selected_ = false;
};

// A small caption: a text and three optional decorations.
class CaptionView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> ornamentA;
    eng::Ref<eng::GameObject> ornamentB;

    // Ornament B and the text together.
    void SetOrnamentVisible(bool visible);
    void SetFrameVisible(bool visible);
    void SetOrnamentAVisible(bool visible);
    void SetText(const std::string& value);
    // The root and the text off, then on again.
    void Restart();
    void Hide();
    void Show();
    void ShowText();

    std::string TypeName() const override { return "CaptionView"; }
};

}  // namespace game::lists
