/*
 * Presents a field character's body, twin renderer, effect companion and overlay as one figure,
 * and decides how far a step may go among other colliders. MoveTo hands the request to the base
 * class; ResolveStepTarget casts the collider's box, follows slopes and notes a blocking character
 * in stepBlocker_, which MoveTo reads afterwards. Changes to motion, colour and material are
 * applied to the body and repeated on those of the other parts that exist. Place records the base
 * positions that OffsetPosition adds to, so it has to run first.
 */
#include "game/field/actors/FieldCharacter.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Material.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/FieldCollisionShape.h"
#include "game/field/actors/SharedLayerTextures.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/actors/SpriteUvRange.h"

namespace game {

namespace {
// Side of a tile in world units, and the shortest distance a step is checked over.
constexpr float kTile = 16.0f;

// Gives 0 for 0, so that a missing direction matches neither slope sign.
float SignOf(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// Skips a missing renderer, which lets callers pass the twin or the body without checking.
void SetFloat(eng::SpriteRenderer* renderer, const char* property, float value) {
    if (renderer != nullptr)
        renderer->material()->SetFloat(property, value);
}
}  // namespace

// Finds the cache entry of a collider by its address, adding an empty one on first sight.
// Addresses identify colliders just for the length of one step resolution, which is why
// ResolveStepTarget empties the list before and after.
FieldCharacter::HitOwners& FieldCharacter::OwnersOf(const eng::Collider2D& hitCollider) const {
    for (HitOwners& owners : hitOwners_)
        if (owners.collider == &hitCollider)
            return owners;
    hitOwners_.push_back(HitOwners{&hitCollider});
    return hitOwners_.back();
}

// Outside a step resolution the component is looked up afresh, since nothing would clear the
// cached answer. ShapeOf and CharacterOf follow the same pattern.
FieldActor* FieldCharacter::ActorOf(const eng::Collider2D& hitCollider) const {
    if (!resolving_)
        return hitCollider.gameObject()->GetComponent<FieldActor>();
    HitOwners& owners = OwnersOf(hitCollider);
    // The flag tells "looked up, none there" from "not looked up yet"; a null pointer alone would
    // repeat the search for each collider without an actor.
    if (!owners.actorKnown) {
        owners.actor = hitCollider.gameObject()->GetComponent<FieldActor>();
        owners.actorKnown = true;
    }
    return owners.actor;
}

FieldCollisionShape* FieldCharacter::ShapeOf(const eng::RaycastHit2D& hit) const {
    const eng::Collider2D* hitCollider = hit.collider.get();
    // An empty hit has no collider, so callers may pass a cast result that found nothing.
    if (hitCollider == nullptr)
        return nullptr;
    if (!resolving_)
        return hitCollider->gameObject()->GetComponent<FieldCollisionShape>();
    HitOwners& owners = OwnersOf(*hitCollider);
    if (!owners.shapeKnown) {
        owners.shape = hitCollider->gameObject()->GetComponent<FieldCollisionShape>();
        owners.shapeKnown = true;
    }
    return owners.shape;
}

FieldCharacter* FieldCharacter::CharacterOf(const eng::Collider2D& hitCollider) const {
    if (!resolving_)
        return hitCollider.gameObject()->GetComponent<FieldCharacter>();
    HitOwners& owners = OwnersOf(hitCollider);
    if (!owners.characterKnown) {
        owners.character = hitCollider.gameObject()->GetComponent<FieldCharacter>();
        owners.characterKnown = true;
    }
    return owners.character;
}

void FieldCharacter::Initialize() {
    ApplyBodyHeight();
    ruleScale_ = ServiceHub::Instance().GetVariantRules().GetCharacterScale();
    if (overlay)
        overlay->Init();
    // PlayMotionForSpeed drives the body's animator directly and does not pass through the
    // PlayMotion override, so these two callbacks are how the overlay follows walks. They look at
    // overlay when called, so it may be dropped later.
    onMotionPlayed = [this](const std::string& name, float scale) {
        if (overlay)
            overlay->PlayScaled(name, scale);
    };
    onMotionRescaled = [this](float scale) {
        if (overlay)
            overlay->SetSpeedScale(scale);
    };
}

// The twin copies its tone from the body's material, so the body is set up first.
void FieldCharacter::Setup(std::shared_ptr<FieldCharacterObject> newAppearance) {
    FieldActorVisual::Setup(std::move(newAppearance));
    CopyToneParams();
    Refresh(true);
}

void FieldCharacter::CopyToneParams() {
    if (!twinRenderer || !renderer)
        return;
    eng::Material* bodyMaterial = renderer->material();
    eng::Material* twin = twinRenderer->material();
    // A property missing from the body's shader is skipped, leaving the twin's own value.
    for (const char* property : {"_ToneA", "_ToneB"})
        if (bodyMaterial->HasProperty(property))
            twin->SetFloat(property, bodyMaterial->GetFloat(property));
}

void FieldCharacter::Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) {
    FieldActorVisual::Place(position, layer, directionBits);
    // Shows the pose of the facing as it stands after the base has placed the character.
    SetFacing(facing_, true);
    if (visualRoot) {
        // Remembered as the resting place, so that OffsetPosition measures from here and its
        // offsets do not add up.
        const eng::Vector3 at = visualRoot->transform()->localPosition();
        visualRootBase_ = {at.x, at.y};
    }
    if (effectCompanion) {
        const eng::Vector3 at = effectCompanion->transform()->localPosition();
        effectBase_ = {at.x, at.y};
    }
    OnLayerChanged(layer);
    // The list is rebuilt from scratch, so placing the character again does not enter its
    // materials twice.
    ClearMaterials();
    if (renderer)
        materials.push_back(renderer->material());
    if (twinRenderer)
        materials.push_back(twinRenderer->material());
    if (overlay)
        for (eng::Material* material : overlay->GetMaterials())
            materials.push_back(material);
}

// The character's own references and listeners go first and the base last. The overlay is cleared
// while it can still be reached.
void FieldCharacter::Release() {
    collider = nullptr;
    positionChanged = nullptr;
    ClearListeners();
    ClearMaterials();
    if (overlay)
        overlay->Clear();
    overlay = nullptr;
    overlaySource.reset();
    FieldActorVisual::Release();
}

void FieldCharacter::CopyPositionFrom(const FieldActor& other) {
    FieldActorVisual::CopyPositionFrom(other);
    // The materials hold their own copy of the position, which has to follow a move made outside a
    // step.
    UpdateShaderPosition();
}

void FieldCharacter::MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                            const std::string& requestedMotion, bool loopMotion,
                            std::optional<eng::Vector2> stepVector, float duration) {
    // The base makes the same test, but the fields below must not be reset by a request that is
    // going to be ignored.
    if (IsStepping())
        return;
    // A new move gives motions back to the body; while the flag is set, PlayMotion and
    // ShowMotionPose reach just the overlay.
    overlayOnly_ = false;
    stepBlocker_ = nullptr;
    FieldActorVisual::MoveTo(target, speedKind, requestedMotion, loopMotion, stepVector, duration);
    // Taken out and emptied in one go, so the pointer does not outlive this request and a step
    // started from the callback begins without a blocker.
    FieldActor* blocker = std::exchange(stepBlocker_, nullptr);
    refusedByCharacter_ = blocker != nullptr && !IsStepping();
    // An accepted step holds its destination at once: another character asking for the same tile later in
    // this frame, before this one's update, is refused rather than sharing the tile.
    if (collider && IsStepping()) {
        // With the character at x 32 and the step ending at 48 the offset is 16, which puts the
        // box on the destination while the sprite has yet to move.
        const eng::Vector3 at = transform()->position();
        collider->offset = eng::Vector2{stepTo_.x - at.x, stepTo_.y - at.y};
    }
    // Told after the request, so that the behaviour may start another step at once.
    if (blocker != nullptr && eng::Alive(blocker) && !IsStepping() && blockedCallback)
        blockedCallback(*blocker, transform()->position());
}

