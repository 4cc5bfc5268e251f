#pragma once

#include <cstdint>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

class RecyclingListView;

// The shape of a sample builder's recycling list: its lines and columns with their pitches, the rows the
// view keeps placed, the viewport's width (its height is the lines' pitch times their count) and what the
// list's root adds to that width (the view insets its viewport by half of it on each side).
struct RecyclingListShape {
    std::int32_t rows = 1;
    std::int32_t columns = 1;
    std::int32_t rowPitch = 0;
    std::int32_t columnPitch = 0;
    std::int32_t poolSize = 1;
    float width = 0.0f;
    float rootInset = 0.0f;
};

// A recycling list named NAME under PARENT: its root with the scroll rect, the viewport and its content,
// and the view over them in SHAPE. The caller adds the rows (under the view's content) and anything else.
RecyclingListView* BuildRecyclingList(eng::GameObject* parent, const std::string& name,
                                      const RecyclingListShape& shape);

}  // namespace game
