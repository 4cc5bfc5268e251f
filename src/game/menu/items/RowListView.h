#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Graphic;
}

namespace game::items {

// The marks of a row strip, placed in the prefab (one per possible entry).
class RowGroup : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Graphic>> rows;

    const std::vector<eng::Ref<eng::Graphic>>& GetRows() const { return rows; }
    void HideAll();
    void ShowAll();
    // Hides and shows every mark again, so that its enable-time behaviour runs.
    void Refresh();

    std::string TypeName() const override { return "RowGroup"; }
};

// A strip of marks of which the first n are shown and one is highlighted: the member indicator of the member
// pages. The highlighted mark is white, the other shown ones white at alpha 128. It creates no marks: what it
// can show is what the prefab placed. Main thread only.
class RowListView : public eng::MonoBehaviour {
public:
    static constexpr std::uint32_t kFullColour = 0xFFFFFFFFu;
    static constexpr std::uint32_t kDimColour = 0x80FFFFFFu;

    // Prefab settings.
    eng::Ref<RowGroup> group;

    // Every mark shown; the shown count back to 0 (the shown list stays as it was).
    void ResetRows();
    // Shows the first count marks; a count above the marks placed changes nothing.
    void ShowRows(std::int32_t count);
    // Full colour on the index, dim on the other shown marks; an index outside the shown marks does nothing.
    void HighlightRow(std::int32_t index);

    const std::vector<eng::Ref<eng::Graphic>>& shownRows() const { return shownRows_; }
    std::int32_t shownCount() const { return shownCount_; }

    std::string TypeName() const override { return "RowListView"; }

private:
    std::vector<eng::Ref<eng::Graphic>> shownRows_;
    std::int32_t shownCount_ = 0;
};

}  // namespace game::items
