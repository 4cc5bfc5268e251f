#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::items {

class ItemListRow;

// The header of the item page's detail area: the chosen entry's row (shown, never clickable nor selected), a
// caption, the empty-card-page caption, and the parts the equipment detail pages with. It holds no rule.
// Main thread only.
class ItemHeaderPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<ItemListRow> row;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> pageParent;
    eng::Ref<eng::GameObject> arrows;
    eng::Ref<eng::Text> emptyPageCaption;
    eng::Ref<eng::GameObject> toggle;

    void Reset();
    void Show();
    void SetEntry(const ItemRowRecord& entry);
    // The entry's description; empty for none.
    void SetCaptionFromEntry(const ItemRowRecord* entry);
    void SetCaption(const std::string& text);
    void SetEmptyCaptionVisible(bool visible);
    void ShowDefaultCaption();

    std::string TypeName() const override { return "ItemHeaderPanel"; }
};

}  // namespace game::items
