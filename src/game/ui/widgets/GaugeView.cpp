/*
 * Builds a gauge by adding the component to an object and a fill image to a new child, then passes
 * later values to that image.
 */
#include "game/ui/widgets/GaugeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

GaugeView* GaugeView::AddTo(eng::GameObject* object) {
    GaugeView* gauge = object->AddComponent<GaugeView>();
    eng::GameObject* image = eng::GameObject::CreateUI("Fill");
    image->transform()->SetParent(object->transform(), false);
    gauge->fill = image->AddComponent<eng::Image>();
    return gauge;
}

void GaugeView::SetValue(float value) {
    if (fill)
        fill->set_fillAmount(value);
}

}  // namespace game
