/*
 * Keeps a sprite unit's drawn body in step with its look, its animation data and its visibility.
 * RefreshLook resolves the conditions to a look id, rebuilds the sprites and passes the same id to
 * the effect set, while SetSpriteSet stores a new set and reloads the body animations from it.
 * Each Update runs the base view and then copies the current frame's part offsets from
 * clipOffsets, which OnBeforeSetup fills from the current run. The formation group id and id must
 * be set first, since the sprites and the position key are looked up by them.
 */
#include "game/battle/units/SpriteUnitView.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/UnitFollowerSprite.h"
#include "game/battle/units/UnitViewEffectSeams.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/debug/UnitAnimationFile.h"

namespace game {

void SpriteUnitView::EnsureFollower() {
    // Without a body there is nothing to follow, so no object is made and a later call tries
    // again; once made, the follower is kept and further calls do nothing.
    if (followerSprite || !body)
        return;
    eng::GameObject* object = eng::GameObject::Create("follower");
    object->transform()->SetParent(transform(), false);
    auto* follower = object->AddComponent<UnitFollowerSprite>();
    follower->renderer = object->AddComponent<BattleSpriteRenderer>();
    follower->target = body;
    followerSprite = follower;
    // Prepare runs after the renderer and target are assigned and before the object is switched
    // off; RefreshLook switches it on when the part layers start.
    follower->Prepare();
    object->SetActive(false);
}

void SpriteUnitView::RefreshLook(const ConditionList* conditions, std::int32_t defaultLook) {
    EnsureFollower();
    const std::int32_t lookId =
        conditions != nullptr ? BattleUtility::GetLookId(*conditions, defaultLook) : defaultLook;
    BattleObjectSpawner::SetUnitSprites(*this, formationGroupId, formationId, lookId);
    UnitViewEffectSeams::RefreshUnitLook(*this, conditions, lookId, EffectFlagOf(conditions));
    // The part layers start at most once: hasPartLayers stops later refreshes here, and this
    // function does not turn them off when the list no longer holds the condition.
    if (ConfigManager::GetVariantId() != kPartLayerVariant || conditions == nullptr || hasPartLayers ||
        !BattleUtility::HasCondition(*conditions, kPartLayerCondition))
        return;
    // Forgetting the shown clip and frame makes the next SyncPartOffsets apply offsets at once.
    // Otherwise a clip standing on an already recorded frame would count as unchanged.
    shownClip.clear();
    shownFrame = -1;
    hasPartLayers = true;
    if (followerSprite)
        followerSprite->gameObject()->SetActive(true);
}

bool SpriteUnitView::EffectFlagOf(const ConditionList* conditions) {
    if (conditions == nullptr)
        return false;
    for (const std::int32_t id : kEffectSetConditions)
        if (BattleUtility::HasCondition(*conditions, id))
            return true;
    return false;
}

void SpriteUnitView::SetUpSize(std::int32_t width, std::int32_t height, eng::Vector2 anchor,
                               eng::Vector2 offset) {
    UnitViewEffectSeams::SetUp(*this);
    Setup(width, height, anchor, offset);
    if (BattleManager::Instance().GetFormationKind() == kHalfFormationKind && body)
        body->displayMode = 0;
}

void SpriteUnitView::SetSpriteSet(UnitSpriteAnimation::SpriteSet set) {
    // The set is stored before the reload because LoadBodyAnimations reads it back from
    // spriteAnimation.
    spriteAnimation.SetSpriteSet(std::move(set));
    LoadBodyAnimations();
}

void SpriteUnitView::LoadBodyAnimations() {
    if (bodyAnimator == nullptr)
        return;
    std::map<std::string, eng::Sprite*> pool;
    // A name whose sprite is null is left out, so a frame that asks for it counts as missing from
    // the set.
    for (const auto& [name, sprite] : spriteAnimation.GetSpriteSet())
        if (sprite != nullptr)
            pool.emplace(name, sprite);
    // The names are gathered before the pool is moved into the animator, because the log line
    // below still needs them.
    std::string parts;
    for (const auto& [name, sprite] : pool)
        parts += (parts.empty() ? "" : ", ") + name;
    try {
        bodyAnimator->LoadAnimations(std::move(pool));
        const auto& loaded = UnitAnimationFile::Current();
        if (!loaded.empty())
            Log::Instance().Write(
                LogLevel::General,
                fmt::format("Battle: the body of the sprite unit at ({}, {}) plays {} animations "
                            "({} to {}) on its sprites: {}",
                            formationGroupId, formationId, loaded.size(), loaded.front().name,
                            loaded.back().name, parts.empty() ? "none" : parts));
    } catch (const std::out_of_range& error) {
        // The data names a frame the unit's sprite group lacks: the body keeps the animations it had.
        eng::Debug::LogError(fmt::format("SpriteUnitView: the view at ({}, {}) loads no body animations: {}",
                                         formationGroupId, formationId, error.what()));
    }
}

void SpriteUnitView::ReloadClipOffsets() {
    // Cleared before the run is looked up, so without a current run the map ends empty rather than
    // keeping the offsets of an earlier one.
    clipOffsets.clear();
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return;
    for (const BattleContextData::ClipOffsets& entry : run->battle.clipOffsets) {
        // Both lists are emptied before filling, so when two entries name the same clip the later
        // one replaces the earlier instead of being appended to it.
        auto& lists = clipOffsets[entry.clip];
        lists.first.clear();
        lists.second.clear();
        for (const auto& offset : entry.first)
            lists.first.emplace_back(offset.x, offset.y);
        for (const auto& offset : entry.second)
            lists.second.emplace_back(offset.x, offset.y);
    }
}

void SpriteUnitView::SyncPartOffsets() {
    // The base update has ticked the animator this frame already.
    if (bodyAnimator == nullptr)
        return;
    if (!hasPartLayers) {
        bodyAnimator->firstPartOffset = {0.0f, 0.0f};
        bodyAnimator->secondPartOffset = {0.0f, 0.0f};
        return;
    }
    const std::string& clip = bodyAnimator->currentName;
    const std::int32_t frame = bodyAnimator->CurrentFrameIndex();
    if (clip == shownClip && frame == shownFrame)
        return;
    const auto found = clipOffsets.find(clip);
    // A negative frame is refused before the cast, which would turn it into a huge index. The
    // lists may differ in length: with four first offsets and two second ones, frame 3 moves the
    // first part and leaves the second where it was.
    if (found != clipOffsets.end() && frame >= 0) {
        const auto index = static_cast<std::size_t>(frame);
        if (index < found->second.first.size())
            bodyAnimator->firstPartOffset = found->second.first[index];
        if (index < found->second.second.size())
            bodyAnimator->secondPartOffset = found->second.second[index];
    }
    // Recorded even when the clip has no offsets, so the lookup is not repeated until the clip or
    // frame changes.
    shownClip = clip;
    shownFrame = frame;
}

void SpriteUnitView::Show() {
    // A view starts as shown, so Show does nothing until Hide has been called.
    if (shown_)
        return;
    shown_ = true;
    UnitViewEffectSeams::SetShown(*this, true);
    if (body)
        body->gameObject()->SetActive(true);
}

void SpriteUnitView::Hide() {
    if (!shown_)
        return;
    shown_ = false;
    UnitViewEffectSeams::SetShown(*this, false);
    if (body)
        body->gameObject()->SetActive(false);
}

void SpriteUnitView::Update() {
    // The order matters: syncing before the base update would read the previous frame and leave
    // the parts one frame behind the body.
    BattleUnitView::Update();
    SyncPartOffsets();
}

void SpriteUnitView::OnBeforeSetup() {
    BattleUnitView::OnBeforeSetup();
    ReloadClipOffsets();
    UnitViewEffectSeams::SetUp(*this, BattleUtility::GetPositionKey(formationGroupId, formationId));
    if (body)
        body->set_enabled(true);
    // If the body does not exist yet, this makes nothing and RefreshLook makes the follower later.
    EnsureFollower();
}

}  // namespace game
