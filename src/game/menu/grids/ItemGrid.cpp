/*
 * Fills a grid with copies of one prefab, a copy a frame, then numbers the active ones. The
 * prefab's name is resolved from the group and key, and the copies go under the set parent or,
 * without one, under the grid's own object.
 */
#include "game/menu/grids/ItemGrid.h"

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/menu/grids/ItemGridItem.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"

namespace game {

eng::Routine ItemGrid::CreateItemsRoutine(std::int32_t count) {
    for (std::int32_t made = 0; made < count; ++made) {
        // A prefab without the item component yields null and is skipped, so items can end up
        // shorter than count.
        if (ItemGridItem* item = CreateItem()) {
            item->Init();
            items.emplace_back(item);
        }
        co_yield nullptr;
    }
    RenumberActiveItems();
}

void ItemGrid::RenumberActiveItems() {
    std::int32_t next = 0;
    // Of three items with the second inactive, the first gets 0 and the third 1.
    for (const eng::Ref<ItemGridItem>& item : items)
        if (eng::Alive(item.get()) && item->gameObject()->activeInHierarchy())
            item->displayIndex = next++;
}

ItemGridItem* ItemGrid::CreateItem() {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(itemGroup, itemKey);
    const eng::GameObject* prefab = AssetLoader::HasInstance() && !name.empty()
                                        ? AssetLoader::Instance()->GetByName<eng::GameObject>(itemGroup, name)
                                        : nullptr;
    if (prefab == nullptr)
        throw eng::NullReferenceException("ItemGrid: the item prefab " + itemGroup + "/" + itemKey +
                                          " is not loaded");
    eng::GameObject* parent = eng::Alive(itemParent.get()) ? itemParent.get() : gameObject();
    return eng::PrefabCatalog::Instantiate(prefab, parent->transform())->GetComponent<ItemGridItem>();
}

}  // namespace game
