#pragma once

#include <cstdint>
#include <string>

#include "game/menu/owned/FieldKeyGuide.h"

namespace game::owned {

// The field screen's map guide: its default entry is the map text on the page-up action, and showing it
// leaves the guide's visibility to the map view. Main thread only.
class FieldMapKeyGuide : public FieldKeyGuide {
public:
    static constexpr std::int32_t kMapPlace = 232;

    void ShowDefault() override;

    std::string TypeName() const override { return "owned::FieldMapKeyGuide"; }
};

}  // namespace game::owned
