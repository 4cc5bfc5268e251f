#pragma once

#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowView.h"

namespace game::rows {

// Shows its row's item highlighted. Without a view it does nothing.
class ItemRowPresenter {
public:
    eng::Ref<ItemRowView> view;

    void Set(const ItemRowRecord& record, bool subtractReserved);
};

}  // namespace game::rows
