/*
 * Sets up a placed map character from its entity record and keeps its marker, sprite copy, home
 * placement and contact callbacks in step with it. SetEntityData derives the marker, direction
 * mask and flags; PlaceWithAppearance then uses the stored record to set up the sprite copy, so
 * the record has to be set before it. While overlay textures are on, a companion renderer stands
 * in for the marker's own, and showing, hiding or pausing the marker switches that companion as
 * well. Most marker methods throw when no marker is assigned, which is also the state after
 * Release.
 */
#include "game/field/render/FieldNpcActor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/render/ActorObjectData.h"
#include "game/field/render/WalkerData.h"

namespace game {

namespace {

// A null renderer is skipped, so a character without a twin renderer can go through the same
// set-up.
void SetRendererLayer(eng::SpriteRenderer* renderer, std::int32_t layer, float layerValue) {
    if (renderer == nullptr)
        return;
    renderer->gameObject()->set_layer(layer);
    renderer->material()->SetFloat(FieldNpcActor::kLayerProperty, layerValue);
}

}  // namespace

// One list serves all characters. A change to it reaches a character's stored marker state when
// SetEntityData, SetMarkerKind or RefreshMarkerActive next runs.
std::vector<std::int32_t>& FieldNpcActor::MarkerExcludedIds() {
    static std::vector<std::int32_t> ids;
    ENG_REGISTER_STATIC_RESET([] { ids.clear(); });
    return ids;
}

bool FieldNpcActor::IsExcluded() const {
    const FieldObjectData* record = GetEntityData().get();
    // A character without a record counts as id 0, so it is excluded if the list holds 0.
    const std::int32_t id = record != nullptr ? record->id : 0;
    const std::vector<std::int32_t>& excluded = MarkerExcludedIds();
    return std::find(excluded.begin(), excluded.end(), id) != excluded.end();
}

eng::Vector2 FieldNpcActor::GetObjectSize() const {
    const std::shared_ptr<FieldObjectData>& record = GetEntityData();
    return record ? record->size : FieldCharacter::GetObjectSize();
}

void FieldNpcActor::SetEntityData(std::shared_ptr<FieldObjectData> record) {
    FieldCharacter::SetEntityData(record);
    // A null record goes to the base class alone; the marker, flags and trigger handle set by an
    // earlier record stay as they are.
    if (record == nullptr)
        return;
    const bool onTop = record->byteValue;
    SetRendererLayer(renderer.get(), onTop ? kOnTopLayer : 0, onTop ? 0.0f : 2.0f);
    SetRendererLayer(twinRenderer.get(), onTop ? kOnTopLayer : 0, onTop ? 0.0f : 2.0f);
    drawOnTop = onTop;
    if (const auto* actor = dynamic_cast<const ActorObjectData*>(record.get())) {
        if (!marker)
            throw eng::NullReferenceException("The field character '" + gameObject()->name() +
                                              "' has no marker to set up");
        // Kind 0 in the record is set up as kind 1. PlaceMarker follows Setup because it keeps the
        // marker's x and y as it finds them and replaces just the z.
        marker->Setup(this, actor->markerKind == 0 ? 1 : actor->markerKind, actor->markerOffsetX,
                      actor->markerOffsetY);
        marker->onPaused = [this] { OnMarkerPaused(); };
        PlaceMarker();
        directionMask_ = actor->directionMask;
    }
    if (const auto* walker = dynamic_cast<const WalkerData*>(record.get())) {
        forwardContact_ = walker->steppingFlag;
        kindValue_ = walker->alwaysActive ? kAlternateKindValue : kDefaultKindValue;
        flagB_ = walker->isSolid;
    } else {
        // The defaults are written back here so that a character given a new record does not keep
        // the flags of an earlier walker record.
        forwardContact_ = false;
        kindValue_ = kDefaultKindValue;
        flagB_ = false;
    }
    markerActive_ = !IsExcluded();
    // The handle is shared, so other holders may keep it alive after the reset; detaching it first
    // cuts its tie to this character. A new one is made below if the record asks for it.
    if (triggerHandle != nullptr) {
        triggerHandle->Detach();
        triggerHandle.reset();
    }
    if (record->triggerKind == kTriggerName)
        triggerHandle = std::make_shared<FieldActorHandle>(this);
}

void FieldNpcActor::PlaceWithAppearance(const eng::Vector3& position, std::int32_t layer,
                                        std::int32_t directionBits,
                                        std::shared_ptr<FieldCharacterObject> newAppearance) {
    Place(position, layer, directionBits);
    Setup(std::move(newAppearance));
    // The copy comes last because it is taken from the two renderers as they are once the new
    // appearance is set up.
    SetUpCopy();
}

void FieldNpcActor::SetUpCopy() {
    if (!actorCopy)
        return;
    const FieldObjectData* record = GetEntityData().get();
    if (record == nullptr || !record->flagB) {
        actorCopy->gameObject()->SetActive(false);
        return;
    }
    // The copy stands half the record's height lower, and two units nearer for every whole tile of its
    // half height beyond the first half tile.
    const float height = record->size.y;
    // A height of 16 gives floor(0) and depth 0, 48 gives floor(1) and depth -2, 80 gives floor(2)
    // and depth -4. At 48 the copy also sits 24 lower.
    const float depth = -2.0f * std::floor(height * 0.0625f * 0.5f - 0.5f);
    // Multiplying -2 by a zero floor yields negative zero; the test replaces it with plain zero.
    const eng::Vector3 root{0.0f, -height / 2.0f, depth == 0.0f ? 0.0f : depth};
    actorCopy->CopyTwoSprites(renderer.get(), twinRenderer.get(), root);
}

void FieldNpcActor::Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) {
    FieldCharacter::Place(position, layer, directionBits);
    // Each call overwrites the home, so a character moved by Place later returns to that spot and
    // not to its first one.
    homePosition_ = position;
    homeLayer_ = layer;
    homeDirection_ = directionBits;
}

