/*
 * Reads the part from the optional view and writes the owner into its frame.
 */
#include "game/menu/popups/FrameViewHolder.h"

namespace game {

eng::Object* FrameViewHolder::GetPart() const {
    return frameView ? frameView->part.get() : nullptr;
}

void FrameViewHolder::SetOwner(eng::Object* owner) {
    if (frameView)
        frameView->frame.owner = owner;
}

}  // namespace game
