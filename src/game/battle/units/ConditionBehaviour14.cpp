/*
 * Keeps a blinking second copy of a party unit's body sprite in step with the original. The start
 * builds the copy and lifts the status marker; each update then places the copy, switches its
 * look, blinks it and rebuilds it if its effects no longer match the view's. Every callback goes
 * through PartyView first, and a null answer ends it. The body's duplicate link and copyRenderer
 * name the same object, so they are set and cleared together.
 */
#include "game/battle/units/ConditionBehaviour14.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour420.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/StatusMarker.h"

namespace game {

namespace {

// The copy's depth offset plus 1: with the body at z 2 the copy sits at 12 and the marker at 13. A
// change to kCopyOffset's z has to be made here too.
constexpr float kMarkerLift = 10.0f + 1.0f;
const eng::Vector3 kCopyOffset(8.0f, 0.0f, 10.0f);

}  // namespace

BattleUnitView* ConditionBehaviour14::PartyView() const {
    BattleUnit* unit = GetUnit();
    if (!GetEnabledFlag() || unit == nullptr || !unit->IsPartyUnit())
        return nullptr;
    return &ImmobilisingSteps::RequireView(*unit, kConditionId, "duplicate");
}

// A missing body is treated as an error and throws, so callers can use the reference without a
// test.
BattleSpriteRenderer& ConditionBehaviour14::Body(BattleUnitView& view) const {
    if (view.body == nullptr)
        throw eng::NullReferenceException(ImmobilisingSteps::Describe(*GetUnit(), kConditionId, "duplicate") +
                                          ": the view has no body renderer");
    return *view.body;
}

bool ConditionBehaviour14::HoldsSpecial() const {
    const auto& behaviours = GetUnit()->GetConditionBehaviours();
    return std::any_of(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == kSpecialConditionId;
    });
}

void ConditionBehaviour14::Build(BattleUnitView& view) {
    BattleSpriteRenderer& body = Body(view);
    eng::GameObject* original = body.gameObject();
    eng::GameObject* copy = eng::Instantiate(original, original->transform()->parent());
    copyRenderer = copy->GetComponent<BattleSpriteRenderer>();
    if (copyRenderer == nullptr)
        throw eng::NullReferenceException(ImmobilisingSteps::Describe(*GetUnit(), kConditionId, "duplicate") +
                                          ": the copy of the body has no sprite renderer");
    // The copy draws alone: no companion takes its material changes.
    copyRenderer->companion = nullptr;
    copyRenderer->duplicate = nullptr;
    body.duplicate = copyRenderer;
    // A snapshot of the behaviour count at build time; it is not updated until the next build.
    effectCount = static_cast<std::int32_t>(GetUnit()->GetConditionBehaviours().size());
    // The copy gets its own material before its look is written, so that the value does not land
    // on the body's material.
    if (eng::Material* material = body.GetMaterial())
        copyRenderer->SetMaterial(eng::Material::CreateCopy(*material));
    copyRenderer->SetFloat(kDuplicateLookProperty, 0.0f);
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current())
        display->AttachDuplicate(*GetUnit(), *copyRenderer);
}

// Also works when no copy exists, so it can be called ahead of any Build. The body's link is
// cleared as well, or it would keep naming a destroyed object.
void ConditionBehaviour14::DestroyCopy(BattleUnitView& view) {
    if (copyRenderer != nullptr)
        eng::Object::Destroy(copyRenderer->gameObject());
    copyRenderer = nullptr;
    if (view.body != nullptr)
        view.body->duplicate = nullptr;
}

void ConditionBehaviour14::SyncEffects() {
    if (copyRenderer == nullptr)
        return;
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current())
        display->SyncDuplicate(*GetUnit(), *copyRenderer);
}

void ConditionBehaviour14::OnPartyRefreshed() {
    BattleUnitView* view = PartyView();
    if (view == nullptr)
        return;
    // A copy made again without the old one's end would leave the old one blinking with no owner.
    DestroyCopy(*view);
    Build(*view);
}

