/*
 * Drives one battle unit's scene objects from state that callers set between frames. Fade, marker
 * and offset calls mostly record what is wanted, and Update carries it to the renderers: motion
 * first, then the frame animators, the body mesh, the shadow, the offset root and the fade. When
 * no fade, locked motion or alwaysAnimate asks for work, Update stops early after the markers and
 * the shadow check. The body and shadow must be bound before set-up, fades or updates, since those
 * use them unchecked, while the motion controller, status marker, follower and offset root may be
 * absent.
 */
#include "game/battle/units/BattleUnitView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/StatusMarker.h"
#include "game/battle/units/UnitFollowerSprite.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/MathUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

namespace {

// The name the mark shows for a condition: its record's text 0 is the name's message key, shown as the
// message table gives it (without markup); a text the table does not know is shown as it stands.
std::string MarkerNameOf(const ConditionRecord& record) {
    const std::string& key = record.GetString0();
    // The instance test comes first, so the table is never asked when none exists; the raw key is
    // then the name shown.
    if (!MessageTable::HasInstance() || !MessageTable::Instance()->HasMessage(key))
        return key;
    return TextMarkup::StripTags(MessageTable::Instance()->Get(key, true));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members delete, and deleting them needs the full types.
BattleUnitView::BattleUnitView() = default;
BattleUnitView::~BattleUnitView() = default;

void BattleUnitView::Setup(std::int32_t width, std::int32_t height, eng::Vector2 anchor,
                           eng::Vector2 offset) {
    // Runs before the quad is built, so a subclass can prepare the view first.
    OnBeforeSetup();
    SetupQuad(width, height, anchor, offset);
    HideStatusMarker();
    // A view showing its part layers keeps its follower shown through a rebuild.
    if (followerSprite) {
        followerSprite->Prepare();
        followerSprite->gameObject()->SetActive(hasPartLayers);
    }
}

void BattleUnitView::OnDestroy() {
    if (body != nullptr)
        body->OnDestroy();
}

void BattleUnitView::SetupQuad(std::int32_t width, std::int32_t height, eng::Vector2 anchor,
                               eng::Vector2 offset) {
    body->BuildQuad(width, height);
    body->anchorPair = anchor;
    body->offsetPair = offset;
}

void BattleUnitView::SetSprite(eng::Sprite* sprite) {
    body->SetSprite(sprite);
}

ActorStateMachineBase* BattleUnitView::GetAnimator() const {
    return motion != nullptr ? motion->GetActorStateMachine() : nullptr;
}

// Starts at full opacity whatever alpha was before. A timed fade only records its start here, and
// UpdateFade moves it on; a duration of 0 goes straight to alpha 0. The material switches are set
// in both cases.
void BattleUnitView::FadeOut(float duration) {
    if (duration != 0.0f) {
        fadeDuration = duration;
        alpha = 1.0f;
        fadeStart = eng::Time::time();
        fadeProgress = 0.0f;
        fadeMode = kFadingOut;
    } else {
        alpha = 0.0f;
        fadeMode = kNoFade;
    }
    body->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 1.0f);
    body->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 0.0f);
    body->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    ApplyAlpha(alpha);
}

// The counterpart of FadeOut, starting from alpha 0. The fade switch is left alone here; a timed
// fade clears it when it finishes or is stopped.
void BattleUnitView::FadeIn(float duration) {
    if (duration != 0.0f) {
        fadeDuration = duration;
        alpha = 0.0f;
        fadeStart = eng::Time::time();
        fadeProgress = 0.0f;
        fadeMode = kFadingIn;
        ApplyAlpha(alpha);
        return;
    }
    alpha = 1.0f;
    fadeMode = kNoFade;
    ApplyAlpha(1.0f);
}