// Sweeps a box of the collider's size from the given point, ignoring the collider's current
// offset. The result can include the character's own collider, which PickHit filters out.
std::vector<eng::RaycastHit2D> FieldCharacter::Cast(const eng::Vector3& from, const eng::Vector2& direction,
                                                    float distance) const {
    if (!collider)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() +
                                          "' has no collider to resolve its step with");
    return eng::Physics2D::BoxCastAll(eng::Vector2{from.x, from.y}, collider->size, 0.0f, direction, distance,
                                      eng::Physics2D::GetLayerCollisionMask(gameObject()->layer()));
}

// Checks x and y separately, then the corner of a one-tile diagonal. An axis that is blocked gets
// its coordinate from the start position back, so a fully refused step returns the start. A slope
// turns a straight step into a diagonal one. The order matters: the slope handling changes the
// step, and the later tests work on the changed step.
eng::Vector3 FieldCharacter::ResolveStepTarget(const eng::Vector3& from, const eng::Vector3& requested) {
    // The lookups of this step's colliders hold until it is resolved, and no longer.
    struct Resolving {
        FieldCharacter& self;
        bool outer;
        // Just the outermost resolution opens and clears the cache, so a nested one on the same
        // character cannot empty it midway.
        explicit Resolving(FieldCharacter& character) : self(character), outer(!character.resolving_) {
            if (outer) {
                self.hitOwners_.clear();
                self.resolving_ = true;
            }
        }
        ~Resolving() {
            if (outer) {
                self.resolving_ = false;
                self.hitOwners_.clear();
            }
        }
        Resolving(const Resolving&) = delete;
        Resolving& operator=(const Resolving&) = delete;
    } resolving(*this);
    eng::Vector3 target = requested;
    // A step left where it was by a character among the hits is that character's block.
    const auto refusedBy = [&](const eng::Vector3& result,
                               std::initializer_list<const eng::RaycastHit2D*> hits) -> eng::Vector3 {
        // The exact comparison works because a refused axis is assigned straight from the start
        // position. A step that keeps one axis is a move, not a block.
        if (result.x != from.x || result.y != from.y)
            return result;
        // The first character in the order of the list counts as the blocker, and hits without a
        // character are passed over.
        for (const eng::RaycastHit2D* hit : hits)
            if (*hit)
                if (FieldCharacter* other = CharacterOf(*hit->collider)) {
                    stepBlocker_ = other;
                    break;
                }
        return result;
    };
    // A step of 8 still looks a whole tile of 16 ahead, while a step of 32 looks 32 ahead.
    const float castX = std::max(kTile, std::fabs(target.x - from.x));
    const float castY = std::max(kTile, std::fabs(target.y - from.y));
    // The step in whole units; parts that round to zero do not count as movement on that axis.
    eng::Vector2 s{static_cast<float>(eng::Mathf::RoundToInt(target.x - from.x)),
                   static_cast<float>(eng::Mathf::RoundToInt(target.y - from.y))};
    if (s.x == 0.0f && s.y == 0.0f)
        return from;

    // Both lambdas capture s and target by reference, so calling one again after a slope has
    // changed s casts in the new direction.
    const auto castAxisX = [&] {
        const eng::Vector2 dir{s.x, 0.0f};
        return PickHit(Cast(from, dir, castX), dir, target, nullptr, nullptr);
    };
    const auto castAxisY = [&] {
        const eng::Vector2 dir{0.0f, s.y};
        return PickHit(Cast(from, dir, castY), dir, target, nullptr, nullptr);
    };
    eng::RaycastHit2D hitX = castAxisX();
    eng::RaycastHit2D hitY = castAxisY();
    bool slideX = false;
    bool slideY = false;

    if (hitX) {
        const FieldCollisionShape* shape = ShapeOf(hitX);
        // The slope value is the sign of the vertical movement that the shape leads to, with 0 for
        // a plain obstacle. An obstacle without a shape counts as plain.
        const std::int32_t k = shape != nullptr ? shape->SlopeForHorizontal(-s.x) : 0;
        if (k == 0) {
            target.x = from.x;
        } else if (s.y == 0.0f) {
            // A straight step onto a slope gains the other axis: a step of (16, 0) with a slope of
            // 1 becomes (16, 16). The y axis had not been tested for that movement, so it is cast
            // again.
            s.y = std::fabs(s.x) * static_cast<float>(k);
            target.y = from.y + s.y;
            hitY = castAxisY();
            // A diagonal that goes against the slope loses its x part: (16, -16) on a slope of 1
            // continues as (0, -16). One that agrees with the slope slides on unchanged.
            slideX = true;
        } else if (SignOf(s.y) != static_cast<float>(k)) {
            target.x = from.x;
        } else {
            slideX = true;
        }
    }
    if (hitY) {
        const FieldCollisionShape* shape = ShapeOf(hitY);
        const std::int32_t k = shape != nullptr ? shape->SlopeForVertical(-s.y) : 0;
        if (k == 0) {
            target.y = from.y;
        } else if (s.x == 0.0f) {
            // The mirrored case: (0, -16) on a slope of -1 becomes (-16, -16), and x is cast
            // again.
            s.x = std::fabs(s.y) * static_cast<float>(k);
            target.x = from.x + s.x;
            hitX = castAxisX();
            slideY = true;
        } else if (SignOf(s.x) != static_cast<float>(k)) {
            target.y = from.y;
        } else {
            slideY = true;
        }
    }
    // Sliding needs both axes. When something without a matching slope stands in the x direction,
    // the whole step is refused instead of being cut down to one axis.
    if (slideY && hitX) {
        const FieldCollisionShape* shape = ShapeOf(hitX);
        if (shape == nullptr || shape->SlopeForHorizontal(-s.x) == 0) {
            target.x = from.x;
            target.y = from.y;
            slideY = false;
        } else {
            slideX = true;
        }
    }
    // The same test for a slide that began on x. A step of (16, 0) turned into (16, 16) by a
    // slope, with a wall above, lost its y part earlier and now returns to the start instead of
    // pushing into the slope.
    if (slideX && hitY) {
        const FieldCollisionShape* shape = ShapeOf(hitY);
        if (shape == nullptr || shape->SlopeForVertical(-s.y) == 0) {
            target.x = from.x;
            target.y = from.y;
            slideX = false;
        } else {
            slideY = true;
        }
    }
    // The corner test below is for one-tile diagonals with no blocked axis. Straight steps,
    // blocked ones and steps longer than a tile end here with the target found so far.
    if ((hitX && !slideX) || (hitY && !slideY) || s.x == 0.0f || s.y == 0.0f || castX > kTile ||
        castY > kTile)
        return refusedBy(target, {&hitX, &hitY});

    // A one-tile diagonal with both axes free (or sliding): a corner between them keeps one axis.
    const float length = std::sqrt(castX * castX + castY * castY);
    // Hits still present here belong to slopes being slid along, so their colliders are left out;
    // otherwise the slope itself would be found again as the corner.
    const eng::RaycastHit2D hitD =
        PickHit(Cast(from, s, length), s, target, hitX.collider.get(), hitY.collider.get());
    if (!hitD)
        return refusedBy(target, {&hitX, &hitY});
    // A character on the diagonal stops the step completely, so that it is reported as the blocker
    // instead of being walked around.
    if (CharacterOf(*hitD.collider) != nullptr) {
        target.x = from.x;
        target.y = from.y;
    } else if (!slideX && !slideY) {
        // A plain corner costs one axis, chosen by the facing: a character facing right that asks
        // for (16, 16) goes on as (0, 16), and one facing up or down as (16, 0).
        if (facing_.x != 0.0f)
            target.x = from.x;
        else
            target.y = from.y;
    } else {
        // On a slope the sliding axis is given up; with slopes on both axes the character stays
        // where it is.
        if (slideX)
            target.x = from.x;
        if (slideY)
            target.y = from.y;
    }
    // The diagonal hit comes first, so a character there is named before one found along an axis.
    return refusedBy(target, {&hitD, &hitX, &hitY});
}

