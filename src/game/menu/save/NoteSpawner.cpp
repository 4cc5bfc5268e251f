#include "game/menu/save/NoteSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/RandomUtil.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game {

void NoteImage::SetSprite(eng::Sprite* sprite) {
    if (sprite != nullptr && image)
        image->set_sprite(sprite);
}

void FloatingNote::Setup(eng::Sprite* sprite, NoteSpawner* spawner, eng::Vector2 position) {
    if (image)
        image->SetSprite(sprite);
    fading_ = false;
    fade_ = 0.0f;
    removed_ = false;
    age_ = 0.0f;
    spawner_ = spawner;
    transform()->set_localPosition({position.x - spawnOffset_.x, position.y - spawnOffset_.y, 0.0f});
    phase_ = static_cast<float>(RandomUtil::Range(360));
    bob_ = RandomUtil::RangeFloat(0.5f);
}

void FloatingNote::Advance(float deltaTime) {
    if (removed_)
        return;
    transform()->set_localScale({scale_.x, scale_.y, 0.0f});
    if (fading_)
        FadeStep(deltaTime);
    if (removed_)
        return;
    Move(deltaTime);
    Age(deltaTime);
}

void FloatingNote::StartFade() {
    fading_ = true;
}

void FloatingNote::FadeStep(float deltaTime) {
    fade_ += deltaTime / kFadeTime;
    eng::Image* picture = image ? image->image.get() : nullptr;
    if (fade_ >= 1.0f) {
        if (picture != nullptr)
            picture->set_color({1.0f, 1.0f, 1.0f, 0.0f});
        RemoveSelf();
        return;
    }
    if (picture != nullptr)
        picture->set_color({1.0f, 1.0f, 1.0f, 1.0f - std::clamp(fade_, 0.0f, 1.0f)});
}

void FloatingNote::Move(float deltaTime) {
    phase_ += 0.1f;
    const eng::Vector3 at = transform()->localPosition();
    transform()->set_localPosition({at.x - deltaTime * kSpeed, std::sin(phase_) + at.y + bob_, 0.0f});
}

void FloatingNote::Age(float deltaTime) {
    age_ += deltaTime;
    if (age_ >= kLifetime)
        RemoveSelf();
}

void FloatingNote::RemoveSelf() {
    removed_ = true;
    if (spawner_ != nullptr)
        spawner_->Remove(this);
}

void NoteSpawner::RegisterPrefabCopiers() {
    eng::ComponentCopiers::RegisterParts<FloatingNote>({}, &FloatingNote::image);
    eng::ComponentCopiers::RegisterParts<NoteImage>({}, &NoteImage::image);
}

void NoteSpawner::Init() {
    timer_ = 0.0f;
    previousIndex_ = -1;
    notes_.clear();
    prefab_ = ResolvePrefab();
    if (!prefab_)
        eng::Debug::LogError(std::string("NoteSpawner: the note prefab ") + kPrefabName +
                             " is not loaded; no notes rise");
    LoadSprites();
}

void NoteSpawner::LoadSprites() {
    sprites_.clear();
    for (const char* name : kSpriteNames) {
        eng::Texture2D* texture = ResolveTexture(name);
        if (texture == nullptr)
            continue;
        eng::Sprite* sprite = eng::Sprite::Create(name,
                                                  eng::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                            static_cast<float>(texture->height())),
                                                  eng::Vector2(0.0f, 0.0f));
        sprite->set_texture(texture);
        sprites_.emplace_back(sprite);
    }
}

void NoteSpawner::Update() {
    Advance(eng::Time::deltaTime());
}

void NoteSpawner::Advance(float deltaTime) {
    eng::GameObject* state = playState.get();
    const bool playing = isPlaying && isPlaying() && eng::Alive(state) && state->activeInHierarchy();
    if (playing) {
        timer_ += deltaTime;
        if (timer_ >= kInterval) {
            timer_ = 0.0f;
            Spawn();
        }
    } else {
        FadeAll();
    }
    UpdateAll(deltaTime);
}

void NoteSpawner::Spawn() {
    if (!prefab_)
        return;
    eng::GameObject* made = eng::Instantiate(prefab_.get(), parent ? parent->transform() : nullptr);
    auto* note = made != nullptr ? made->GetComponent<FloatingNote>() : nullptr;
    if (note == nullptr)
        return;
    eng::Sprite* sprite = PickSprite();
    eng::Vector2 position{0.0f, 0.0f};
    if (eng::Transform* from = origin.get(); eng::Alive(from))
        position = {from->localPosition().x, from->localPosition().y};
    note->Setup(sprite, this, position);
    notes_.emplace_back(note);
}

eng::Sprite* NoteSpawner::PickSprite() {
    if (sprites_.empty())
        return nullptr;
    const std::int32_t index = PickIndex(static_cast<std::int32_t>(sprites_.size()), {previousIndex_});
    previousIndex_ = index;
    return sprites_[static_cast<std::size_t>(index)].get();
}

std::int32_t NoteSpawner::PickIndex(std::int32_t count, const std::vector<std::int32_t>& excluded) {
    if (count < 2 || excluded.empty())
        return RandomUtil::Range(count);
    std::vector<std::int32_t> candidates;
    for (std::int32_t i = 0; i < count; ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end())
            candidates.push_back(i);
    if (candidates.empty())
        return RandomUtil::Range(count);
    return candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
}

void NoteSpawner::Remove(FloatingNote* note) {
    for (std::size_t i = notes_.size(); i-- > 0;) {
        if (notes_[i].get() != note)
            continue;
        notes_.erase(notes_.begin() + static_cast<std::ptrdiff_t>(i));
        if (eng::Alive(note))
            eng::Object::Destroy(note->gameObject());
    }
}

void NoteSpawner::UpdateAll(float deltaTime) {
    // A note may remove itself while it updates: walk a copy.
    const std::vector<eng::Ref<FloatingNote>> living = notes_;
    for (const eng::Ref<FloatingNote>& note : living)
        if (note)
            note->Advance(deltaTime);
}

void NoteSpawner::FadeAll() {
    for (const eng::Ref<FloatingNote>& note : notes_)
        if (note && !note->fading())
            note->StartFade();
}

eng::GameObject* NoteSpawner::ResolvePrefab() const {
    return AssetNameListTableB::GetDirect<eng::GameObject>(AssetNameListTableB::kCommonGroup, kPrefabName);
}

eng::Texture2D* NoteSpawner::ResolveTexture(const std::string& name) const {
    return AssetNameListTableB::GetDirect<eng::Texture2D>(AssetNameListTableB::kCommonGroup, name);
}

}  // namespace game
