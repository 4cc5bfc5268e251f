#include "game/ui/managers/TouchBindingGroup.h"

namespace game {

void TouchBindingGroup::Add(TouchInputBinding* binding) {
    if (!bindings)
        bindings.emplace();
    bindings->push_back(binding);
}

void TouchBindingGroup::SetAll(bool on) {
    if (!bindings)
        return;
    for (const eng::Ref<TouchInputBinding>& binding : *bindings)
        if (binding)
            binding->SetEnabled(on);
}

void TouchBindingGroup::EnableAll() {
    SetAll(true);
}

void TouchBindingGroup::DisableAll() {
    SetAll(false);
}

void TouchBindingGroup::Clear() {
    bindings.reset();
}

}  // namespace game
