#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/ui/managers/HeaderView.h"

namespace game {

// Fills a header by its type: types 1 to 3 each have their title, any other type an empty one; the caption
// is the same for all. Without a view it does nothing.
class HeaderPresenter {
public:
    eng::Ref<HeaderView> view;
    std::int32_t type = 0;

    void Init();
    void Refresh();
    void SetEnabled(bool on);
};

}  // namespace game
