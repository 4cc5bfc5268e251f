/*
 * Keeps a hidden caption's text until the next update, so a Show straight after a Hide replaces it
 * without a gap.
 */
#include "game/field/chartset/ChartSiteCaption.h"

namespace game {

void ChartSiteCaption::Show(const std::string& text) {
    text_ = text;
    state_ = kShowing;
}

void ChartSiteCaption::Hide() {
    if (state_ == kShowing)
        state_ = kHiding;
}

void ChartSiteCaption::Update() {
    if (state_ == kHiding) {
        state_ = kIdle;
        text_.clear();
    }
}

void ChartSiteCaption::Release() {
    state_ = kIdle;
    text_.clear();
}

}  // namespace game
