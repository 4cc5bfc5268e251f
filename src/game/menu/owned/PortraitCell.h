#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/TableId.h"
#include "game/menu/owned/PortraitCellParts.h"

namespace eng {
class Button;
class GameObject;
class Sprite;
}  // namespace eng

namespace game {
class MasterRecord;
}

namespace game::owned {

// One cell of the portrait grid: an entry record's portrait with its name under it. The name is text 0 of
// the linked record the entry's int 6 names; the portrait is the fixed-name sprite of the asset group the
// asset path table gives for (entry id, int 6). The grid's cursor follows the anchor; a click goes through
// the click target, which knows the cell's position.
class PortraitCell : public eng::MonoBehaviour {
public:
    // The asset name every portrait has inside its group.
    static constexpr const char* kPortraitName = "portrait";

    // Prefab settings; each may be missing.
    PortraitCellParts parts;
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::Button> clickTarget;
    std::int32_t position = 0;

    void ResetView() const { parts.Reset(); }
    // Shows the entry: its name from the linked table and its portrait.
    void SetData(const MasterRecord* entry, TableId linkedTable);
    void SetHighlighted(bool highlighted) const;
    void SetText(const std::string& text) const;
    void SetTexture(const eng::Sprite* sprite) const;

    // Whether an entry is shown, and its id (0 before SetData). The id is kept rather than the record, which
    // a reload of the tables would free.
    bool hasRecord() const { return hasRecord_; }
    std::int32_t recordId() const { return recordId_; }

    std::string TypeName() const override { return "owned::PortraitCell"; }

private:
    bool hasRecord_ = false;
    std::int32_t recordId_ = 0;
};

}  // namespace game::owned
