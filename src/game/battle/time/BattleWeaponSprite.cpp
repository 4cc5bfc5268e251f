/*
 * Turns a weapon id into a loaded sprite set and drives what the hand draws from it, either still
 * frames or a timed swing. SetWeapon starts the loads and PollLoading must be called until they
 * finish, since named sprites read as null before that. Frames then go through ShowFrame and
 * Place, which write this object's transform and the renderer's. StartSwing computes one time
 * window per trail segment, and UpdateSwing walks them each frame, toggling segments and moving
 * the renderer from pose to pose.
 */
#include "game/battle/time/BattleWeaponSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"

namespace game {
namespace {

constexpr int kBattleWeaponSpriteKindColumn = 2;
constexpr int kFallbackKind = 2;
constexpr int kLookColumn = 34;

// Tries the exact id, then scans for the first record of the fallback kind. The result points into
// the master data's own dictionary, so it is not owned here, and it is null when master data or
// both lookups come up empty.
const MasterRecord* WeaponRecordOf(std::int32_t weaponId) {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    if (!data)
        return nullptr;
    if (const MasterRecord* record = data->Get<EquipmentRecord>(weaponId))
        return record;
    if (const RecordDictionary<EquipmentRecord>* all = data->GetAll<EquipmentRecord>())
        for (const EquipmentRecord& record : *all)
            if (record.GetInt(kBattleWeaponSpriteKindColumn) == kFallbackKind)
                return &record;
    return nullptr;
}

}  // namespace

BattleWeaponSprite::BattleWeaponSprite() = default;
BattleWeaponSprite::~BattleWeaponSprite() = default;

void BattleWeaponSprite::SetWeapon(std::int32_t weaponId) {
    if (renderer != nullptr)
        renderer->set_sprite(nullptr);
    // The image is already cleared by now, but the same id keeps the loaded set, spriteName and
    // counter. As weaponId_ starts at 0, setting 0 on a fresh object loads nothing and leaves
    // spriteSet null.
    if (weaponId == weaponId_)
        return;
    weaponId_ = weaponId;
    weaponRecord_ = WeaponRecordOf(weaponId);
    spriteSet = std::make_unique<ReactionSpriteSet>();
    spriteSet->Load(weaponRecord_ != nullptr ? weaponRecord_->GetInt(kLookColumn) : 0);
    spriteSet->LoadNamedSprites({kGripSpriteA, kGripSpriteC, kSlashSprite, kTrailSpriteName});
    spriteName.clear();
    counter = 0;
}

void BattleWeaponSprite::PollLoading() {
    if (spriteSet != nullptr && !spriteSet->IsLoaded())
        spriteSet->Poll();
}

void BattleWeaponSprite::ShowFrame(std::int32_t number, std::int32_t index,
                                   std::optional<eng::Vector3> base) {
    ReactionPlacement layout;
    eng::Sprite* image = nullptr;
    if (spriteSet != nullptr) {
        // Placements are looked up by a number counted from 1 and sprites by an index counted from
        // 0, so the first frame passes 1 and 0. A set without entries keeps the default placement.
        if (!spriteSet->entries.empty())
            layout = spriteSet->GetPlacement(number);
        image = spriteName.empty() ? spriteSet->GetSprite(index) : GetSprite(spriteName);
    }
    if (renderer != nullptr)
        renderer->set_sprite(image);
    Place(layout.offset, layout.rotation, layout.anchor, base);
}

void BattleWeaponSprite::Place(eng::Vector2 offset, std::int32_t rotation, eng::Vector2 anchor,
                               std::optional<eng::Vector3> base) {
    // Offset and rotation go to this object's transform, the anchor to the renderer's. A base
    // shifts x and y and supplies z; without one z is 0.
    transform()->set_localPosition(base ? eng::Vector3(base->x + offset.x, base->y + offset.y, base->z)
                                        : eng::Vector3(offset.x, offset.y, 0.0f));
    transform()->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(rotation)));
    if (renderer != nullptr)
        renderer->transform()->set_localPosition(eng::Vector3(anchor.x, anchor.y, 0.0f));
}

