#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/ui/managers/ValueChangeView.h"

namespace game {

// Fills a value panel for one parameter type: the type's name as the title and the signed value. A type of
// 0 shows no value; without a view it does nothing.
class ValueChangePresenter {
public:
    eng::Ref<ValueChangeView> view;
    std::int32_t type = 0;

    void Init();
    void Refresh();
    void SetValue(std::int32_t value);
};

}  // namespace game
