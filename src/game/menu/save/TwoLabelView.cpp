/*
 * Colours two labels alike by passing each pointer with the same packed value to SharedUiBody.
 */
#include "game/menu/save/TwoLabelView.h"

#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"

namespace game {

void TwoLabelView::SetColor(std::uint32_t packed) {
    SharedUiBody::SetColorOfField(first.get(), packed);
    SharedUiBody::SetColorOfField(second.get(), packed);
}

}  // namespace game