// Returns the nearest hit that really blocks, or an empty one. The excluded colliders may be null,
// which excludes nothing because hits without a collider are skipped already.
eng::RaycastHit2D FieldCharacter::PickHit(const std::vector<eng::RaycastHit2D>& hits,
                                          const eng::Vector2& direction, const eng::Vector3& /*target*/,
                                          const eng::Collider2D* excludedA,
                                          const eng::Collider2D* excludedB) const {
    eng::RaycastHit2D best;
    for (const eng::RaycastHit2D& hit : hits) {
        const eng::Collider2D* hitCollider = hit.collider.get();
        if (hitCollider == nullptr || hitCollider == collider.get() || hitCollider == excludedA ||
            hitCollider == excludedB)
            continue;
        // Each foreign collider the cast can reach must sit on an object with a field actor. The
        // throw comes before the filters, so they cannot hide such an object.
        const FieldActor* actor = ActorOf(*hitCollider);
        if (actor == nullptr)
            throw eng::NullReferenceException("The collider of '" + hitCollider->gameObject()->name() +
                                              "' belongs to no field actor");
        // A true result from the filter means the actor is ignored for this step.
        if (hitFilter && hitFilter(*actor))
            continue;
        // The hit actor decides whether this character may pass it in this direction, so passing
        // rules live with the obstacle.
        if (actor->LetsPass(*this, direction))
            continue;
        if (hitCollider->isTrigger && !actor->BlocksAsTrigger())
            continue;
        // At equal distance the earlier hit stays.
        if (!best || hit.distance < best.distance)
            best = hit;
    }
    return best;
}

