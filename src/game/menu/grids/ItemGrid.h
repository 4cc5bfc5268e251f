#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class ItemGridItem;

// A grid of items made from one prefab under a parent, one item per frame so that a long grid does not
// stall a frame; the screen that owns it names the prefab (an interface asset group and key). Main thread
// only.
class ItemGrid : public eng::MonoBehaviour {
public:
    // Makes count items, one a frame (the routine waits a frame after each), appending each to items once
    // set up; the step after the last numbers the active items. Started with StartCoroutine. A prefab that
    // is not loaded ends the routine with NullReferenceException naming its group and key.
    eng::Routine CreateItemsRoutine(std::int32_t count);
    // The active items, in list order, numbered from 0; inactive ones keep their number.
    void RenumberActiveItems();

    // Scene settings.
    eng::Ref<eng::GameObject> itemParent;
    std::string itemGroup;
    std::string itemKey;

    std::vector<eng::Ref<ItemGridItem>> items;

    std::string TypeName() const override { return "ItemGrid"; }

private:
    ItemGridItem* CreateItem();
};

}  // namespace game
