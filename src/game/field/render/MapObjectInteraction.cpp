/*
 * Runs one interaction at a time on a map object and drives the colour flash shown over it.
 * Interact hands an InteractRoutine this component as its owner, and the owner's answers come from
 * the view, the rule hook, the user data and the game constants. Begin saves the materials'
 * colours, Update brightens and dims them from those saved values, and EndFlash writes them back.
 * All three share saved_, flashing_ and flashCounter_, so a new way of stopping the flash has to
 * go through EndFlash or the materials stay tinted.
 */
#include "game/field/render/MapObjectInteraction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/data/hooks/ObjectInteractionRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/GameConstants.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/FieldAreaActor.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The flash's colour is the saved one this far toward white at its brightest (the counter's middle).
constexpr float kFlashStrength = 0.6f;

}  // namespace

bool MapObjectInteraction::Interact(FieldActor& player, std::function<void(bool)> onDone) {
    if (running_ || view == nullptr || object == nullptr || gameObject() == nullptr ||
        !gameObject()->activeInHierarchy())
        return false;
    running_ = true;
    eng::Ref<FieldActor> stepping(&player);
    auto routine = std::make_shared<InteractRoutine>(
        // The routine begins once the player's step has ended.
        [stepping] { return stepping != nullptr && stepping->IsStepping(); }, this, &player,
        [this, onDone = std::move(onDone)](bool result) {
            // Cleared before onDone runs, so that the callback can start the next interaction; the
            // other way round its Interact call would be refused.
            running_ = false;
            if (onDone)
                onDone(result);
        });
    StartCoroutine(routine);
    return true;
}

// Without a view nothing counts as blocked, whereas IsInteractionAllowed answers false without
// one.
bool MapObjectInteraction::IsViewBlockedA() const {
    return view != nullptr && view->IsInteractionBlocked(IMapObjectInteractionView::kQueryInputOff);
}

bool MapObjectInteraction::IsViewBlockedB() const {
    return view != nullptr && view->IsInteractionBlocked(IMapObjectInteractionView::kQueryTriggerHeld);
}

bool MapObjectInteraction::IsInteractionAllowed() const {
    if (view == nullptr)
        return false;
    return ServiceHub::Instance().GetSideHook<ObjectInteractionRule>().Ask(view->GetCurrentMapId(),
                                                                           view->GetCurrentAreaId());
}

bool MapObjectInteraction::AnyTriggerAreaContains(const eng::Vector3& position) const {
    return std::any_of(triggerAreas.begin(), triggerAreas.end(),
                       [&position](const eng::Ref<FieldAreaActor>& area) {
                           return area != nullptr && area->Contains(position);
                       });
}

std::int32_t MapObjectInteraction::GetInteractionCount() const {
    return UserDataManager::Instance().GetCappedCounter();
}

void MapObjectInteraction::SetInteractionCount(std::int32_t value) {
    UserDataManager::Instance().SetCappedCounter(value);
}

std::int32_t MapObjectInteraction::GetInteractionLimit() const {
    return GameConstants::GetInt(kLimitKey);
}

// A flash still running is ended first, so the colours saved below are the real ones and not
// half-brightened ones. With no material saved, flashing_ stays false and IsEffectFinished is true
// at once.
bool MapObjectInteraction::Begin(FieldActor& /*actor*/, bool& /*tried*/) {
    EndFlash();
    if (object == nullptr)
        return false;
    object->ForEachMaterial([this](eng::Material* material, std::int32_t /*index*/) {
        if (material != nullptr)
            saved_.push_back({eng::Ref<eng::Material>(material), material->GetColor(kColorProperty)});
    });
    if (saved_.empty())
        return false;
    flashing_ = true;
    flashCounter_ = 0;
    return true;
}

bool MapObjectInteraction::Execute(FieldActor& /*actor*/, bool& /*tried*/) {
    return view != nullptr && object != nullptr && view->StartObjectTrigger(*object);
}

bool MapObjectInteraction::IsEffectFinished() const {
    return !flashing_ || flashCounter_ >= InteractRoutine::kFlashFinishedCount;
}

void MapObjectInteraction::CancelEffect() {
    EndFlash();
}

bool MapObjectInteraction::HasData() const {
    return object != nullptr && object->GetEntityData() != nullptr;
}

void MapObjectInteraction::Notify(std::int32_t query) {
    // The call is counted even when there is no view or the query is blocked.
    ++noticeCount;
    if (view != nullptr && !view->IsInteractionBlocked(query))
        view->RefreshMusic();
}

void MapObjectInteraction::Update() {
    if (!flashing_)
        return;
    // Tested before the step, so the frame that reaches 180 still writes the plain saved colour
    // and the frame after it ends the flash.
    if (flashCounter_ >= InteractRoutine::kFlashFinishedCount) {
        EndFlash();
        return;
    }
    flashCounter_ += kFlashStep;
    // Up to the brightest at the middle of the count, back down to the saved colour at its end.
    const float half = InteractRoutine::kFlashFinishedCount * 0.5f;
    // t climbs to 0.6 and falls again: count 6 gives 0.04, 90 gives 0.6, 120 gives 0.4 and 180
    // gives 0. Each channel moves that share of its way to 1, so 0.5 becomes 0.8 at the peak;
    // alpha is kept.
    const float t =
        kFlashStrength * (1.0f - std::min(1.0f, std::abs(static_cast<float>(flashCounter_) - half) / half));
    for (const SavedColor& entry : saved_)
        if (eng::Material* material = entry.material.get())
            material->SetColor(kColorProperty,
                               eng::Color{entry.color.r + (1.0f - entry.color.r) * t,
                                          entry.color.g + (1.0f - entry.color.g) * t,
                                          entry.color.b + (1.0f - entry.color.b) * t, entry.color.a});
}

void MapObjectInteraction::OnDestroy() {
    EndFlash();
}

// With nothing saved this only clears the flag, so repeated calls change nothing. flashCounter_
// keeps its last value until Begin sets it to 0.
void MapObjectInteraction::EndFlash() {
    for (const SavedColor& entry : saved_)
        if (eng::Material* material = entry.material.get()) {
            material->SetColor(kColorProperty, entry.color);
            material->SetFloat(kFlashProperty, 1.0f);
        }
    saved_.clear();
    flashing_ = false;
}

}  // namespace game
