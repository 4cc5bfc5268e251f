/*
 * Moves the scenery frame by frame: Initialize lays the strip out and leaves it paused, and Update
 * moves the tiles before wrapping them, so an edge passed in a frame is handled in that frame.
 */
#include "game/menu/save/SceneryScroller.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/save/SceneryStrip.h"
#include "game/menu/save/ScrollingTiles.h"

namespace game {

void SceneryScroller::Initialize() {
    rect_ = dynamic_cast<eng::RectTransform*>(transform());
    paused_ = true;
    if (SceneryStrip* laid = strip.get(); eng::Alive(laid))
        laid->Layout();
}

void SceneryScroller::Update() {
    if (paused_) {
        step_ = 0.0f;
        return;
    }
    ScrollOnce();
    WrapTiles();
}

void SceneryScroller::ScrollOnce() {
    const SceneryStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    const float step = speed_ * eng::Time::deltaTime();
    // At speed 120 a frame of 0.02 s gives a step of 2.4; with no live tile step_ keeps its old
    // value.
    if (ScrollingTiles::Advance(laid->tiles, step))
        step_ = step;
}

void SceneryScroller::WrapTiles() {
    const SceneryStrip* laid = strip.get();
    if (!eng::Alive(laid))
        return;
    // Without a stage rect the width counts as 0, so a tile wraps once it is half its own width
    // right of the origin.
    const float stageWidth = eng::Alive(rect_.get()) ? rect_->rect().width : 0.0f;
    ScrollingTiles::Wrap(laid->tiles, stageWidth, ScrollingTiles::WrapGap::OwnWidth);
}

}  // namespace game
