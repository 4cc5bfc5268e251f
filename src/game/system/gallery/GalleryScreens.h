#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/system/gallery/GalleryScreen.h"

namespace game {

// The gallery's two screens, least forms over RecentAssetCache: what their controllers call (Initialize,
// Open, Tick, Hide) and the picks that lead elsewhere. Each screen takes one pick until it is opened again,
// so a key held through the fade that follows a pick asks for nothing more. Main thread only.

// The grid: a cursor over the pictures 0 to the cache's highest index; left and right move it by one, up and
// down by a row (kColumns), round at both ends. Decide makes the cursor's picture the current one and calls
// `chosen`; cancel calls `back`. An empty gallery (highest index -1) has nothing to choose.
class GalleryGridScreen : public GalleryScreen {
public:
    static constexpr std::int32_t kColumns = 3;

    // Scene settings: where the cursor's picture label goes (optional).
    eng::Ref<eng::Text> caption;

    void Initialize() override;
    // Puts the cursor on the current picture and takes input.
    void Open() override;
    // One frame of input while open.
    void Tick() override;
    void Hide() override;

    std::int32_t Cursor() const { return cursor_; }
    bool IsOpen() const { return open_; }

    std::string TypeName() const override { return "GalleryGridScreen"; }

private:
    void Move(std::int32_t step);
    void ShowCaption();

    std::int32_t cursor_ = 0;
    bool open_ = false;
};

// The detail: the current picture full size. Left and right page to the previous and next picture, round at
// both ends, loading each as it is shown; cancel calls `back`.
class GalleryDetailScreen : public GalleryScreen {
public:
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::Text> caption;

    void Initialize() override;
    // Shows the current picture (asking for its load) and takes input.
    void Open() override;
    void Tick() override;
    void Hide() override;

    bool IsOpen() const { return open_; }
    // The picture shown (null until it has loaded).
    const eng::Sprite* Shown() const { return picture ? picture->sprite() : nullptr; }

    std::string TypeName() const override { return "GalleryDetailScreen"; }

private:
    void ShowCurrent();
    // Shows the picture of the record id once the cache holds it.
    eng::Routine ShowWhenLoaded(std::int32_t key);

    bool open_ = false;
    eng::Coroutine showing_;
};

}  // namespace game
