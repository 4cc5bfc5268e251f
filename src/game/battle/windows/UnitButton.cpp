/*
 * Builds a button with an image on one object, places it over a unit and reports its index on a
 * click.
 */
#include "game/battle/windows/UnitButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

UnitButton* UnitButton::Build(eng::GameObject* object) {
    object->AddComponent<eng::Image>();
    auto* unitButton = object->AddComponent<UnitButton>();
    unitButton->button = object->AddComponent<eng::Button>();
    return unitButton;
}

void UnitButton::SetPlacement(eng::Vector2 position, eng::Vector2 size) {
    transform()->set_localPosition({position.x, position.y, 0.0f});
    // On an object without a RectTransform only the position is set and the size is ignored.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(transform()))
        rect->set_sizeDelta(size);
}

void UnitButton::Bind(std::int32_t index, IndexCallback callback) {
    index_ = index;
    // Without a button the index is still stored for Index(), but the callback is dropped.
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = eng::Ref<UnitButton>(this), index, callback = std::move(callback)] {
        // The index passed on is the listener's own copy, taken when Bind ran.
        if (self && self->isActiveAndEnabled() && callback)
            callback(index);
    });
}

}  // namespace game