void BattleUnitView::UpdateFade() {
    if (fadeMode == kNoFade)
        return;
    const float from = fadeMode == kFadingOut ? 1.0f : 0.0f;
    const float to = 1.0f - from;
    float t;
    // Tests the progress stored by the previous call, so a fade ends one update after t passes 1.
    // That last update uses t 1 and lands exactly on the end value.
    if (fadeProgress > 1.0f) {
        fadeProgress = 1.0f;
        fadeDuration = 0.0f;
        if (fadeMode == kFadingIn)
            body->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
        fadeMode = kNoFade;
        t = 1.0f;
    } else {
        // A fade's duration is never 0 here: FadeIn and FadeOut act at once for 0.
        t = (eng::Time::time() - fadeStart) / fadeDuration;
        fadeProgress = t;
    }
    alpha = std::clamp(eng::Mathf::LerpUnclamped(from, to, t), 0.0f, 1.0f);
}

// Freezes the fade where it is: alpha keeps its last value instead of jumping to the end.
void BattleUnitView::StopFade() {
    if (fadeMode == kFadingIn)
        body->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
    fadeMode = kNoFade;
}

void BattleUnitView::ApplyAlpha(float value) {
    body->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, value));
    // The shadow takes the body's tint at half its opacity, so a value of 0.8 gives the shadow
    // 0.4. The value is not stored in alpha.
    eng::Color shade = body->GetColor(BattleSpriteRenderer::kTintColorProperty);
    shade.a = value * 0.5f;
    shadow->SetColor(BattleSpriteRenderer::kTintColorProperty, shade);
}

bool BattleUnitView::IsBusy() const {
    return IsFading() || (motion != nullptr && motion->IsSpecialType());
}

void BattleUnitView::SetStatusMarkerShown(bool shown) {
    if (shown == statusMarkerShown)
        return;
    // Going from hidden to shown starts with a blank mark, so the id and text must be set after
    // this call. Hiding through here keeps them until the next show.
    if (shown) {
        statusMarkerText.clear();
        statusMarkerId = -1;
    }
    statusMarkerShown = shown;
    if (statusMarker != nullptr)
        statusMarker->gameObject()->SetActive(shown);
}

// Has no early return, so it clears the sprite, text and id even when the marker is already
// hidden.
void BattleUnitView::HideStatusMarker() {
    statusMarkerShown = false;
    if (statusMarker != nullptr) {
        statusMarker->ResetSprite();
        statusMarker->gameObject()->SetActive(false);
    }
    statusMarkerText.clear();
    statusMarkerId = -1;
}

void BattleUnitView::ShowConditionState(const std::vector<const ConditionRecord*>& conditions,
                                        std::int32_t id) {
    if (id == 0) {
        HideStatusMarker();
        return;
    }
    SetStatusMarkerShown(true);
    statusMarkerId = id;
    // Cleared here as well because SetStatusMarkerShown returns early for a marker already shown.
    // If no record carries the id, the marker stays shown with an empty text.
    statusMarkerText.clear();
    for (const ConditionRecord* record : conditions)
        if (record != nullptr && record->GetConditionId() == id) {
            statusMarkerText = MarkerNameOf(*record);
            break;
        }
}

void BattleUnitView::CreateStatusMarkerAnimator() {
    if (statusMarker == nullptr)
        return;
    statusMarkerAnimator = std::make_unique<StatusMarkerAnimator>();
    statusMarkerAnimator->Bind(statusMarker->renderer.get(), 1);
}

// Has no effect until CreateStatusMarkerAnimator has run, and a target given earlier is not
// remembered.
void BattleUnitView::SetStatusMarkerTarget(eng::Object* target) {
    if (statusMarkerAnimator == nullptr)
        return;
    statusMarkerAnimator->SetTarget(target);
    statusMarkerAnimator->Refresh();
}

// A new marker goes to the back, so it stays hidden until those ahead of it are gone.
void BattleUnitView::AddMarker(eng::Component* marker) {
    markers.emplace_back(marker);
    RefreshMarkers();
}

void BattleUnitView::RefreshMarkers() {
    // At most one entry is dropped per call. With two destroyed markers ahead of a live one, the
    // first call leaves the live one second and hidden, and the next call shows it.
    if (!markers.empty() && markers.front() == nullptr)
        markers.erase(markers.begin());
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (eng::Component* marker = markers[i].get())
            marker->gameObject()->SetActive(i == 0);
}

eng::Vector3 BattleUnitView::GetOffset(std::int32_t key) const {
    auto it = offsets.find(key);
    return it != offsets.end() ? it->second : eng::Vector3::zero();
}

