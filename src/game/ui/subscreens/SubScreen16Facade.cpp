/*
 * Forwards opening and hiding to the panel's manager, looked up on each call, through one shared
 * object that is built on first use.
 */
#include "game/ui/subscreens/SubScreen16Facade.h"

#include <utility>

#include "game/ui/subscreens/SubScreen16Manager.h"

namespace game {

SubScreen16Facade& SubScreen16Facade::Instance() {
    static SubScreen16Facade facade;
    return facade;
}

void SubScreen16Facade::Open(std::function<void()> callback, SubScreen16Mode mode) {
    SubScreen16Manager::Instance()->Show(std::move(callback), mode);
}

void SubScreen16Facade::Hide() {
    SubScreen16Manager::Instance()->Hide();
}

}  // namespace game
