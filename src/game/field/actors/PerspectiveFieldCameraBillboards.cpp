/*
 * Ties the tilted view's billboards to field actors: one main billboard follows a watched actor,
 * and a list of further billboards and sprites is kept beside it. Watching an actor wraps its
 * positionChanged handler, and the wrapper attaches the main billboard again when it holds a
 * different actor. List billboards and the rig's visual enter ObjectGroupRegistry when added or
 * watched and leave it when cleared or unwatched, so these calls come in pairs. Sprites travel the
 * other way, from the registry into sprites_. They receive the overlay textures at registration,
 * so the overlays have to be chosen first.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/field/actors/CurvedScreenPlane.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {
// The registry member a billboard visual takes part through: itself or one on its game object.
GroupMember* BillboardMemberOf(FieldActorVisual* visual) {
    if (visual == nullptr || !eng::Alive(visual))
        return nullptr;
    // The cast goes first, so a visual that is itself a member wins over another member on the
    // same game object.
    if (auto* member = dynamic_cast<GroupMember*>(visual))
        return member;
    return visual->gameObject() != nullptr ? visual->gameObject()->GetComponent<GroupMember>() : nullptr;
}

// The field actor a registry member stands for: the member itself, or the actor on its game object.
FieldActor* ActorOfMember(GroupMember* member) {
    if (member == nullptr || !eng::Alive(member))
        return nullptr;
    if (auto* actor = dynamic_cast<FieldActor*>(member))
        return actor;
    return member->gameObject() != nullptr ? member->gameObject()->GetComponent<FieldActor>() : nullptr;
}
}  // namespace

// --- the main billboard ---

void PerspectiveFieldCamera::AttachMainActor(FieldActor* actor) {
    if (mainBillboard_ == nullptr)
        throw eng::NullReferenceException("The perspective camera has no main billboard before Initialize");
    // A null actor, or one that is no FieldActorVisual, makes this cast null; the billboard is
    // then attached without a visual and starts at altitude 0. Only a visual that has the ascend
    // motion is passed on as the billboard's own and starts at 60.
    auto* visual = dynamic_cast<FieldActorVisual*>(actor);
    const bool own =
        visual != nullptr && visual->HasMotion() && visual->HasMotion(PerspectiveBillboard::kAscendMotion);
    mainBillboard_->Attach(actor, own ? visual : nullptr, true);
    mainBillboard_->SetAltitudeFromRules(own ? 60.0f : 0.0f);
}

void PerspectiveFieldCamera::DetachMainListener() {
    if (mainBillboard_ != nullptr)
        mainBillboard_->DetachListener();
}

void PerspectiveFieldCamera::SetMainMotionSet(bool plain) {
    if (mainBillboard_ != nullptr)
        mainBillboard_->SetMotionSet(plain);
    // The frame is set again from the stored offset after the switch, and this happens even when
    // there is no main billboard.
    SetMainFrame(mainFrameOffset_);
}

// --- the watched actor ---

void PerspectiveFieldCamera::WatchActor(FieldActor* actor) {
    if (actor == nullptr || !eng::Alive(actor))
        return;
    // Watching the same actor twice must not wrap the handler again, or the wrapper would call
    // itself as the previous handler and the camera would be told more than once per change. The
    // effect and registry steps below still run on a repeat.
    if (watched_.get() != actor) {
        UnwatchActor(watched_.get());
        watched_ = actor;
        // The actor's own handler (if any) keeps being told first.
        watchedPrevious_ = actor->positionChanged;
        // The wrapper keeps its own copy of the earlier handler, while watchedPrevious_ keeps the
        // one that UnwatchActor puts back. It also holds a bare pointer to the camera, so the
        // actor must not keep this handler longer than the camera lives.
        actor->positionChanged = [this, previous = watchedPrevious_](FieldActor& sender) {
            if (previous)
                previous(sender);
            OnWatchedActorChanged(sender);
        };
    }
    // A watched character's effect stays hidden until UnwatchActor shows it again.
    if (auto* character = dynamic_cast<FieldCharacter*>(actor))
        character->HideEffect();
    if (GroupMember* member = BillboardMemberOf(Rig()->rigVisual.get()))
        ObjectGroupRegistry::Instance().Register(member);
}

// Watching comes before attaching because a change of actor runs UnwatchActor, which detaches the
// main billboard and would undo an earlier attach. A null actor clears focus_ but leaves the
// current watch in place, since WatchActor returns at once.
void PerspectiveFieldCamera::WatchAndAttachActor(FieldActor* actor) {
    focus_ = actor;
    WatchActor(actor);
    if (actor != nullptr && eng::Alive(actor) && mainBillboard_ != nullptr)
        AttachMainActor(actor);
}

// Reverses WatchActor, but only for the actor being watched; a call with null or with another
// actor changes nothing, so a late call for an old actor cannot end the current watch.
void PerspectiveFieldCamera::UnwatchActor(FieldActor* actor) {
    if (actor == nullptr || watched_.get() != actor)
        return;
    // Handler and effect are touched only on a living actor; the camera's own state, the billboard
    // and the registry are cleaned up either way.
    if (eng::Alive(actor)) {
        actor->positionChanged = std::move(watchedPrevious_);
        if (auto* character = dynamic_cast<FieldCharacter*>(actor))
            character->ShowEffect();
    }
    watchedPrevious_ = nullptr;
    watched_ = nullptr;
    if (mainBillboard_ != nullptr)
        mainBillboard_->Detach();
    if (rig_)
        if (GroupMember* member = BillboardMemberOf(rig_->rigVisual.get()))
            ObjectGroupRegistry::Instance().Unregister(member);
}

void PerspectiveFieldCamera::OnWatchedActorChanged(FieldActor& sender) {
    if (mainBillboard_ == nullptr)
        return;
    // The first FieldActor on the sender's game object is preferred, and the sender itself is used
    // only when none is found there. The comparison below works with this resolved actor, not with
    // the sender.
    FieldActor* actor =
        sender.gameObject() != nullptr ? sender.gameObject()->GetComponent<FieldActor>() : nullptr;
    if (actor == nullptr)
        actor = &sender;
    // The actor tells of every frame of a step: it is attached again only when the billboard holds another
    // (attaching starts the billboard's altitude over from blend 0 and re-dresses its visual).
    if (mainBillboard_->GetActor() != actor)
        AttachMainActor(actor);
}

void PerspectiveFieldCamera::ReplaceMainAppearance(std::shared_ptr<FieldCharacterObject> appearance) {
    FieldActorVisual* visual = Rig()->rigVisual.get();
    if (visual == nullptr)
        throw eng::NullReferenceException("The perspective camera's rig has no visual");
    // The fade comes after the replacement and takes zero seconds, so the new appearance is in
    // place before the visual is faded out.
    visual->ReplaceAppearance(std::move(appearance));
    visual->FadeOut(0.0f);
}

// --- the rig's entry and the filter modes ---

void PerspectiveFieldCamera::ShowRigAndRefresh() {
    ShowRigChildren();
    if (mainBillboard_ != nullptr) {
        // Actor and visual are faded in separately, both without a transition, since the billboard
        // may hold either one without the other.
        if (FieldActor* actor = mainBillboard_->GetActor())
            actor->FadeIn(0.0f);
        if (FieldActorVisual* visual = mainBillboard_->GetVisual())
            visual->FadeIn(0.0f);
    }
    RefreshFilterModes();
}

// Pushes the one configured mode to everything the tilted view draws with: the main billboard, the
// sky, the area textures, the registered sprites and the list. Entries added by AddBillboards and
// RegisterGroupSprites get the same mode on entry, so this is needed when the setting changes or
// the rig is shown.
void PerspectiveFieldCamera::RefreshFilterModes() {
    const std::int32_t mode = ConfiguredFilterMode();
    const auto filter = static_cast<eng::FilterMode>(mode);
    if (mainBillboard_ != nullptr)
        SetEntryFilterMode(*mainBillboard_, mode);
    if (rig_ && rig_->sky && rig_->sky->material)
        if (eng::Texture* texture = rig_->sky->material->GetTexture(kMainTexture))
            texture->filterMode = filter;
    // The mode is a property of the texture, so asking the first sprite of an area covers whatever
    // else draws with that same texture.
    for (const auto& [name, sprites] : areaSprites_)
        if (eng::Texture* texture = AreaTextureOf(sprites[0].get()))
            texture->filterMode = filter;
    // entry.sprite is a bare interface pointer; the actor reference stored beside it tells whether
    // the object behind it still exists, so it has to be tested first.
    for (const SpriteEntry& entry : sprites_)
        if (entry.actor)
            ApplySpriteFilterMode(entry.sprite, mode);
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_)
        SetEntryFilterMode(*billboard, mode);
}

// Only stores the texture in one of two slots. Sprites are given both slots when they are
// registered, so a later call here does not by itself reach the ones already in sprites_.
void PerspectiveFieldCamera::SetOverlayFromSprite(const eng::Object* sprite, bool alternate) {
    eng::Texture* texture = AreaTextureOf(const_cast<eng::Object*>(sprite));
    if (alternate)
        overlayB_ = texture;
    else
        overlayA_ = texture;
}

// --- the list ---

void PerspectiveFieldCamera::AddBillboards(const std::vector<std::shared_ptr<PerspectiveBillboard>>& list,
                                           bool ascend) {
    // Null entries and billboards already held are skipped. A billboard named twice in the same
    // list is also added once, because the first copy is in billboards_ before the second is
    // looked up.
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : list) {
        if (billboard == nullptr ||
            std::find(billboards_.begin(), billboards_.end(), billboard) != billboards_.end())
            continue;
        billboards_.push_back(billboard);
        SetEntryFilterMode(*billboard, ConfiguredFilterMode());
        if (GroupMember* member = BillboardMemberOf(billboard->GetVisual()))
            ObjectGroupRegistry::Instance().Register(member);
        if (ascend)
            billboard->PlayAscend(true, 1.0f);
        // The blend is set last, so a newcomer starts from the camera's stored blend_ after the
        // optional ascend has been started.
        billboard->SetBlend(blend_);
    }
}

void PerspectiveFieldCamera::ClearBillboards() {
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_) {
        // The member is found through the billboard's visual, so it is taken out of the registry
        // before Restore and the fade act on the billboard.
        if (GroupMember* member = BillboardMemberOf(billboard->GetVisual()))
            ObjectGroupRegistry::Instance().Unregister(member);
        billboard->Restore();
        billboard->FadeOutVisual();
        SetEntryFilterMode(*billboard, 0);
    }
    billboards_.clear();
    UnregisterAllSprites();
}

// Returns the first match in the list or null; the main billboard is not searched. The list shares
// ownership of the result, so the pointer should not be kept past ClearBillboards.
PerspectiveBillboard* PerspectiveFieldCamera::FindBillboard(std::int32_t id) const {
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_)
        if (billboard->HasId(id))
            return billboard.get();
    return nullptr;
}

// An unknown id gives 0, which a caller cannot tell from a billboard that really is at altitude 0.
float PerspectiveFieldCamera::GetBillboardAltitude(std::int32_t id) const {
    const PerspectiveBillboard* billboard = FindBillboard(id);
    return billboard != nullptr ? billboard->GetAltitude() : 0.0f;
}

void PerspectiveFieldCamera::SetBillboardAltitude(std::int32_t id, float altitude) {
    if (PerspectiveBillboard* billboard = FindBillboard(id))
        billboard->SetAltitude(altitude);
}

void PerspectiveFieldCamera::PlayBillboardsDescend(float seconds) {
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_)
        billboard->PlayDescend(seconds);
}

void PerspectiveFieldCamera::PlayBillboardsAscend(bool immediate, float seconds) {
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_)
        billboard->PlayAscend(immediate, seconds);
}

// Does not store b: billboards added afterwards take blend_, not the value passed here.
void PerspectiveFieldCamera::SetBillboardsBlend(float b) {
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_)
        billboard->SetBlend(b);
}

void PerspectiveFieldCamera::SetAllBillboardsBlend(float b) {
    if (mainBillboard_ != nullptr)
        mainBillboard_->SetBlend(b);
    SetBillboardsBlend(b);
}

void PerspectiveFieldCamera::SetEntryFilterMode(const PerspectiveBillboard& billboard, std::int32_t mode) {
    ApplyActorFilterMode(billboard.GetActor(), mode);
    ApplyActorFilterMode(billboard.GetVisual(), mode);
}

// The list is placed with the same camera, scroll, roll and snapshot, so its billboards agree on
// one state of the view. The main billboard is not among them.
void PerspectiveFieldCamera::ProjectBillboards(const eng::Camera* camera, const eng::Vector3& scroll,
                                               float roll, const ProjectionSnapshot& snapshot) {
    for (const std::shared_ptr<PerspectiveBillboard>& billboard : billboards_)
        billboard->Project(camera, scroll, roll, snapshot);
}

// --- the registry's sprites ---

void PerspectiveFieldCamera::RegisterGroupSprites() {
    // The field actors of the registry take part through a member on their game object.
    const std::vector<eng::Ref<GroupMember>> members = ObjectGroupRegistry::Instance().GetAll();
    for (const eng::Ref<GroupMember>& member : members) {
        // The party's actors take part without a map record: only the map's objects carry one.
        FieldActor* actor = ActorOfMember(member.get());
        if (actor == nullptr || actor->GetEntityData() == nullptr)
            continue;
        auto* sprite = dynamic_cast<IPerspectiveSprite*>(actor);
        if (sprite == nullptr || !actor->GetEntityData()->perspective || IsSpriteRegistered(sprite))
            continue;
        sprite->SetOverlayTextures(overlayA_, overlayB_);
        ApplySpriteFilterMode(sprite, ConfiguredFilterMode());
        // The reference to the sprite's actor is kept beside the bare pointer so that later passes
        // can tell when the sprite is gone.
        sprites_.push_back({sprite, eng::Ref<FieldActor>(sprite->GetActor())});
    }
}

void PerspectiveFieldCamera::RegisterGroupActors() {
    // A copy: registering touches nothing of the registry, but a member may be destroyed with its scene.
    const std::vector<eng::Ref<GroupMember>> members = ObjectGroupRegistry::Instance().GetAll();
    for (const eng::Ref<GroupMember>& held : members) {
        GroupMember* member = held.get();
        if (member == nullptr)
            continue;
        // A member that is itself a perspective sprite is accepted without a map record. Otherwise
        // its actor is used, and that one must carry a record marked perspective.
        IPerspectiveSprite* sprite = dynamic_cast<IPerspectiveSprite*>(member);
        if (sprite == nullptr) {
            FieldActor* actor = ActorOfMember(member);
            const bool marked =
                actor != nullptr && actor->GetEntityData() != nullptr && actor->GetEntityData()->perspective;
            sprite = marked ? dynamic_cast<IPerspectiveSprite*>(actor) : nullptr;
        }
        // The IsSpriteRegistered test lets this method and RegisterGroupSprites run repeatedly, in
        // either order, without listing a sprite twice.
        if (sprite == nullptr || sprite->GetActor() == nullptr || IsSpriteRegistered(sprite))
            continue;
        sprite->SetOverlayTextures(overlayA_, overlayB_);
        sprites_.push_back({sprite, eng::Ref<FieldActor>(sprite->GetActor())});
    }
}

}  // namespace game