// Characters block one another, while a mover of another kind may pass through them.
bool FieldCharacter::LetsPass(const FieldActor& mover, const eng::Vector2& /*direction*/) const {
    return dynamic_cast<const FieldCharacter*>(&mover) == nullptr;
}

eng::Vector2 FieldCharacter::GetVisualPosition() const {
    const eng::Vector3 at = transform()->position();
    const eng::Vector3 offset = visualRoot ? visualRoot->transform()->localPosition() : eng::Vector3{};
    return {at.x + offset.x, at.y + offset.y};
}

void FieldCharacter::Update() {
    // The same fraction FieldActorVisual::Update gives the body, read before that call so both
    // work from the same step time.
    if (overlay)
        overlay->UpdatePhase(stepDuration_ > 0.0f ? stepElapsed_ / stepDuration_ : 1.0f);
    FieldActorVisual::Update();
    if (!collider)
        return;
    // The transform moves while the box has to stay on the destination, so the offset shrinks: on
    // the way from 32 to 48 it is 8 at position 40.
    if (IsStepping()) {
        const eng::Vector3 at = transform()->position();
        collider->offset = eng::Vector2{stepTo_.x - at.x, stepTo_.y - at.y};
    } else if (collider->offset.x != 0.0f || collider->offset.y != 0.0f) {
        collider->offset = eng::Vector2{0.0f, 0.0f};
    }
}