void ConditionBehaviour14::OnTurnStep() {
    if (PartyView() != nullptr)
        SyncEffects();
}

void ConditionBehaviour14::OnStart() {
    BattleUnitView* view = PartyView();
    if (view == nullptr)
        return;
    Build(*view);
    if (view->statusMarkerShown && view->statusMarker != nullptr) {
        eng::Transform* marker = view->statusMarker->gameObject()->transform();
        eng::Vector3 position = marker->localPosition();
        // Kept so that OnEnd can put the marker back at its old depth.
        savedZ = position.z;
        position.z = Body(*view).gameObject()->transform()->localPosition().z + kMarkerLift;
        marker->set_localPosition(position);
    }
}

void ConditionBehaviour14::OnUpdate() {
    BattleUnitView* view = PartyView();
    if (view == nullptr || copyRenderer == nullptr)
        return;
    BattleSpriteRenderer& body = Body(*view);
    eng::Transform* bodyTransform = body.gameObject()->transform();
    eng::Transform* copyTransform = copyRenderer->gameObject()->transform();
    // Both objects share a parent, so local positions can be added directly: a body at (1, 2, 3)
    // puts the copy at (9, 2, 13).
    copyTransform->set_localPosition(bodyTransform->localPosition() + kCopyOffset);
    copyTransform->set_localScale(bodyTransform->localScale());
    const bool holdsSpecial = HoldsSpecial();
    // The properties are written only when the state changes, not on each frame. Gaining the
    // condition clears the copy's tint; losing it takes the tint amount and colour from the body
    // again.
    if (holdsSpecial && !special) {
        copyRenderer->SetFloat(kSpecialLookProperty, 1.0f);
        copyRenderer->SetFloat(ConditionBehaviour420::kTintAmountProperty, 0.0f);
        special = true;
    } else if (!holdsSpecial && special) {
        copyRenderer->SetFloat(kSpecialLookProperty, 0.0f);
        copyRenderer->SetFloat(ConditionBehaviour420::kTintAmountProperty,
                               body.GetFloat(ConditionBehaviour420::kTintAmountProperty));
        copyRenderer->SetColor(ConditionBehaviour420::kTintColourProperty,
                               body.GetColor(ConditionBehaviour420::kTintColourProperty));
        special = false;
    }
    blinkTimer += eng::Time::deltaTime();
    if (blinkTimer >= kBlinkSeconds) {
        // Subtracting keeps the remainder for the next toggle: a frame of 0.1 s toggles once and
        // leaves about 0.033 s on the timer.
        blinkTimer -= kBlinkSeconds;
        copyRenderer->set_enabled(!copyRenderer->enabled());
    }
    ConditionEffectDisplay* display = ConditionEffectDisplay::Current();
    if (display == nullptr)
        return;
    // Runs after the toggle, so the effect follows the copy's new state in the same frame.
    display->ScaleDuplicateEffect(*copyRenderer, kTrackedEffectCondition, copyRenderer->enabled());
    // A mismatch replaces the copy, so copyTransform must not be used past this point. The sync
    // below then places the effects of whichever copy is current.
    if (!display->DuplicateMatches(*GetUnit(), *copyRenderer)) {
        DestroyCopy(*view);
        Build(*view);
    }
    SyncEffects();
}

void ConditionBehaviour14::OnEnd() {
    BattleUnitView* view = PartyView();
    if (view == nullptr)
        return;
    DestroyCopy(*view);
    if (view->statusMarkerShown && view->statusMarker != nullptr) {
        eng::Transform* marker = view->statusMarker->gameObject()->transform();
        eng::Vector3 position = marker->localPosition();
        // Only z is restored; x and y keep whatever values they have by now.
        position.z = savedZ;
        marker->set_localPosition(position);
    }
}

}  // namespace game
