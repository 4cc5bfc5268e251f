#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace game {

// The gallery viewer's pages: page p shows the picture of record p + 1 over the pages 0 to the gallery
// cache's highest index. Turning a page (actions 7 and 8, only while the screen is revealed after a fade;
// nothing at either end) plays sound 2, covers the screen over 0.6 s, loads and shows the new page and
// reveals it over 0.4 s. A picture taller than the prefab's picture is scaled down to that height with its
// aspect kept; a smaller one keeps its size. A picture that cannot load ends the wait with the cache's error
// naming its record: the page shows without a picture and the fades finish. Main thread only.
class GalleryPager : public eng::MonoBehaviour {
public:
    // The arrow states: one page, the first, a middle one, the final one.
    static constexpr std::int32_t kSinglePage = 1;
    static constexpr std::int32_t kFirstPage = 2;
    static constexpr std::int32_t kMiddlePage = 3;
    static constexpr std::int32_t kFinalPage = 4;
    static constexpr float kCoverSeconds = 0.6f;
    static constexpr float kRevealSeconds = 0.4f;

    // Prefab settings.
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::GameObject> previousArrow;
    eng::Ref<eng::GameObject> nextArrow;

    // Keeps the callback (given the record id after each page is shown), reads the highest page and
    // remembers the picture's height in the prefab as the limit.
    void Init(std::function<void(std::int32_t)> pageShown);
    // Shows the page of the record id.
    void ShowPage(std::int32_t recordId);
    void Refresh();
    void HandleInput();
    void NextPage();
    void PreviousPage();
    void UpdateArrows();
    void RefreshArrowsIf(bool flag) {
        if (flag)
            UpdateArrows();
    }

    // The size a picture of `size` is shown at under the height limit.
    static eng::Vector2 FittedSize(eng::Vector2 size, float maximumHeight);

    std::int32_t page() const { return page_; }
    std::int32_t arrowState() const { return arrowState_; }
    std::int32_t highestPage() const { return highestPage_; }
    float maximumHeight() const { return maximumHeight_; }
    // A page is being loaded or turned.
    bool IsBusy() const { return busy_; }

    std::string TypeName() const override { return "GalleryPager"; }

protected:
    // A sound effect of the sound manager (nothing without one).
    virtual void PlaySe(std::int32_t id);

private:
    void Step(std::int32_t delta);
    eng::Routine PageRoutine();
    eng::Routine PageTurnRoutine();

    std::int32_t page_ = 0;
    std::int32_t arrowState_ = 0;
    std::int32_t highestPage_ = 0;
    float maximumHeight_ = 0.0f;
    bool busy_ = false;
    std::function<void(std::int32_t)> pageShown_;
    eng::Coroutine running_;
};

}  // namespace game
