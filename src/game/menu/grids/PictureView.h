#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Behaviour;
class Image;
class Sprite;
}  // namespace eng

namespace game {
class KeyGuideBar;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup
}  // namespace game

namespace game::grids {

class PictureDetailPanel;

// The picture of one catalogue entry composed from sprites: a background, an overlay over it at a quarter
// opacity, and parts placed from two lists, beside the detail panel. Sprites are drawn at five times their
// size in world units (natural-size parts at their own size), times a screen factor from the canvas height.
// Decide cycles the entry's variants (ending on the base entry), two switch keys ask the owner for another
// entry, cancel closes. The owner lays the picture out for every entry. Main thread only.
class PictureView : public eng::MonoBehaviour {
public:
    using EntryAction = std::function<void(setup::OverrideFlags* entry)>;
    // An overlay name fragment and the game constant that lifts an overlay of that name.
    using Fragment = std::pair<std::string, std::string>;

    static constexpr float kSpriteScale = 5.0f;
    static constexpr float kDimmed = 90.0f / 255.0f;
    static constexpr std::uint8_t kOverlayAlpha = 63;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr std::int32_t kGuidePages = 211;
    static constexpr std::int32_t kGuideScroll = 482;
    static constexpr std::int32_t kGuideVariant = 478;
    static constexpr std::int32_t kGuideBack = 9;

    // Prefab settings.
    eng::Ref<PictureDetailPanel> detailPanel;
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<eng::Image> background;
    eng::Ref<eng::Image> overlay;
    std::vector<eng::Ref<eng::Image>> partList1;
    std::vector<eng::Ref<eng::Image>> partList2;
    eng::Ref<eng::Behaviour> effect1;
    eng::Ref<eng::Behaviour> effect2;
    // The overlay name fragments, tried in order (none by default: no overlay is lifted).
    std::vector<Fragment> overlayFragments;

    void Setup(setup::CatalogueResources* resources, std::function<void()> onCancel,
               std::function<void()> onSwitch10, std::function<void()> onSwitch9, EntryAction onVariant,
               eng::Vector2 canvasSize, eng::Vector2 heightLimits);
    void SetEntry(setup::OverrideFlags* entry);
    void SetSwitchEnabled(bool enabled) { switchEnabled_ = enabled; }
    void SetOrigin(const eng::Vector3& origin, const eng::Vector3& factors);
    void Layout(eng::Sprite* backgroundSprite, eng::Sprite* overlaySprite, float x, float y);
    // A null sprite, or an index past the chosen list, places nothing.
    void PlacePart(eng::Sprite* sprite, std::int32_t index, std::int32_t x, std::int32_t y, bool inList1,
                   bool dimmed, bool naturalSize);
    void SetEffectFlag(bool value);
    void HideParts();
    void Clear();
    void RefreshDetail();
    // The owner's per-frame call.
    void Tick();
    void Dispose();

    // Canvas height over the reference height while it lies strictly between the two limits, else 1.
    float ScreenScale() const;
    // The sprite's size in world units.
    static eng::Vector2 Bounds(const eng::Sprite* sprite);
    setup::OverrideFlags* currentEntry() const { return current_; }
    bool variantsOn() const { return variantsOn_; }

    std::string TypeName() const override { return "grids::PictureView"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildGuide(bool withDecide);
    void HandleInput();
    bool HasOrigin() const;
    std::int32_t OverlayLift(const eng::Sprite* sprite) const;

    RepeatTimer timer_;
    std::function<void()> onCancel_;
    std::function<void()> onSwitch10_;
    std::function<void()> onSwitch9_;
    EntryAction onVariant_;
    setup::OverrideFlags* current_ = nullptr;
    setup::OverrideFlags* cycleBase_ = nullptr;
    std::int32_t variantIndex_ = 0;
    bool switchEnabled_ = false;
    bool variantsOn_ = false;
    std::vector<MessageRequest> guideWithDecide_;
    std::vector<MessageRequest> guideWithoutDecide_;
    eng::Vector2 canvasSize_{0.0f, 0.0f};
    eng::Vector2 heightLimits_{0.0f, 0.0f};
    eng::Vector3 origin_{0.0f, 0.0f, 0.0f};
    eng::Vector3 factors_{1.0f, 1.0f, 1.0f};
};

}  // namespace game::grids
