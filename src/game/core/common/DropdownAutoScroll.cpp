/*
 * Works out, once at Start, the scroll position that brings the selected entry of a drop-down list
 * into view, and sets it on the list's scroll view. The children are found by path from the list
 * object and their heights compared; a list that fits returns before the item, the scroll view and
 * the drop-down are looked up, so those may be absent from it. RegisterCopier stands apart from
 * this and supplies the function that carries the settings over to a copied component.
 */
#include "game/core/common/DropdownAutoScroll.h"

#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {
eng::RectTransform& RequireRectChild(const eng::Transform& root, const std::string& path) {
    auto* child = dynamic_cast<eng::RectTransform*>(root.Find(path));
    if (child == nullptr)
        throw eng::NullReferenceException("DropdownAutoScroll: the list '" + root.gameObject()->name() +
                                          "' has no rect child '" + path + "'");
    return *child;
}
}  // namespace

void DropdownAutoScroll::Start() {
    const eng::Transform& self = *transform();
    const std::string contentFullPath = viewportPath + "/" + contentPath;
    const eng::RectTransform& viewport = RequireRectChild(self, viewportPath);
    const eng::RectTransform& content = RequireRectChild(self, contentFullPath);
    float viewportHeight = viewport.rect().height;
    // A viewport without a height at this point is replaced by the list object's own rect, and by
    // 0 when that object has no rect.
    if (viewportHeight <= 0.0f) {
        const auto* own = dynamic_cast<const eng::RectTransform*>(&self);
        viewportHeight = own != nullptr ? own->rect().height : 0.0f;
    }
    const float contentHeight = content.rect().height;
    // Past this return the content is strictly taller, which keeps the divisor below above zero.
    if (viewportHeight >= contentHeight)
        return;
    const eng::RectTransform& item = RequireRectChild(self, contentFullPath + "/" + itemPath);
    eng::ScrollRect* scroll = gameObject()->GetComponent<eng::ScrollRect>();
    const eng::Dropdown* dropdown = GetComponentInParent<eng::Dropdown>();
    if (scroll == nullptr || dropdown == nullptr)
        throw eng::NullReferenceException("DropdownAutoScroll: the list '" + gameObject()->name() +
                                          "' needs its scroll view and a drop-down above it");
    // With items 20 high, content 200, a viewport of 100 and entry 3 selected, the position is 1 -
    // 60 / 100 = 0.4, counted from 1 at the top to 0 at the bottom; entry 8 gives -0.6.
    const float itemHeight = item.rect().height;
    // In single precision and in this order, unclamped: an index near the end may leave the list past its
    // bottom, as the game's lists do.
    const float position = 1.0f - itemHeight * static_cast<float>(indexOffset + dropdown->value()) /
                                      (contentHeight - viewportHeight);
    scroll->set_verticalNormalizedPosition(position);
    scroll->scrollSensitivity = itemHeight;
}

void DropdownAutoScroll::RegisterCopier() {
    // The initializer of the static runs on the first call alone, so calling this again registers
    // nothing twice.
    static const bool registered = [] {
        eng::ComponentCopiers::Register<DropdownAutoScroll>(
            [](const DropdownAutoScroll& original, DropdownAutoScroll& copy) {
                copy.viewportPath = original.viewportPath;
                copy.contentPath = original.contentPath;
                copy.itemPath = original.itemPath;
                copy.indexOffset = original.indexOffset;
                copy.set_enabled(original.enabled());
            });
        return true;
    }();
    (void)registered;
}

}  // namespace game
