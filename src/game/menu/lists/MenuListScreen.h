#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// A list screen's selection over its rows: the selected index and the highlight that stands on the
// selected row. Reset leaves no row selected and hides the highlight; SetSelectedIndex stores the index and
// moves the highlight onto that row (hidden when the index names no row). Main thread only.
class MenuListScreen : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kNone = -1;

    // Scene settings: the rows in order and the highlight.
    std::vector<eng::Ref<eng::GameObject>> rows;
    eng::Ref<eng::GameObject> highlight;

    void Reset();
    void SetSelectedIndex(std::int32_t index);
    std::int32_t GetSelectedIndex() const { return selected_; }

    std::string TypeName() const override { return "MenuListScreen"; }

private:
    std::int32_t selected_ = kNone;
};

}  // namespace game
