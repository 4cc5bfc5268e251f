/*
 * Stateless helpers that turn the poses of a sprite set into frame lists, put a frame on an image,
 * recognise what an image shows and fit the image to its sprite. Of and One build the lists Show
 * indexes, while Shows and ShowsName both compare through AssetName. A missing set, a dead image
 * or an absent pose ends in an empty list, false or an untouched image.
 */
#include "game/menu/save/PoseFrames.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game {

std::vector<eng::Ref<eng::Sprite>> PoseFrames::Of(const ViewerSpriteSet* set, std::int32_t kind) {
    std::vector<eng::Ref<eng::Sprite>> frames;
    if (set == nullptr)
        return frames;
    for (eng::Sprite* sprite : set->GetSprites(kind))
        frames.emplace_back(sprite);
    return frames;
}

std::vector<eng::Ref<eng::Sprite>> PoseFrames::One(const ViewerSpriteSet* set, std::int32_t pose) {
    std::vector<eng::Ref<eng::Sprite>> frames;
    if (set == nullptr)
        return frames;
    if (eng::Sprite* sprite = set->GetSprite(pose); sprite != nullptr)
        frames.emplace_back(sprite);
    return frames;
}

void PoseFrames::Show(eng::Image* image, const std::vector<eng::Ref<eng::Sprite>>& frames,
                      std::int32_t index) {
    if (!eng::Alive(image) || frames.empty())
        return;
    const auto count = static_cast<std::int32_t>(frames.size());
    // The remainder keeps the sign of the index, so count is added before the second modulo: with
    // 4 frames, -1 becomes 3 and 5 becomes 1.
    const std::int32_t at = ((index % count) + count) % count;
    image->set_sprite(frames[static_cast<std::size_t>(at)].get());
}

void PoseFrames::ShowPose(eng::Image* image, const ViewerSpriteSet* set, std::int32_t pose) {
    if (!eng::Alive(image) || set == nullptr)
        return;
    if (eng::Sprite* sprite = set->GetSprite(pose); sprite != nullptr)
        image->set_sprite(sprite);
}

std::string PoseFrames::AssetName(const eng::Sprite* sprite) {
    if (!eng::Alive(sprite))
        return {};
    if (const eng::Texture* texture = sprite->texture(); eng::Alive(texture))
        return texture->name();
    return sprite->name();
}

bool PoseFrames::Shows(const eng::Image* image, const ViewerSpriteSet* set, std::int32_t pose) {
    if (!eng::Alive(image) || set == nullptr)
        return false;
    const eng::Sprite* posed = set->GetSprite(pose);
    // Names are compared, not pointers, so two different sprites cut from one texture count as the
    // same pose.
    return posed != nullptr && eng::Alive(image->sprite()) && AssetName(image->sprite()) == AssetName(posed);
}

bool PoseFrames::ShowsName(const eng::Image* image, const std::string& name) {
    return eng::Alive(image) && !name.empty() && eng::Alive(image->sprite()) &&
           AssetName(image->sprite()) == name;
}

void PoseFrames::SizeToSprite(eng::Image* image) {
    if (!eng::Alive(image) || !eng::Alive(image->sprite()))
        return;
    auto* rect = dynamic_cast<eng::RectTransform*>(image->transform());
    if (rect == nullptr)
        return;
    const eng::Rect& pixels = image->sprite()->rect();
    // Rounded up to whole units: a sprite 10 pixels wide gives 42.1, hence 43.
    rect->set_sizeDelta({std::ceil(pixels.width * kDrawScale), std::ceil(pixels.height * kDrawScale)});
}

}  // namespace game