void FieldCharacter::TurnTowardsIfAllowed(const eng::Component& other) {
    if (CanTurn())
        FaceTowards(*other.gameObject());
}

void FieldCharacter::SetLayerTextures(eng::Texture* first, eng::Texture* second) {
    const std::int32_t layer = gameObject()->layer();
    if (twinRenderer) {
        eng::Material* twin = twinRenderer->material();
        eng::Texture* slotA = nullptr;
        eng::Texture* slotB = nullptr;
        // On layer 9 the twin uses both textures, on layer 10 the second one in slot A, and on
        // other layers none. Empty slots are written too, which clears masks left from an earlier
        // layer.
        if (layer == 9) {
            slotA = first;
            slotB = second;
        } else if (layer == 10) {
            slotA = second;
        }
        twin->SetTexture("_MaskTexA", slotA);
        twin->SetTexture("_MaskTexB", slotB);
        twin->SetFloat("_MaskOnA", slotA != nullptr ? 1.0f : 0.0f);
        twin->SetFloat("_MaskOnB", slotB != nullptr ? 1.0f : 0.0f);
    }
    if (overlay)
        overlay->SetOverlayTextures(first, second, layer);
}

// Counterpart of ApplyReducedTone, which hides the effect companion; here it is refreshed again,
// provided it has a setting.
void FieldCharacter::ApplyFullTone() {
    SetFloat(renderer.get(), "_Tone", kFullTone);
    if (effectCompanion && effectCompanion->setting != nullptr)
        effectCompanion->Refresh();
    if (overlay)
        overlay->SetFullTone();
}