eng::Vector3 BattleUnitView::GetTotalOffset() const {
    eng::Vector3 total = eng::Vector3::zero();
    for (const auto& [key, offset] : offsets)
        total += offset;
    return total;
}

// Changes only z. With ranges 100 and 10, a y of -100 gives z -10 and a y of 100 gives z 10.
void BattleUnitView::UpdateDepth() {
    if (!depthFromHeight)
        return;
    eng::Vector3 position = transform()->localPosition();
    position.z = MathUtil::Remap(position.y, -depthRangeY, depthRangeY, -depthRangeZ, depthRangeZ);
    transform()->set_localPosition(position);
}

void BattleUnitView::Update() {
    // Read before the motion updates, so a motion that leaves its locked kind this frame still
    // gets the full update.
    const bool locked = motion != nullptr && motion->IsSpecialType();
    if (!alwaysAnimate && fadeMode == kNoFade && !locked) {
        if (!markers.empty())
            RefreshMarkers();
        // This path only switches the shadow off; switching it on is left to the full update
        // below.
        if (body->IsFullyTransparent())
            shadow->gameObject()->SetActive(false);
        return;
    }
    if (motion != nullptr)
        motion->Update();
    // The actor's state update starts the frame animations this frame shows.
    if (bodyAnimator != nullptr)
        bodyAnimator->Tick(eng::Time::deltaTime());
    if (secondAnimator != nullptr)
        secondAnimator->Tick(eng::Time::deltaTime());
    // A view whose quad is not built yet has no rows to move.
    if (body->GetQuadMesh() != nullptr)
        body->UpdateMesh();
    if (TakeTransformChange())
        OnTransformChanged();
    bool shadowShown = !body->IsFullyTransparent();
    const eng::Vector3 bodyPosition = body->transform()->localPosition();
    // A body moved from its local origin in x or y shows no shadow; z does not count.
    if (bodyPosition.x != 0.0f || bodyPosition.y != 0.0f)
        shadowShown = false;
    shadow->gameObject()->SetActive(shadowShown);
    // The sum replaces the root's position rather than adding to it, so offsets do not pile up
    // over frames.
    if (offsetRoot != nullptr)
        offsetRoot->transform()->set_localPosition(GetTotalOffset());
    if (fadeMode != kNoFade) {
        // The mode was tested before this call, so the update that ends a fade still applies its
        // final alpha.
        UpdateFade();
        ApplyAlpha(alpha);
    }
    RefreshMarkers();
    if (statusMarkerShown && statusMarkerAnimator != nullptr)
        statusMarkerAnimator->Update();
}

bool BattleUnitView::TakeTransformChange() {
    eng::Transform* own = transform();
    if (!own->hasChanged())
        return false;
    // Cleared before OnTransformChanged runs, so a change made inside that hook is not wiped out
    // with the old one.
    own->set_hasChanged(false);
    return true;
}

eng::Vector3 BattleUnitView::GetActorLocalPosition() const {
    return transform()->localPosition();
}

void BattleUnitView::SetActorLocalPosition(const eng::Vector3& position) {
    transform()->set_localPosition(position);
}

float BattleUnitView::GetBodyWidth() const {
    return body != nullptr ? body->GetSpriteBounds().size.x : 0.0f;
}

eng::Renderer* BattleUnitView::GetBodyRenderer() const {
    return body.get();
}

void BattleUnitView::RequestIdleMotion() {
    if (motion != nullptr)
        motion->SetMotion(0);
}

bool BattleUnitView::HasActiveItem(ItemKind kind) const {
    for (const AttachedItem& item : attachedItems)
        if (item.kind == kind && item.active)
            return true;
    return false;
}

// Used items stay in the list as inactive, so two attached covers allow two calls to succeed and a
// third returns false.
bool BattleUnitView::UseUpItem(ItemKind kind, bool hide) {
    for (AttachedItem& item : attachedItems)
        if (item.kind == kind && item.active) {
            item.active = false;
            if (hide)
                item.shown = false;
            return true;
        }
    return false;
}

}  // namespace game
