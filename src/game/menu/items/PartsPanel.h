#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::items {

class PartsPanelView;

// A small panel of parts (key guides, markers) in a fixed tree (PartsPanelView): callers hide the whole
// panel and then apply one of ten looks per group. Looks C, D, H, B and A set group A (a leaf alone, or the
// branch with none, its first or its second part); looks I, J, E, G and F set group B the same way. A look
// shows the root and its group and never touches the other group, so one group-A and one group-B look can
// share a panel. A part already shown is not shown again (its show animation does not restart). A panel
// without its view ignores every call. Main thread only.
class PartsPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<PartsPanelView> view;

    void HideAll();
    void ShowLookC();
    void ShowLookD();
    void ShowLookH();
    void ShowLookB();
    void ShowLookA();
    void ShowLookI();
    void ShowLookJ();
    void ShowLookE();
    void ShowLookG();
    void ShowLookF();

    std::string TypeName() const override { return "PartsPanel"; }
};

}  // namespace game::items