void FieldCharacter::ApplyReducedTone() {
    SetFloat(renderer.get(), "_Tone", kReducedTone);
    if (effectCompanion)
        effectCompanion->Hide();
    if (overlay)
        overlay->SetReducedTone();
}

void FieldCharacter::ShowEffect() {
    // The effect stays hidden while the body's renderer object is switched off, so it does not
    // appear without its character.
    if (effectCompanion && effectCompanion->setting != nullptr && renderer &&
        renderer->gameObject()->activeSelf())
        effectCompanion->Refresh();
}

void FieldCharacter::HideEffect() {
    if (effectCompanion)
        effectCompanion->Hide();
}

// Offsets count from the positions saved by Place: calling twice with dx1 at 4 gives the base plus
// 4 both times. The first pair moves the visual root and the second the effect, while z is set
// directly on both.
void FieldCharacter::OffsetPosition(std::int32_t dx1, std::int32_t dy1, std::int32_t dx2, std::int32_t dy2,
                                    float z) {
    if (visualRoot)
        visualRoot->transform()->set_localPosition(eng::Vector3{
            visualRootBase_.x + static_cast<float>(dx1), visualRootBase_.y + static_cast<float>(dy1), z});
    if (effectCompanion && effectCompanion->renderer)
        effectCompanion->renderer->transform()->set_localPosition(eng::Vector3{
            effectBase_.x + static_cast<float>(dx2), effectBase_.y + static_cast<float>(dy2), z});
}

// Call it after the body's renderer has changed. Without a twin nothing is done, and the effect
// companion is not aligned either.
void FieldCharacter::SyncRenderers(bool copySprite) {
    if (!twinRenderer)
        return;
    eng::SpriteRenderer& main = *renderer;
    eng::SpriteRenderer& twin = *twinRenderer;
    // The body's tone parameters may change every frame (darkness effects); the twin draws with the same.
    CopyToneParams();
    if (copySprite) {
        twin.set_sprite(main.sprite());
        if (actorCopy != nullptr)
            actorCopy->Sync(true, &main);
        // The range is derived from the sprite, so body and twin both get a new one whenever the
        // sprite is copied.
        const SpriteVRange range = VRangeOf(main.sprite());
        ApplyVRange(&main, range);
        ApplyVRange(&twin, range);
    }
    twin.transform()->set_localPosition(main.transform()->localPosition());
    twin.set_color(main.color());
    twin.flipX = main.flipX;
    if (effectCompanion && effectCompanion->renderer) {
        eng::Transform* effect = effectCompanion->renderer->transform();
        eng::Vector3 at = effect->localPosition();
        // Just x follows the body; the effect keeps its own height and depth.
        at.x = main.transform()->localPosition().x;
        effect->set_localPosition(at);
        effectCompanion->renderer->set_color(main.color());
    }
}

void FieldCharacter::UpdateShaderPosition() {
    const eng::Vector3 own = transform()->localPosition();
    const float rootY = visualRoot ? visualRoot->transform()->localPosition().y : 0.0f;
    const float bodyY = body ? body->localPosition().y : 0.0f;
    const float rendererY = renderer ? renderer->transform()->localPosition().y : 0.0f;
    const float x = own.x;
    // Adds up the heights of the nested transforms: a character at y 100 with a root at 4, a body
    // at 2 and a renderer at 1 gives 107. The effect uses its saved base position instead.
    const float y = own.y + rootY + bodyY + rendererY;
    for (eng::SpriteRenderer* r : {renderer.get(), twinRenderer.get()}) {
        SetFloat(r, "_PositionX", x);
        SetFloat(r, "_PositionY", y);
    }
    if (effectCompanion && effectCompanion->renderer) {
        SetFloat(effectCompanion->renderer.get(), "_PositionX", own.x + effectBase_.x);
        SetFloat(effectCompanion->renderer.get(), "_PositionY", own.y + effectBase_.y);
    }
    if (overlay)
        overlay->SetToneParams(x, y);
}

