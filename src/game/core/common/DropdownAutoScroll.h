#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// Scrolls an opened drop-down's list to its selected entry. It sits on the list object the drop-down shows
// (the one with the list's scroll view; the drop-down's list template carries it, so every opening starts
// it anew), and acts once when it starts: when the content is taller than the viewport, the scroll view's
// vertical position is set so that the selected item (shifted by indexOffset) sits at the top, unclamped,
// and its scroll sensitivity to one item's height.
class DropdownAutoScroll final : public eng::MonoBehaviour {
public:
    // The names of the list template's children: the viewport under the list object, the content under
    // the viewport, the item template under the content.
    std::string viewportPath = "Viewport";
    std::string contentPath = "Content";
    std::string itemPath = "Item";
    // Added to the selected index (a scene setting).
    int indexOffset = 0;

    void Start() override;

    std::string TypeName() const override { return "DropdownAutoScroll"; }

    // The component's copier, so that a copy of a list template takes its settings.
    static void RegisterCopier();
};

}  // namespace game