void FieldNpcActor::ReturnHome() {
    // Place takes the position by reference and writes homePosition_ itself, so it is given a
    // local copy and not the member it is about to overwrite.
    const eng::Vector3 position = homePosition_;
    Place(position, homeLayer_, homeDirection_);
}

// The comparisons are exact, so the caller has to pass whole unit steps: (0, 2) or a diagonal is
// refused whatever the mask. A mask of 5 allows up and down, the initial 15 all four.
bool FieldNpcActor::IsDirectionAllowed(const eng::Vector2& direction) const {
    if (direction.x == 0.0f && direction.y == 0.0f)
        return true;
    if (direction.x == 0.0f && direction.y == 1.0f)
        return (directionMask_ & 1) != 0;
    if (direction.x == 1.0f && direction.y == 0.0f)
        return (directionMask_ & 2) != 0;
    if (direction.x == 0.0f && direction.y == -1.0f)
        return (directionMask_ & 4) != 0;
    if (direction.x == -1.0f && direction.y == 0.0f)
        return (directionMask_ & 8) != 0;
    return false;
}

void FieldNpcActor::SetMarkerKind(std::int32_t kind) {
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    eng::GameObject* markerObject = marker->gameObject();
    const bool wasActive = markerObject->activeSelf();
    markerObject->SetActive(true);
    marker->SetKind(kind);
    markerObject->SetActive(wasActive);
    markerActive_ = kind != 0 && !IsExcluded();
}

// Works out the stored state again from the marker's present kind, for use after the kind or the
// excluded ids changed by another way than SetMarkerKind.
void FieldNpcActor::RefreshMarkerActive() {
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    markerActive_ = marker->GetKind() != 0 && !IsExcluded();
}

void FieldNpcActor::PlaceMarker() {
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    eng::Transform* markerTransform = marker->transform();
    const eng::Vector3 at = markerTransform->localPosition();
    const float ownZ = transform()->localPosition().z;
    // The character's own z is cancelled out: with an own z of 5 the marker gets -6, and the two
    // add up to -1 whatever the own z is. It has to be run again when the own z changes.
    markerTransform->set_localPosition({at.x, at.y, -ownZ - 1.0f});
}

void FieldNpcActor::ShowMarker() {
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    if (!marker->IsActive())
        marker->Show();
    // The companion's object is active just while overlay textures are on, so this test leaves it
    // alone in normal drawing. Its state is read after Show, so that it matches the marker's new
    // one.
    if (subRenderer && subRenderer->gameObject()->activeSelf())
        subRenderer->set_enabled(marker->isActiveAndEnabled());
}

