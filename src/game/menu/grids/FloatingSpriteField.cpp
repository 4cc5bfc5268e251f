/*
 * Spawns, steps and removes the sprites that float up from the leader. Begin clears the old run
 * and loads the assets; after that Step either counts towards the next spawn or sends the sprites
 * away, and then moves them all. A sprite that has finished calls back into Remove from within
 * that last pass.
 */
#include "game/menu/grids/FloatingSpriteField.h"

#include <algorithm>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/FloatingSprite.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/save/FloatingMotion.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game::grids {

FloatingSpriteField::FloatingSpriteField() = default;
FloatingSpriteField::~FloatingSpriteField() = default;

void FloatingSpriteField::Begin() {
    timer_ = 0.0f;
    previousPicture_ = -1;
    for (const eng::Ref<FloatingSprite>& sprite : sprites_)
        if (FloatingSprite* alive = sprite.get(); eng::Alive(alive))
            eng::Object::Destroy(alive->gameObject());
    // Cleared in one go after the loop; calling Remove for each sprite would erase from the list
    // while it is being walked.
    sprites_.clear();
    if (!eng::Alive(prefab.get()))
        prefab = AssetNameListTableB::GetDirect<eng::GameObject>(kPrefabGroup, kPrefabName);
    LoadSprites();
}

void FloatingSpriteField::LoadSprites() {
    pictures_.clear();
    for (const std::string& name : pictureNames)
        if (eng::Sprite* sprite = AssetNameListTableB::GetDirect<eng::Sprite>(kPictureGroup, name))
            pictures_.emplace_back(sprite);
}

void FloatingSpriteField::Step() {
    // The timer keeps its value while the music or the leader pauses: stopped at 0.6 with an
    // interval of 1, it needs only 0.4 more afterwards.
    if (leader->stands && trackList->playing) {
        timer_ += eng::Time::deltaTime();
        if (timer_ >= interval) {
            // The excess is dropped, so one frame spawns at most one sprite. With frames of 0.4
            // the timer reaches 1.2, spawns and starts again from 0, not 0.2.
            timer_ = 0.0f;
            Spawn();
        }
    } else {
        ReleaseAll();
    }
    // Coming last, this gives a new sprite its first step, and a released one its first fading
    // step, in the same frame.
    UpdateAll();
}

void FloatingSpriteField::Spawn() {
    const eng::GameObject* original = prefab.get();
    if (!eng::Alive(original))
        return;
    eng::Transform* under = eng::Alive(parent.get()) ? parent.get() : transform();
    eng::GameObject* instance = eng::PrefabCatalog::Instantiate(original, under);
    auto* sprite = instance->GetComponent<FloatingSprite>();
    if (sprite == nullptr)
        return;
    eng::Sprite* picture = PickSprite();
    const eng::Vector3 at = leader->transform()->localPosition();
    sprite->Init(picture, this, {at.x, at.y});
    sprites_.emplace_back(sprite);
}

eng::Sprite* FloatingSpriteField::PickSprite() {
    const std::int32_t index =
        FloatingMotion::PickNext(static_cast<std::int32_t>(pictures_.size()), previousPicture_);
    // A negative index means there are no pictures; Init then leaves the image of the prefab as it
    // is.
    return index >= 0 ? pictures_[static_cast<std::size_t>(index)].get() : nullptr;
}

std::int32_t FloatingSpriteField::PickIndexExcluding(std::int32_t count,
                                                     const std::vector<std::int32_t>& excluded) {
    return FloatingMotion::PickIndex(count, excluded);
}

void FloatingSpriteField::ReleaseAll() {
    // This runs in every frame without music, so sprites already leaving are passed over. They
    // stay in the list until their own Step removes them.
    for (const eng::Ref<FloatingSprite>& sprite : sprites_)
        if (FloatingSprite* alive = sprite.get(); eng::Alive(alive) && !alive->Leaving())
            alive->Leave();
}

void FloatingSpriteField::UpdateAll() {
    // A sprite that removes itself moves the next one into its index; that one waits for the next frame.
    for (std::size_t index = 0; index < sprites_.size(); ++index)
        if (FloatingSprite* sprite = sprites_[index].get(); eng::Alive(sprite))
            sprite->Step();
}

void FloatingSpriteField::Remove(FloatingSprite* sprite) {
    // Walking backwards, an erase shifts only places already visited, so no entry is missed.
    for (std::size_t index = sprites_.size(); index-- > 0;)
        if (sprites_[index].get() == sprite)
            sprites_.erase(sprites_.begin() + static_cast<std::ptrdiff_t>(index));
    if (eng::Alive(sprite))
        eng::Object::Destroy(sprite->gameObject());
}

}  // namespace game::grids
