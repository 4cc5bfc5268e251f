#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class DirectionArrowRow;

// A bare arrow row for the screens that show the arrows without an entry row; without a row it does
// nothing.
class ArrowRowHolder : public eng::MonoBehaviour {
public:
    eng::Ref<DirectionArrowRow> arrows;

    void ShowAll();
    void SetDirections(const std::vector<std::int32_t>& codes);
    void ShowRange(std::int32_t start, std::int32_t count);

    std::string TypeName() const override { return "ArrowRowHolder"; }
};

}  // namespace game