void FieldCharacter::ApplyAlpha(float alpha) {
    FieldActorVisual::ApplyAlpha(alpha);
    SetRendererAlpha(twinRenderer.get(), alpha);
    // The flag is 1 at full alpha alone; 0.99 already switches it to 0.
    for (eng::SpriteRenderer* r : {renderer.get(), twinRenderer.get()})
        SetFloat(r, "_Opaque", alpha >= 1.0f ? 1.0f : 0.0f);
    if (overlay)
        overlay->SetFlagFromValue(alpha, [](eng::SpriteRenderer* r, float a) { SetRendererAlpha(r, a); });
}

void FieldCharacter::StartColorEffect(bool turnOn, float duration) {
    // An immediate effect is put on the twin and the overlay here, as the base covers just the
    // body. A timed one reaches them through UpdateColorEffect.
    if (duration == 0.0f) {
        ApplyColorEffect(twinRenderer.get(), turnOn);
        if (overlay)
            overlay->ForEachRenderer(
                [this](eng::SpriteRenderer* r, std::optional<bool> v) { ApplyColorEffect(r, v); }, turnOn);
    }
    FieldActorVisual::StartColorEffect(turnOn, duration);
}

void FieldCharacter::UpdateColorEffect() {
    FieldActorVisual::UpdateColorEffect();
    ApplyColorEffect(twinRenderer.get(), std::nullopt);
    if (overlay)
        overlay->ForEachRenderer(
            [this](eng::SpriteRenderer* r, std::optional<bool> v) { ApplyColorEffect(r, v); }, std::nullopt);
}

// Stands in for the FieldActorVisual version without calling it, so a change there does not reach
// characters. The twin is visited before the body, then the overlay.
void FieldCharacter::ForEachMaterial(const MaterialAction& action) {
    const std::int32_t layer = gameObject()->layer();
    if (twinRenderer)
        action(twinRenderer->material(), layer);
    action(renderer->material(), layer);
    if (overlay)
        overlay->ForEachMaterial(action, layer);
}

void FieldCharacter::ApplyMapTextures() {
    for (eng::SpriteRenderer* r : {renderer.get(), twinRenderer.get()})
        if (r != nullptr)
            SharedLayerTextures::ApplyTo(*r->material());
    if (overlay)
        overlay->ApplyMapTextures();
}

void FieldCharacter::SetOnAreaObject(bool on) {
    FieldActorVisual::SetOnAreaObject(on);
    SetFloat(renderer.get(), "_OnAreaObject", on ? 1.0f : 0.0f);
    SetFloat(twinRenderer.get(), "_OnAreaObject", on ? 1.0f : 0.0f);
}

void FieldCharacter::SetStackOffset(float value) {
    SetFloat(renderer.get(), "_Stack", value);
    SetFloat(twinRenderer.get(), "_Stack", value);
    if (overlay)
        overlay->SetFloatAll(value);
}

void FieldCharacter::SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
    FieldActorVisual::SetOverlayTextures(first, second);
    // The renderers change layer for as long as the overlay textures are on; ResetRenderState
    // moves them back to 17 or 0 by the same drawOnTop choice.
    const std::int32_t layer = drawOnTop ? 19 : 15;
    if (twinRenderer) {
        eng::Material* twin = twinRenderer->material();
        twin->SetTexture("_OverlayTexA", first);
        twin->SetTexture("_OverlayTexB", second);
        twin->SetFloat("_OverlayOn", 1.0f);
        twinRenderer->gameObject()->set_layer(layer);
    }
    renderer->gameObject()->set_layer(layer);
}

void FieldCharacter::ResetRenderState() {
    FieldActorVisual::ResetRenderState();
    const std::int32_t layer = drawOnTop ? 17 : 0;
    if (twinRenderer) {
        eng::Material* twin = twinRenderer->material();
        twin->SetTexture("_OverlayTexA", nullptr);
        twin->SetTexture("_OverlayTexB", nullptr);
        twin->SetFloat("_OverlayOn", 0.0f);
        twinRenderer->gameObject()->set_layer(layer);
    }
    // The base returns quietly without a renderer, so this method has to check for itself.
    if (renderer)
        renderer->gameObject()->set_layer(layer);
}

