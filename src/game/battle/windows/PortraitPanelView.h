#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The parts of the portrait panel: three groups shown one at a time (the name plate, the portrait and the
// banner), their rectangles, the name label, the portrait picture and its layout size, the two graphics the
// plate's fade tints, and the canvas groups the plate and the portrait fade through.
class PortraitPanelView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> plateGroup;
    eng::Ref<eng::GameObject> portraitGroup;
    eng::Ref<eng::GameObject> bannerGroup;
    eng::Ref<eng::RectTransform> plateRect;
    eng::Ref<eng::RectTransform> portraitRect;
    eng::Ref<eng::RectTransform> bannerRect;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::RawImage> portraitImage;
    // The area the banner slides out of.
    eng::Ref<eng::RectTransform> referenceRect;
    eng::Ref<eng::LayoutElement> portraitLayout;
    eng::Ref<eng::Graphic> tintedFirst;
    eng::Ref<eng::Graphic> tintedSecond;
    eng::Ref<eng::CanvasGroup> plateCanvasGroup;
    eng::Ref<eng::CanvasGroup> portraitCanvasGroup;

    // Hides the three groups and gives the name label the normal text colour.
    void Reset();
    // Reset, then the name label shown.
    void ResetAndShowLabel();
    // Shows the one group (any of the three, or none for null) and hides the other two.
    void ShowOnly(const eng::GameObject* group);
};

}  // namespace game
