/*
 * Moves the landscape strip frame by frame: Begin takes the viewport and lays out the pieces, then
 * Step either stands still or advances and wraps them. CurrentStep gives others the distance
 * moved.
 */
#include "game/menu/grids/ScrollingBackdrop.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/grids/BackdropStrip.h"
#include "game/menu/save/ScrollingTiles.h"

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
    // At speed 120, a frame of 0.02 s gives 2.4 units.
    const float step = eng::Time::deltaTime() * speed;
    if (ScrollingTiles::Advance(laid->pieces, step))
        step_ = step;
}

void ScrollingBackdrop::WrapPieces() {
    BackdropStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    // Without a viewport the width passed on is 0.
    const float viewportWidth = eng::Alive(viewport_.get()) ? viewport_->rect().width : 0.0f;
    ScrollingTiles::Wrap(laid->pieces, viewportWidth, ScrollingTiles::WrapGap::OtherWidth);
}

}  // namespace game::grids
