/*
 * Enrols each fitter in the layout pass on attachment and writes the neighbouring text's preferred
 * width into the rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

void ContentSizeFitter::OnAttached() {
    LayoutPass::Current().Add(this);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    if (horizontalFit != FitMode::PreferredSize)
        return;
    Text* text = gameObject()->GetComponent<Text>();
    RectTransform* rect = text != nullptr ? text->rectTransform() : nullptr;
    if (rect == nullptr)
        return;
    Vector2 size = rect->sizeDelta();
    // Only x changes: (200, 30) with a preferred width of 85 becomes (85, 30).
    size.x = text->preferredWidth();
    rect->set_sizeDelta(size);
}

}  // namespace eng
