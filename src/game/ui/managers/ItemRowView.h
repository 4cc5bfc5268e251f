#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class GameObject;
}

namespace game {
class IconLabelView;
}

// game::ItemRowView is the battle list window's row; this is the menus' item row.
namespace game::rows {

// One entry of an item list in the field menu: the name with its inline icon, a count with its caption, and
// a second layout for an amount of money (kind 5): the amount with its own caption and a marker, the count
// frame hidden. Two anchors tell a list's cursor where to stand (the normal look and the blinking marker).
// Every change goes through the null-safe setters, so a part the prefab lacks is skipped. Main thread only.
class ItemRowView : public eng::MonoBehaviour {
public:
    // The record kind shown in the money layout.
    static constexpr std::int32_t kMoneyKind = 5;

    ItemRowRecord record;
    eng::Ref<eng::GameObject> rowRoot;
    eng::Ref<IconLabelView> nameView;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> kindValueLabel;
    // Optional.
    eng::Ref<eng::Text> kindCaptionLabel;
    eng::Ref<eng::GameObject> countFrame;
    eng::Ref<eng::GameObject> kindMarker;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::GameObject> markerAnchor;

    // Everything hidden and empty in the normal colour (the name view cleared first).
    void Reset();
    // Unselected, Reset, then the row, the name, the count and its caption (the row caption) and the kind
    // labels shown again.
    void Clear();
    // Unselected; the record's number (less its reserved copies when asked) as the count, or for money as the
    // amount; the name without its icon tag and the tag's icon.
    void SetItem(const ItemRowRecord& shown, bool subtractReserved);
    // Nothing when unchanged and not forced; else the name, count and caption in the highlight or the normal
    // colour.
    void SetSelected(bool on, bool force);
    // The name view with the empty-entry name and no icon; count and caption hidden.
    void ShowEmpty();
    void ShowValues();
    void SetValuesVisible(bool on);
    // The money layout for a kind-5 record or a set flag: the amount shown in place of count and caption.
    void ApplyKind(const ItemRowRecord& shown);
    void SetKindFlag(bool flag);
    void ShowCaption();
    void ShowKindLabels();

    bool selected() const { return selected_; }

    std::string TypeName() const override { return "rows::ItemRowView"; }

private:
    void ShowKindLayout(bool kind);

    bool selected_ = false;
};

}  // namespace game::rows
