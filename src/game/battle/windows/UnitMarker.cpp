/*
 * Switches a marker between a lit look, a dimmed look and neither by toggling two child objects,
 * and passes clicks on with the marker's index. The objects' own active flags are the only record
 * of which look is shown, so there is no separate state to keep in step.
 */
#include "game/battle/windows/UnitMarker.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

UnitMarker* UnitMarker::Build(eng::GameObject* object) {
    auto* marker = object->AddComponent<UnitMarker>();
    // Each pair points at a field of the marker, so one loop body makes both children and fills
    // both fields. Neither look is switched on or off here.
    for (auto [look, name] : {std::pair{&marker->lit, "Lit"}, std::pair{&marker->dimmed, "Dimmed"}}) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(object->transform(), false);
        child->AddComponent<eng::Image>();
        *look = eng::Ref<eng::GameObject>(child);
    }
    return marker;
}

void UnitMarker::Click() {
    // Calls a copy, so a handler that replaces or clears onClick does not destroy the function
    // while it runs. An empty onClick is skipped.
    if (std::function<void(std::int32_t)> click = onClick)
        click(index);
}

void UnitMarker::ShowLit() {
    UiExtensions::SetObjectActive(lit.get(), true);
    UiExtensions::SetObjectActive(dimmed.get(), false);
}

void UnitMarker::ShowDimmed() {
    UiExtensions::SetObjectActive(lit.get(), false);
    UiExtensions::SetObjectActive(dimmed.get(), true);
}

void UnitMarker::HideBoth() {
    UiExtensions::SetObjectActive(lit.get(), false);
    UiExtensions::SetObjectActive(dimmed.get(), false);
}

bool UnitMarker::IsLitShown() const {
    // Reads the look's own flag, so it stays true while a parent is hidden, unlike the
    // activeInHierarchy test in RestartAnimation.
    return lit && lit->activeSelf();
}

bool UnitMarker::IsDimmedShown() const {
    return dimmed && dimmed->activeSelf();
}

eng::Image* UnitMarker::LitImage() const {
    return lit ? lit->GetComponent<eng::Image>() : nullptr;
}

void UnitMarker::SetColor(std::uint32_t packed) {
    // Only the lit look is tinted; the dimmed one keeps its colour.
    UiExtensions::SetGraphicColorSafe(LitImage(), UiColorTable::Unpack(packed));
}

void UnitMarker::RestartAnimations() {
    // Both looks are passed on, since RestartAnimation skips a hidden one.
    RestartAnimation(lit.get());
    RestartAnimation(dimmed.get());
}

void UnitMarker::RestartAnimation(eng::GameObject* look) {
    if (look == nullptr || !look->activeInHierarchy())
        return;
    auto* animator = look->GetComponent<eng::Animator>();
    if (animator == nullptr || !animator->isActiveAndEnabled())
        return;
    // Plays the state layer 0 is already in from normalized time 0, which rewinds the animation
    // without changing state.
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
}

}  // namespace game
