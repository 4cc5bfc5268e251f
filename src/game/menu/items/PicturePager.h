#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace eng

namespace game {

// The pointer-driven viewer's picture with its previous and next arrows: positions 0 to the cache's highest
// index (a picture's id is its position + 1). Showing a position loads its picture through the recent-asset
// cache and fits it to the picture's height in the prefab; paging fades the screen out and in around it. A
// picture that does not arrive (it fails, or kPictureWaitFrames pass) shows the placeholder and is logged by
// its id. Every part is optional. Main thread only.
class PicturePager : public eng::MonoBehaviour {
public:
    using PictureShown = std::function<void(std::int32_t id)>;

    static constexpr float kFadeOutSeconds = 0.6f;
    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr int kPictureWaitFrames = 600;

    // Prefab settings.
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::GameObject> placeholder;
    eng::Ref<eng::Button> previousArrow;
    eng::Ref<eng::GameObject> previousArrowObject;
    eng::Ref<eng::Button> nextArrow;
    eng::Ref<eng::GameObject> nextArrowObject;

    // Stores the callback, takes the cache's highest index as the limit and the picture's height as the
    // maximum, binds the arrows.
    void Setup(PictureShown onShown);
    void BindArrows();
    void ShowPage(std::int32_t id);
    void Refresh();
    // One position on (back); at the limit (at 0) nothing, not even a sound.
    void Next();
    void Previous();
    // Both arrows shown; with limit 0 both hidden; otherwise the previous one hidden at 0 and the next one
    // at the limit.
    void UpdateArrows();
    // The sprite at its own size, or scaled down to exactly the maximum height when it is taller.
    void ShowSprite(eng::Sprite* sprite);
    void ShowAll();

    std::int32_t position() const { return position_; }
    std::int32_t limit() const { return limit_; }
    float maxHeight() const { return maxHeight_; }
    // The routine of the latest showing is still running.
    bool IsShowing() const { return showing_ && !showing_.IsFinished(); }

    std::string TypeName() const override { return "PicturePager"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    eng::Routine ShowRoutine();
    eng::Routine PageTurnRoutine();
    void StartShowing(eng::Routine routine);

    std::int32_t position_ = 0;
    std::int32_t limit_ = 0;
    float maxHeight_ = 0.0f;
    PictureShown onShown_;
    eng::Coroutine showing_;
};

}  // namespace game