void FieldCharacter::SetLocalScale(const eng::Vector3& scale) {
    FieldActorVisual::SetLocalScale(scale);
    // If the twin shares the body's parent, the same scale is simply written twice.
    if (twinRenderer)
        if (eng::Transform* parent = twinRenderer->transform()->parent())
            parent->set_localScale(scale);
}

void FieldCharacter::SetLocalRotation(const eng::Quaternion& rotation) {
    FieldActorVisual::SetLocalRotation(rotation);
    if (twinRenderer)
        if (eng::Transform* parent = twinRenderer->transform()->parent())
            parent->set_localRotation(rotation);
}

void FieldCharacter::PlayMotion(const std::string& name, std::optional<std::int32_t> mode,
                                std::optional<float> speed, std::optional<std::int32_t> repeat,
                                std::function<void()> onEnd) {
    // In this mode the body keeps its motion and just the overlay's first layer plays. The repeat
    // count and end action are not used, so do not wait for onEnd here.
    if (overlayOnly_) {
        if (overlay)
            overlay->PlayFirst(name, mode, speed);
        return;
    }
    // The body goes first: if it throws for an unknown motion, the overlay has not been touched.
    FieldActorVisual::PlayMotion(name, mode, speed, repeat, std::move(onEnd));
    if (overlay)
        overlay->Play(name, mode, speed);
}

void FieldCharacter::ShowMotionPose(const std::string& name, float time) {
    if (overlayOnly_) {
        if (overlay)
            overlay->ShowPoseFirst(name, time);
        return;
    }
    FieldActorVisual::ShowMotionPose(name, time);
    if (overlay)
        overlay->ShowPose(name, time);
}

void FieldCharacter::ShowOverlay(const OverlayMapping& placement,
                                 std::shared_ptr<const SpriteClipTable> extraMotions) {
    if (!overlay)
        return;
    // Keeps the current appearance so that RestoreOverlaySource can put it back later.
    overlaySource = appearance;
    // Copied on purpose, because the pose shown below changes the animator's current name.
    std::string name = GetCurrentMotionName();
    // When the motion set lacks the current motion, the facing's pose takes its place, so body and
    // overlay start from a name the body knows.
    if (!HasMotion(name)) {
        name = GetMotionNameForFacing(facing_);
        ShowMotionPose(name, -1.0f);
    }
    if (overlaySource == nullptr || overlaySource->animationPlayer == nullptr)
        throw eng::NullReferenceException("The field character '" + gameObject()->name() +
                                          "' has no appearance to show its overlay with");
    overlay->Show(*overlaySource->animationPlayer, placement, std::move(extraMotions));
    // The overlay joins in the body's state, either playing or held on the end frame.
    if (IsMotionPlaying())
        overlay->Play(name, std::nullopt, std::nullopt);
    else
        overlay->ShowPose(name, -1.0f);
}

void FieldCharacter::HideOverlay() {
    if (overlay)
        overlay->Hide();
}

void FieldCharacter::SetOverlaySource(std::shared_ptr<FieldCharacterObject> source) {
    overlaySource = std::move(source);
    // A source without an animation player is stored, but the overlay keeps its present layer.
    if (overlay && overlaySource != nullptr && overlaySource->animationPlayer != nullptr)
        overlay->ReplaceLayer0Player(*overlaySource->animationPlayer);
}

void FieldCharacter::RestoreOverlaySource() {
    if (overlaySource == nullptr)
        return;
    // The member is emptied before the swap, so a second call finds nothing to restore. The swap
    // runs the virtual Setup, which also brings the twin's tone up to date.
    ReplaceAppearance(std::exchange(overlaySource, nullptr));
}

void FieldCharacter::SetRuleScale(float value, bool refresh) {
    ruleScale_ = value;
    // Without a refresh the value is just stored, which lets a caller change more settings before
    // paying for the update.
    if (refresh)
        Refresh(false);
}

}  // namespace game
