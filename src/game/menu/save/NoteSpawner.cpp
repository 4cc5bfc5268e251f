/*
 * Makes small note pictures rise while music plays and fades them out when it stops. Each frame
 * the spawner advances its timer, perhaps makes a note, then steps every living one through the
 * shared motion. A note that reports its end asks the spawner to drop it from the list and destroy
 * its object, so the two call each other within one frame. Init must run before notes can appear,
 * because it resolves the prefab and builds the sprites.
 */
#include "game/menu/save/NoteSpawner.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/AssetNameListTableB.h"

namespace game {

void NoteImage::SetSprite(eng::Sprite* sprite) {
    if (sprite != nullptr && image)
        image->set_sprite(sprite);
}

void FloatingNote::Setup(eng::Sprite* sprite, NoteSpawner* spawner, eng::Vector2 position) {
    if (image)
        image->SetSprite(sprite);
    // Both flags are cleared before the motion begins, so a note set up again does not start out
    // fading or removed.
    fading_ = false;
    removed_ = false;
    spawner_ = spawner;
    motion_.Begin(transform(), position, spawnOffset_);
}

void FloatingNote::Advance(float deltaTime) {
    if (removed_)
        return;
    // A note without a picture still moves and ages; the motion is then given null for the image.
    eng::Image* picture = image ? image->image.get() : nullptr;
    if (motion_.Step(transform(), picture, scale_, deltaTime, fading_))
        RemoveSelf();
}

void FloatingNote::StartFade() {
    fading_ = true;
}

void FloatingNote::RemoveSelf() {
    // The flag goes up before the spawner destroys the object, so a further Advance on this note
    // returns at once.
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
    // No sprite has been used yet, so the first pick excludes none.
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
        // Skipping closes the gap: if the second texture is missing, the third name's sprite takes
        // index 1, so indexes follow the loaded sprites and not the name list.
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
    // All conditions must hold: a callback is set, it says yes, and the state object is alive and
    // active in the hierarchy. Otherwise the notes fade.
    const bool playing = isPlaying && isPlaying() && eng::Alive(state) && state->activeInHierarchy();
    if (playing) {
        timer_ += deltaTime;
        if (timer_ >= kInterval) {
            // The timer restarts from zero and drops the excess, so frames of 0.3 seconds give a
            // note every 1.2 seconds, and one long frame gives one note, not several.
            timer_ = 0.0f;
            Spawn();
        }
    } else {
        // The timer keeps its value here: stopping at 0.6 seconds means the next note comes about
        // 0.4 seconds after playback resumes.
        FadeAll();
    }
    // Runs in both cases, so fading notes keep moving until they end, and a note made above gets
    // its first step in this same frame.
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
    const std::int32_t index =
        FloatingMotion::PickNext(static_cast<std::int32_t>(sprites_.size()), previousIndex_);
    // A negative index means there are no sprites; the null result lets the note keep its prefab's
    // picture.
    return index >= 0 ? sprites_[static_cast<std::size_t>(index)].get() : nullptr;
}

std::int32_t NoteSpawner::PickIndex(std::int32_t count, const std::vector<std::int32_t>& excluded) {
    return FloatingMotion::PickIndex(count, excluded);
}

void NoteSpawner::Remove(FloatingNote* note) {
    // Walking from the back keeps the indexes still to visit valid after an erase, and testing
    // before the decrement ends the loop properly for an empty list.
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

// Called every frame while nothing plays, so notes already fading are passed over. A fade is not
// taken back when the music resumes; those notes finish and new ones join them.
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
