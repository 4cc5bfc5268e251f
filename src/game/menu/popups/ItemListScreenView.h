#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {
class StorageMemberRow;
class ValueTab;
namespace items {
class PartsPanel;
}
}  // namespace game

namespace game::popups {

// The parts every pointer item list screen shares: its labels, the header panels of key guides, the party
// member rows and the tab buttons. Main thread only.
class ItemListScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::vector<eng::Ref<eng::Text>> labels;
    std::vector<eng::Ref<items::PartsPanel>> headerPanels;
    std::vector<eng::Ref<StorageMemberRow>> memberRows;
    std::vector<eng::Ref<ValueTab>> tabButtons;

    // Labels emptied in the normal colour, every part of the header panels hidden, the member rows cleared,
    // the tab buttons reset. Missing parts are skipped.
    void Reset();
    // The member rows that exist, in order.
    std::vector<StorageMemberRow*> MemberRows() const;

    std::string TypeName() const override { return "ItemListScreenView"; }
};

}  // namespace game::popups
