/*
 * Looks up the layer's anchor points by index and sizes the layer to a reference rect.
 */
#include "game/ui/message/MessageWindowLayer.h"

#include "engine/core/GameObject.h"

namespace game {

eng::RectTransform* MessageWindowLayer::GetAnchor(int index) const {
    if (index < 0 || index >= kAnchorCount)
        return nullptr;
    return anchors[static_cast<std::size_t>(index)].get();
}

void MessageWindowLayer::SetLayoutReference(eng::RectTransform* reference) {
    layoutReference_ = reference;
    if (reference == nullptr)
        return;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(gameObject()->transform())) {
        // The size is copied once; if the reference is resized later, this must be called again.
        const eng::Rect size = reference->rect();
        rect->set_sizeDelta({size.width, size.height});
    }
}

}  // namespace game
