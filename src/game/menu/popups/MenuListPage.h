#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

// A menu page over a recycling list, which brings a row into view before it acts on it. Main thread only.
class MenuListPage : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<RecyclingListView> list;

    // When the list shows a row for the item ROW_ID the action runs in the same frame; otherwise the list is
    // scrolled to put the item at its top and the action runs one frame later.
    eng::Routine ScrollToRowRoutine(std::int32_t rowId, std::function<void()> done);

    std::string TypeName() const override { return "MenuListPage"; }
};

}  // namespace game
