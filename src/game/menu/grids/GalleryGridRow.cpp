/*
 * Fills and colours the two labels of one grid cell, either of which may be absent. Text and
 * colour are set separately, so a reused row keeps its old colour until SetHighlight is called.
 */
#include "game/menu/grids/GalleryGridRow.h"

#include <fmt/format.h>

#include "engine/math/Color.h"

namespace game {

namespace {
const eng::Color kNormal{240.0f / 255.0f, 240.0f / 255.0f, 240.0f / 255.0f, 1.0f};
const eng::Color kCurrent{1.0f, 216.0f / 255.0f, 0.0f, 1.0f};
}  // namespace

// Pads to at least two digits: 7 gives "07" and 123 stays "123".
std::string GalleryGridRow::FormatNumber(std::int32_t id) {
    return fmt::format("{:02}", id);
}

void GalleryGridRow::SetItem(const GalleryItem& item) {
    item_ = item;
    if (numberLabel)
        numberLabel->set_text(FormatNumber(item.id));
    if (nameLabel)
        nameLabel->set_text(item.name);
}

void GalleryGridRow::SetHighlight(bool highlight) {
    for (eng::Text* label : {numberLabel.get(), nameLabel.get()})
        if (label != nullptr)
            label->set_color(highlight ? kCurrent : kNormal);
}

// Empties only the labels; item() still returns the last item set.
void GalleryGridRow::Clear() {
    for (eng::Text* label : {numberLabel.get(), nameLabel.get()})
        if (label != nullptr)
            label->set_text({});
}

}  // namespace game