eng::Sprite* BattleWeaponSprite::GetSprite(const std::string& name) const {
    if (spriteSet == nullptr || name.empty() || !spriteSet->IsLoaded())
        return nullptr;
    return spriteSet->GetSpriteByName(name);
}

void BattleWeaponSprite::ShowNamedSprite(const std::string& name) {
    SetSprite(GetSprite(name));
}

void BattleWeaponSprite::ShowFrameSprite(std::int32_t index) {
    SetSprite(spriteSet != nullptr ? spriteSet->GetSprite(index) : nullptr);
}

void BattleWeaponSprite::SetSprite(eng::Sprite* sprite) {
    if (renderer != nullptr)
        renderer->set_sprite(sprite);
}

void BattleWeaponSprite::ClearSprites() {
    SetSprite(nullptr);
    for (const auto& segment : segments)
        if (segment != nullptr)
            segment->set_sprite(nullptr);
}

void BattleWeaponSprite::SetSegmentSprites() {
    if (segments.empty())
        return;
    // Null until the look has loaded, so an earlier call blanks the segments instead of giving
    // them the trail.
    eng::Sprite* trail = GetSprite(kTrailSpriteName);
    for (const auto& segment : segments)
        segment->set_sprite(trail);
}

void BattleWeaponSprite::StartSwing(float duration) {
    if (segments.empty())
        return;
    // The renderer's pose is saved before it jumps to the first segment below; UpdateSwing gives
    // it back when the last segment opens.
    restPosition_ = renderer->transform()->localPosition();
    restRotation_ = renderer->transform()->localRotation();
    const std::size_t n = segments.size();
    swingElapsed_ = 0.0f;
    swingDuration_ = duration;
    segmentWindows_.assign(n, Window{});
    // Dividing by n + 1 leaves a lead-in before the first segment. With 3 segments and a duration
    // of 1, step is 0.25 and the windows are 0.1875 to 0.5625, 0.4375 to 0.8125 and 0.6875 to
    // 0.9375: neighbours overlap by half a step, and the last closes before the swing ends.
    const float step = duration / static_cast<float>(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const float at = static_cast<float>(i + 1) * step;
        segmentWindows_[i].start = at - step / 4.0f;
        segmentWindows_[i].end = at + step + (i + 1 < n ? step / 4.0f : -step / 4.0f);
    }
    swingActive_ = true;
    renderer->transform()->set_localPosition(segments[0]->transform()->localPosition());
    renderer->transform()->set_localRotation(segments[0]->transform()->localRotation());
}

void BattleWeaponSprite::UpdateSwing() {
    if (!swingActive_)
        return;
    swingElapsed_ += eng::Time::deltaTime();
    // The end of the swing hides the weapon's renderer along with the segments, so whoever shows
    // the weapon next has to activate it again.
    if (swingElapsed_ >= swingDuration_) {
        renderer->gameObject()->SetActive(false);
        for (const auto& segment : segments)
            segment->gameObject()->SetActive(false);
        swingActive_ = false;
        return;
    }
    if (!renderer->gameObject()->activeSelf())
        renderer->gameObject()->SetActive(true);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Window& window = segmentWindows_[i];
        const bool visible = window.start <= swingElapsed_ && swingElapsed_ < window.end;
        eng::GameObject* segment = segments[i]->gameObject();
        // The segment's own active flag serves as the memory of the last frame, so the code below
        // runs only when a window opens or closes.
        if (visible == segment->activeSelf())
            continue;
        segment->SetActive(visible);
        if (!visible)
            continue;
        // On opening, segment i sends the weapon ahead to the pose of segment i + 1, keeping it in
        // front of its trail. The last one has no successor and restores the saved rest pose.
        const bool last = i + 1 == segments.size();
        renderer->transform()->set_localPosition(last ? restPosition_
                                                      : segments[i + 1]->transform()->localPosition());
        renderer->transform()->set_localRotation(last ? restRotation_
                                                      : segments[i + 1]->transform()->localRotation());
    }
}

}  // namespace game