void FieldNpcActor::HideMarker() {
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    marker->Hide();
    HideSubRenderer();
}

void FieldNpcActor::HideSubRenderer() {
    if (subRenderer && subRenderer->gameObject()->activeSelf())
        subRenderer->set_enabled(false);
}

void FieldNpcActor::OnMarkerPaused() {
    HideSubRenderer();
}

void FieldNpcActor::SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
    FieldCharacter::SetOverlayTextures(first, second);
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    // The marker's own renderer goes off and the companion takes over its sprite, so the sign is
    // not drawn twice. Activating the companion's object is also what ShowMarker and
    // HideSubRenderer look for.
    if (marker->renderer)
        marker->renderer->set_enabled(false);
    if (subRenderer) {
        subRenderer->gameObject()->SetActive(true);
        subRenderer->set_sprite(marker->renderer ? marker->renderer->sprite() : nullptr);
        subRenderer->set_enabled(marker->isActiveAndEnabled());
    }
}

void FieldNpcActor::ResetRenderState() {
    FieldCharacter::ResetRenderState();
    if (!marker)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() + "' has no marker");
    // Undoes SetOverlayTextures: the marker draws itself again, and the companion loses its sprite
    // and is switched off along with its object.
    if (marker->renderer)
        marker->renderer->set_enabled(true);
    if (subRenderer) {
        subRenderer->gameObject()->SetActive(false);
        subRenderer->set_sprite(nullptr);
        subRenderer->set_enabled(false);
    }
}

void FieldNpcActor::SetMotionLoopMode(std::int32_t mode) {
    if (SpriteClipAnimator* player = GetMotionPlayer())
        player->SetMode(mode);
}

void FieldNpcActor::SetCollisionFromRecord(bool on) {
    if (!on) {
        SetCollisionEnabled(false);
        return;
    }
    const FieldObjectData* record = GetEntityData().get();
    SetCollisionEnabled(record == nullptr || record->isEnabled);
}

void FieldNpcActor::StopQueuedPath() {
    // A call during a step changes nothing, so the path is still there when the step ends; the
    // caller has to ask again then.
    if (!IsStepping())
        ClearPath(false);
}

void FieldNpcActor::MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                           const std::string& requestedMotion, bool loopMotion,
                           std::optional<eng::Vector2> stepVector, float duration) {
    FieldCharacter::MoveTo(target, speedKind, requestedMotion, loopMotion, stepVector, duration);
    // The target is passed by a reference that can be written to, so the follow-up works with
    // whatever value the base move left in it.
    FollowUpMove(target, speedKind);
}

void FieldNpcActor::NotifyContact(std::int32_t value) {
    if (onContact) {
        const eng::Vector3 facing = GetFacing();
        // Rounding turns a facing that is slightly off, such as (0.98, 0.01), into the whole step
        // (1, 0). The listener is told before the contact is forwarded.
        onContact(eng::Vector2{std::round(facing.x), std::round(facing.y)});
    }
    if (forwardContact_)
        OnContact(value);
}

void FieldNpcActor::Release() {
    // The copy is emptied before the base class releases the character. Dropping the reference
    // also makes a second Release skip this part.
    if (actorCopy) {
        actorCopy->Clear();
        actorCopy = nullptr;
    }
    FieldCharacter::Release();
    marker = nullptr;
}

bool FieldNpcActor::SharesPosition(const eng::Component& other) const {
    if (IsColliderTrigger())
        return true;
    const auto* actor = dynamic_cast<const FieldActor*>(&other);
    return actor != nullptr && StandTogether(*this, *actor);
}

// Depth counts too, so two actors at the same x and y on different z do not stand together. The
// squared distance is compared, which saves the root: 0.000005 apart on x gives 2.5e-11 and
// matches, 0.00002 gives 4e-10 and does not.
bool FieldNpcActor::StandTogether(const FieldActor& first, const FieldActor& second) {
    const eng::Vector3 a = first.transform()->position();
    const eng::Vector3 b = second.transform()->position();
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    // The engine's vector equality: within 1e-5 in length.
    return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
}

}  // namespace game
