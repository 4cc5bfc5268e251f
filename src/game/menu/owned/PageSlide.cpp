/*
 * Looks up a slide's trigger and state by kind and passes both to the shared trigger wait.
 */
#include "game/menu/owned/PageSlide.h"

#include "game/menu/items/TriggerWait.h"

namespace game::owned {

eng::Routine PageSlide::Play(eng::Animator* animator, Kind kind, const char* owner) {
    return items::TriggerWait::Run(animator, TriggerOf(kind), StateOf(kind), kWaitFrames, owner);
}

}  // namespace game::owned
