/*
 * Passes a reel row's place, height and symbol through to its view. View() throws when the view is
 * missing, so the methods that go through it need no check of their own.
 */
#include "game/menu/lists/SlotReelRow.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/SlotReelRowView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

SlotReelRowView& SlotReelRow::View() const {
    if (!view)
        throw eng::NullReferenceException("SlotReelRow: the row has no view");
    return *view;
}

void SlotReelRow::ResetView() {
    eng::Image* image = View().symbolImage.get();
    UiViewUtil::Hide(image);
    // Enabling comes last, so the image ends up shown.
    UiExtensions::SetComponentActive(image, true);
}

void SlotReelRow::SetSymbol(std::int32_t symbol) {
    // Stored before the range check: 7 is remembered while the image keeps its earlier sprite.
    symbol_ = symbol;
    if (symbol < 0 || symbol >= SlotReelRowView::kSymbolCount)
        return;
    SlotReelRowView& parts = View();
    if (eng::Image* image = parts.symbolImage.get())
        image->set_sprite(parts.symbolSprites[static_cast<std::size_t>(symbol)].get());
}

eng::Vector3 SlotReelRow::Position() const {
    return View().transform()->localPosition();
}

void SlotReelRow::SetPosition(const eng::Vector3& position) {
    View().transform()->set_localPosition(position);
}

float SlotReelRow::Height() const {
    // A view on a plain transform has no rectangle, so its height counts as 0.
    const auto* rect = dynamic_cast<const eng::RectTransform*>(View().transform());
    return rect != nullptr ? rect->rect().height : 0.0f;
}

}  // namespace game::lists
