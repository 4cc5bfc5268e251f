#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Behaviour;
class ScrollRect;
class Text;
}  // namespace eng

namespace game {
class KeyGuideBar;
namespace setup {
class CatalogueResources;
class OverrideFlags;
class RecordDetailRows;
}  // namespace setup
}  // namespace game

namespace game::grids {

// The text side of the picture view: the entry's number and name over its detail rows in a vertical scroll
// area. Up and down (held, with key repeat) scroll it by a step, the page keys jump to its top or bottom, the
// wheel turns it; arrows show whether more lies above or below, and while the view may switch entries, the
// side arrows and a small guide of the two switch keys show. Positions the panel sets stay within 0.0001 and
// 0.9999. Main thread only.
class PictureDetailPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kDetailRowsKey = "CatalogueDetailRows";
    static constexpr float kTop = 0.9999f;
    static constexpr float kBottom = 0.0001f;
    static constexpr float kLayoutPause = 0.1f;
    static constexpr std::int32_t kJumpSound = 2;

    // Prefab settings.
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> leftArrow;
    eng::Ref<eng::GameObject> rightArrow;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<KeyGuideBar> guideBar;
    float step = 0.05f;

    // The detail rows made under the content (when the resources have them), the content's layout
    // component taken, the switch guide set, the arrows bound to the scroll position. NullReferenceException
    // without a guide bar.
    void Setup(setup::CatalogueResources* resources);
    // Number, name and detail rows of the entry; the content's layout is paused for 0.1 s. Without detail
    // rows the rows are left out and the rest is done.
    void Show(const setup::OverrideFlags* entry);
    // The picture view's per-frame call.
    void Tick();
    void SetSwitchArrows(bool on);
    void UpdateArrows(eng::ScrollRect* rect);
    void RefreshArrows() { UpdateArrows(scrollRect.get()); }
    void ScrollBy(eng::ScrollRect* rect, std::int32_t direction) const;
    void JumpTo(eng::ScrollRect* rect, float position);
    void Dispose();

    setup::RecordDetailRows* detailRows() const { return detailRows_.get(); }
    eng::Behaviour* layout() const { return layout_.get(); }

    std::string TypeName() const override { return "grids::PictureDetailPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void HandleInput();
    eng::Routine LayoutRoutine();

    eng::Ref<setup::RecordDetailRows> detailRows_;
    eng::Ref<eng::Behaviour> layout_;
    RepeatTimer timer_;
    bool switchArrows_ = false;
};

}  // namespace game::grids
