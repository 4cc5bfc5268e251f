/*
 * Reads the return callback at call time and hands it to the stored setter; a null flag counts as
 * not done.
 */
#include "game/menu/title/ReturnCallbackForwarder.h"

#include "game/ui/managers/UiSceneRoot.h"

namespace game::title {

void ReturnCallbackForwarder::operator()() const {
    if ((done_ != nullptr && *done_) || !setBack_)
        return;
    setBack_(UiSceneRoot::ReturnCallback());
}

}  // namespace game::title
