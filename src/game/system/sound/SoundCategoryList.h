#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/system/sound/SoundCategory.h"

namespace game {

// The engine's categories in the engine's order.
class SoundCategoryList {
public:
    // Appends one category per record the engine lists (a second refresh appends a second set); while the
    // engine is not running, writes an error line and changes nothing.
    void Refresh();
    int GetCount() const { return static_cast<int>(categories.size()); }
    // Null for an index outside the list.
    SoundCategory* Get(int index) const;
    // The first category whose name equals `name` exactly, terminating zero character included; null when
    // none does.
    SoundCategory* FindByName(std::string_view name) const;

    std::vector<std::unique_ptr<SoundCategory>> categories;
};

}  // namespace game
