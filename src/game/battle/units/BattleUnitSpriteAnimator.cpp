/*
 * Plays named frame animations on a unit's battle sprite renderer and turns the body, with what is
 * attached to it, to suit the animation. Init binds the body and chooses the frame set,
 * LoadAnimations then resolves frame names to sprites, and PlayOnce or PlayLoop starts one by
 * name. Tick sets the facing first and leaves the frame timing to the base class; ApplyFrame puts
 * the current frame on the body. Without a body the calls that would touch it do nothing.
 */
#include "game/battle/units/BattleUnitSpriteAnimator.h"

#include <stdexcept>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/battle/core/MotionNameTable.h"

namespace game {

namespace {

int SpriteTextureId() {
    static const int id = eng::Shader::PropertyToID(BattleSpriteRenderer::kSpriteTextureProperty);
    return id;
}

const eng::Vector3 kUnitScale{1.0f, 1.0f, 1.0f};

}  // namespace

void BattleUnitSpriteAnimator::Init(BattleSpriteRenderer* body, eng::Transform* attached,
                                    bool alternateFrames) {
    Initialize(nullptr);
    body_ = body;
    attached_ = attached;
    // Tick places the attached transform relative to this position, so Init must run while it
    // stands at rest; after a turned tick the shifted place would be taken for home.
    if (attached != nullptr)
        attachedHome = attached->localPosition();
    if (body == nullptr)
        return;
    const eng::Vector3 position = body->transform()->localPosition();
    bodyPosition = {position.x, position.y};
    mirrored = false;
    // LoadAnimations reads this to pick between the two frame lists, so Init has to come before
    // it.
    useAlternateFrames = alternateFrames;
    const eng::Material* material = body->GetMaterial();
    textureOffset = material != nullptr ? material->GetTextureOffset(SpriteTextureId()) : eng::Vector2();
}

void BattleUnitSpriteAnimator::PlayOnce(const std::string& name) {
    duration = kOnceDuration;
    SpriteFrameAnimation::PlayOnce(name);
}

void BattleUnitSpriteAnimator::PlayLoop(const std::string& name) {
    duration = kLoopDuration;
    SpriteFrameAnimation::PlayLooped(name);
}

void BattleUnitSpriteAnimator::LoadAnimations(std::map<std::string, eng::Sprite*> sprites,
                                              const std::vector<UnitAnimationDefinition>& definitions) {
    // Every frame is looked up before the first animation is added, so bad data changes nothing.
    std::vector<std::pair<const std::string*, std::vector<eng::Sprite*>>> lists;
    for (const UnitAnimationDefinition& definition : definitions) {
        const std::vector<std::string>& names =
            useAlternateFrames ? definition.alternateFrames : definition.frames;
        std::vector<eng::Sprite*> frames;
        frames.reserve(names.size());
        for (const std::string& name : names) {
            const auto it = sprites.find(name);
            if (it == sprites.end())
                throw std::out_of_range("battle unit animation '" + definition.name + "': no sprite named '" +
                                        name + "'");
            frames.push_back(it->second);
        }
        // Only a pointer to the name is kept, so the definitions must stay alive and unchanged
        // until the loop below has added the animations.
        lists.emplace_back(&definition.name, std::move(frames));
    }
    spriteByName = std::move(sprites);
    for (auto& [name, frames] : lists)
        AddAnimation(*name, std::move(frames));
}

void BattleUnitSpriteAnimator::LoadAnimations(std::map<std::string, eng::Sprite*> sprites) {
    LoadAnimations(std::move(sprites), UnitAnimationFile::Current());
}

void BattleUnitSpriteAnimator::Tick(float deltaSeconds) {
    // A stopped or disabled animator changes neither the frame nor the facing.
    if (!enabled || !playing)
        return;
    if (body_ != nullptr) {
        eng::Transform* transform = body_->transform();
        eng::Vector3 scale = transform->localScale();
        if (currentName == kAnimWalkBack || currentName == MotionNameTable::Get(kTurnedMotionId))
            scale = {-1.0f, 1.0f, 1.0f};
        else if (currentName != kAnimDefault)
            scale = kUnitScale;
        if (mirrored)
            scale.x = -scale.x;
        transform->set_localScale(scale);
        // Judged after mirroring: a mirrored walk back has its x of -1 negated to 1 and counts as
        // not turned, while another animation, mirrored, ends at -1 and does.
        const bool turned = !(scale == kUnitScale);
        // Computed from the stored home each time, so repeated ticks do not add up: a home x of
        // 0.5 gives -1.5 when turned and 0.5 again afterwards.
        if (attached_ != nullptr)
            attached_->set_localPosition(
                turned ? eng::Vector3(-(attachedHome.x + 1.0f), attachedHome.y, attachedHome.z)
                       : attachedHome);
        if (attachedParts)
            attachedParts(turned);
    }
    SpriteFrameAnimation::Tick(deltaSeconds);
}

std::string BattleUnitSpriteAnimator::GetCurrentFrameName() const {
    const auto* list = CurrentList();
    const std::int32_t index = CurrentFrameIndex();
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size() ||
        (*list)[index] == nullptr)
        return {};
    return (*list)[static_cast<std::size_t>(index)]->name();
}

void BattleUnitSpriteAnimator::ApplyFrame() {
    const auto* list = CurrentList();
    const std::int32_t index = CurrentFrameIndex();
    if (body_ == nullptr || list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size())
        return;
    // A null sprite in the list is passed on, and the renderer then disables itself until it gets
    // a real one.
    body_->SetSprite((*list)[static_cast<std::size_t>(index)].get());
}

void BattleUnitSpriteAnimator::SetSprite(eng::Sprite* sprite) {
    if (body_ != nullptr)
        body_->SetSprite(sprite);
}

void BattleUnitSpriteAnimator::SetTextureOffset(float x, float y) {
    if (x == textureOffset.x && y == textureOffset.y)
        return;
    textureOffset = {x, y};
    if (body_ != nullptr)
        if (eng::Material* material = body_->GetMaterial(); material != nullptr)
            material->SetTextureOffset(SpriteTextureId(), textureOffset);
}

eng::Vector2 BattleUnitSpriteAnimator::GetTextureOffset() const {
    // Reads the material rather than the stored textureOffset, because showing a packed sprite
    // writes the same property's offset without going through SetTextureOffset.
    const eng::Material* material = body_ != nullptr ? body_->GetMaterial() : nullptr;
    return material != nullptr ? material->GetTextureOffset(SpriteTextureId()) : eng::Vector2();
}

void BattleUnitSpriteAnimator::SetPosition(float x, float y) {
    if (body_ == nullptr)
        return;
    if (x != bodyPosition.x || y != bodyPosition.y) {
        bodyPosition = {x, y};
        eng::Transform* transform = body_->transform();
        // Only x and y are the caller's; the depth stays as it was.
        transform->set_localPosition({x, y, transform->localPosition().z});
    }
    // Compared apart from the position because BuildQuad clears the extra offset: after a rebuild
    // the position may be unchanged while the offset still has to be written again.
    const eng::Vector2 offset = body_->GetExtraOffset();
    if (offset.x != x || offset.y != y)
        body_->SetExtraOffset({x, y});
}

}  // namespace game
