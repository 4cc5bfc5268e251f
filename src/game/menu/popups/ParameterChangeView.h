#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "game/menu/title/StatChangeRow.h"

namespace game {

// The labels of one before-and-after parameter line in the pointer menus: the same parts and looks as the
// result window's row view (name, caption, before and after values, the arrow, a placeholder and a marker),
// with a setter for each part. Main thread only.
class ParameterChangeView : public title::StatChangeRowView {
public:
    void SetNameText(const std::string& text);
    void SetBeforeText(const std::string& text);
    void SetAfterText(const std::string& text);
    // Packed colours (red in the lowest byte).
    void SetNameColor(std::uint32_t packed);
    void SetBeforeColor(std::uint32_t packed);
    void SetAfterColor(std::uint32_t packed);
    void SetArrowColor(std::uint32_t packed);
    void SetArrowRotation(const eng::Quaternion& rotation);
    void SetArrowVisible(bool visible);
    // The before and the after value together.
    void SetValuesVisible(bool visible);
    void SetAfterVisible(bool visible);
    void SetNameVisible(bool visible);
    void SetCaptionVisible(bool visible);
    void SetPlaceholderVisible(bool visible);
    void SetMarkerVisible(bool visible);

    std::string TypeName() const override { return "ParameterChangeView"; }
};

}  // namespace game
