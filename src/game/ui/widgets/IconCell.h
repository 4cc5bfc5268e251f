#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace game {

// One icon of a detail panel: the icon key it shows and its image. Main thread only.
class IconCell : public eng::MonoBehaviour {
public:
    // The image shows the sprite at `factor` times its size (nothing for a missing image or sprite).
    void SetIcon(eng::Sprite* sprite, float factor);
    // Every cell hidden, then for each key the first living cell of that key shown (a key met twice shows
    // its cell once, a key without a cell shows nothing).
    static void ShowFirstOfEach(const std::vector<eng::Ref<IconCell>>& cells,
                                const std::vector<std::int32_t>& keys);

    std::int32_t key = 0;
    eng::Ref<eng::Image> image;

    std::string TypeName() const override { return "IconCell"; }
};

}  // namespace game
