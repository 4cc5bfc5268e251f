#include "game/menu/grids/ScrollingBackdrop.h"

#include <cstddef>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/grids/BackdropStrip.h"

namespace game::grids {

void ScrollingBackdrop::Begin() {
    viewport_ = dynamic_cast<eng::RectTransform*>(transform());
    paused = true;
    if (BackdropStrip* laid = strip.get(); eng::Alive(laid))
        laid->LoadAndLayout();
}

void ScrollingBackdrop::Step() {
    if (paused) {
        step_ = 0.0f;
        return;
    }
    Advance();
    WrapPieces();
}

void ScrollingBackdrop::Advance() {
    BackdropStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    for (const eng::Ref<eng::RectTransform>& ref : laid->pieces) {
        eng::RectTransform* piece = ref.get();
        if (!eng::Alive(piece))
            continue;
        step_ = eng::Time::deltaTime() * speed;
        piece->set_localPosition({piece->localPosition().x + step_, 0.0f, 0.0f});
    }
}

void ScrollingBackdrop::WrapPieces() {
    BackdropStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    const float viewportWidth = eng::Alive(viewport_.get()) ? viewport_->rect().width : 0.0f;
    const std::size_t count = laid->pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
        eng::RectTransform* piece = laid->pieces[i].get();
        const std::size_t otherIndex = i == 0 ? 1 : 0;
        if (!eng::Alive(piece) || otherIndex >= count)
            continue;
        eng::RectTransform* other = laid->pieces[otherIndex].get();
        if (!eng::Alive(other))
            continue;
        const eng::Vector3 at = piece->localPosition();
        if (at.x >= 0.5f * piece->rect().width + 0.5f * viewportWidth)
            piece->set_localPosition({other->localPosition().x - other->rect().width, at.y, 0.0f});
    }
}

}  // namespace game::grids
