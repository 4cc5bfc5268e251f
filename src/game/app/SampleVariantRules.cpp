#include "game/app/SampleVariantRules.h"

namespace game {

std::vector<std::int32_t> SampleVariantRules::GetMenuEntryKinds() const {
    // Items, equipment, status, options, save, the member commands, close: the member commands come after
    // the save row, so the rows above keep their places.
    return {1, 3, 5, 7, 9, 2, 10};
}

std::vector<MenuCommandRule> SampleVariantRules::GetFieldMenuLayout() const {
    // The default column with the keepsakes' pick list (kind 6) last, so the commands above keep their
    // places; it is offered only while the party holds a keepsake.
    std::vector<MenuCommandRule> layout = VariantRules::GetFieldMenuLayout();
    layout.push_back({6, ""});
    return layout;
}

}  // namespace game
