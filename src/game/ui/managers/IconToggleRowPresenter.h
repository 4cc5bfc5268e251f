#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/IconKind.h"
#include "game/ui/managers/IconToggleRowView.h"

namespace game {

// Fills a row of kind icons: a title by the row's type (1 to 5; any other type none) and which icons show
// plain. Without a view it does nothing.
class IconToggleRowPresenter {
public:
    eng::Ref<IconToggleRowView> view;
    std::int32_t type = 0;

    static std::string GetTitle(std::int32_t type);
    void Refresh();
    void ShowAllPlain(bool plain);
    // The icons of that kind shown plain; the others as they are.
    void ShowPlainById(IconKind id);
};

}  // namespace game
