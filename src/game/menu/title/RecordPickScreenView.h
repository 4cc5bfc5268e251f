#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {
class RecyclingListView;
namespace owned {
class CommandRowView;
}
}  // namespace game

namespace game::title {

// The parts of the record pick screen.
class RecordPickScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> listPanel;
    eng::Ref<eng::GameObject> listCursorParent;
    // Records, the owner's first choice, items and the owner's second choice, in that order.
    std::vector<eng::Ref<owned::CommandRowView>> commandRows;
    eng::Ref<RecyclingListView> recordList;
    eng::Ref<RecyclingListView> itemList;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;

    // Both arrows hidden, every command row reset.
    void Initialize();

    std::string TypeName() const override { return "title::RecordPickScreenView"; }
};

}  // namespace game::title
