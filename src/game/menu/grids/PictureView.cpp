/*
 * Composes the picture from a background, an overlay and parts, and turns key presses into calls
 * to the owner. Setup comes first, because the screen factor used by Layout and PlacePart is
 * worked out from the canvas size and limits it stores. SetEntry picks the entry and its variant
 * cycle, and SetOrigin switches placement from anchored positions to a world origin. HandleInput
 * does not lay anything out: it only calls the owner's callbacks, and the owner then sets the
 * entry and places the sprites.
 */
#include "game/menu/grids/PictureView.h"

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/GameConstants.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/PictureDetailPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game::grids {

namespace {

bool PicturePressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

// Null for a missing image or a transform that is no RectTransform; SetSize and SetAnchored then
// do nothing.
eng::RectTransform* RectOf(eng::Image* image) {
    return image != nullptr ? dynamic_cast<eng::RectTransform*>(image->transform()) : nullptr;
}

void SetSize(eng::Image* image, const eng::Vector2& size) {
    if (eng::RectTransform* rect = RectOf(image))
        rect->set_sizeDelta(size);
}

void SetAnchored(eng::Image* image, const eng::Vector2& position) {
    if (eng::RectTransform* rect = RectOf(image))
        rect->set_anchoredPosition(position);
}

// Moves the image to the world position's x and y, keeping its own z.
void MoveTo(eng::Image* image, const eng::Vector3& origin) {
    // The image is not tested here, so callers must pass one that exists.
    const eng::Vector3 at = image->transform()->position();
    image->transform()->set_position({origin.x, origin.y, at.z});
}

MessageRequest PictureGuide(std::int32_t place, std::vector<int> slots) {
    std::vector<const InputAction*> actions;
    for (int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}

}  // namespace

eng::Vector2 PictureView::Bounds(const eng::Sprite* sprite) {
    if (sprite == nullptr)
        return {0.0f, 0.0f};
    // A sprite of 200 by 100 pixels at 100 pixels per unit gives 2 by 1. A unit of zero or less
    // counts as 1, which avoids dividing by zero.
    const float unit = sprite->pixelsPerUnit() > 0.0f ? sprite->pixelsPerUnit() : 1.0f;
    return {sprite->rect().width / unit, sprite->rect().height / unit};
}

void PictureView::Setup(setup::CatalogueResources* resources, std::function<void()> onCancel,
                        std::function<void()> onSwitch10, std::function<void()> onSwitch9,
                        EntryAction onVariant, eng::Vector2 canvasSize, eng::Vector2 heightLimits) {
    switchEnabled_ = true;
    variantsOn_ = true;
    if (keyGuide)
        keyGuide->Clear();
    // The panel throws when it has no guide bar; the callbacks and sizes below are then not
    // stored.
    if (detailPanel)
        detailPanel->Setup(resources);
    BuildGuide(variantsOn_);
    onCancel_ = std::move(onCancel);
    onSwitch10_ = std::move(onSwitch10);
    onSwitch9_ = std::move(onSwitch9);
    onVariant_ = std::move(onVariant);
    canvasSize_ = canvasSize;
    heightLimits_ = heightLimits;
}

void PictureView::BuildGuide(bool withDecide) {
    std::vector<MessageRequest>& cached = withDecide ? guideWithDecide_ : guideWithoutDecide_;
    // Each of the two guides is built on first use and kept until Dispose, so changing entries
    // only swaps the cached list.
    if (cached.empty()) {
        cached.push_back(PictureGuide(kGuidePages, {13, 14}));
        cached.push_back(PictureGuide(kGuideScroll, {5, 6}));
        if (withDecide)
            cached.push_back(PictureGuide(kGuideVariant, {1}));
        cached.push_back(PictureGuide(kGuideBack, {2}));
    }
    if (keyGuide)
        keyGuide->SetEntries(cached);
}

void PictureView::SetEntry(setup::OverrideFlags* entry) {
    // Only the pointer is kept, so the entry must live until it is replaced or Dispose runs.
    current_ = entry;
    // Only an entry with this flag starts a new cycle. Any other entry leaves the base and index
    // alone, so an owner can show a variant through SetEntry and the next press goes on from
    // there.
    if (entry != nullptr && entry->restartVariants) {
        cycleBase_ = entry;
        variantIndex_ = 0;
    }
    variantsOn_ = entry != nullptr && entry->variantsOn;
    BuildGuide(variantsOn_);
}

void PictureView::SetOrigin(const eng::Vector3& origin, const eng::Vector3& factors) {
    origin_ = origin;
    factors_ = factors;
}

bool PictureView::HasOrigin() const {
    // The zero vector stands for no origin, so SetOrigin with zeros returns to anchored placement.
    return origin_.x != 0.0f || origin_.y != 0.0f || origin_.z != 0.0f;
}

float PictureView::ScreenScale() const {
    const float height = canvasSize_.y;
    // The y limit is the lower one and also the reference height. With limits x = 2000 and y =
    // 1000, a height of 1500 gives 1.5, while 1000 and 2000 themselves give 1. Limits left at zero
    // also give 1.
    return heightLimits_.y < height && height < heightLimits_.x ? height / heightLimits_.y : 1.0f;
}

std::int32_t PictureView::OverlayLift(const eng::Sprite* sprite) const {
    const std::string name = sprite != nullptr ? sprite->name() : std::string();
    for (const Fragment& fragment : overlayFragments) {
        if (name.find(fragment.first) == std::string::npos)
            continue;
        // The first fragment found in the name decides. An empty fragment is found in every name,
        // so it ends the search with no lift.
        return fragment.first.empty() ? 0 : GameConstants::GetInt(fragment.second);
    }
    return 0;
}

void PictureView::Layout(eng::Sprite* backgroundSprite, eng::Sprite* overlaySprite, float x, float y) {
    float backgroundHeight = 0.0f;
    // Without a background the overlay is sized at factor 1 and anchored at the origin.
    const float s = backgroundSprite != nullptr ? ScreenScale() : 1.0f;
    const eng::Vector2 pos =
        backgroundSprite != nullptr ? eng::Vector2{x * s, y * s} : eng::Vector2{0.0f, 0.0f};
    const eng::Vector2 backgroundBounds = Bounds(backgroundSprite);
    if (backgroundSprite != nullptr && background) {
        background->set_sprite(backgroundSprite);
        // Bounds of 2 by 1 at a screen factor of 1.5 give 15 by 7.5.
        eng::Vector2 size{backgroundBounds.x * kSpriteScale * s, backgroundBounds.y * kSpriteScale * s};
        if (!HasOrigin()) {
            SetAnchored(background.get(), pos);
        } else {
            // With an origin, x and y play no part in placing the background, and the factors
            // stretch its size.
            MoveTo(background.get(), origin_);
            size = {size.x * factors_.x, size.y * factors_.y};
        }
        SetSize(background.get(), size);
        // Taken after the factors, since the overlay's offset below needs the height as drawn. It
        // stays 0 when no background is placed.
        backgroundHeight = size.y;
        UiExtensions::SetObjectActive(background->gameObject(), true);
    }
    if (!overlay)
        return;
    if (overlaySprite == nullptr) {
        overlay->set_sprite(nullptr);
        UiExtensions::SetObjectActive(overlay->gameObject(), false);
        SetAnchored(overlay.get(), pos);
        return;
    }
    overlay->set_sprite(overlaySprite);
    const eng::Vector2 overlayBounds = Bounds(overlaySprite);
    eng::Vector2 size{overlayBounds.x * kSpriteScale * s, overlayBounds.y * kSpriteScale * s};
    eng::Color colour = overlay->color();
    // 63 / 255 is about 0.25; the image's own red, green and blue are kept.
    colour.a = static_cast<float>(kOverlayAlpha) / 255.0f;
    overlay->set_color(colour);
    // With an origin the overlay takes the background's size instead of its own. The two heights
    // then match and the offset below comes down to minus the lift.
    if (HasOrigin())
        size = {backgroundBounds.x * kSpriteScale * s * factors_.x,
                backgroundBounds.y * kSpriteScale * s * factors_.y};
    SetSize(overlay.get(), size);
    const float lift = static_cast<float>(OverlayLift(overlaySprite)) * kSpriteScale * s;
    // With centred pivots this lines up the bottom edges: heights 20 and 15 move the overlay up by
    // 2.5. The lift is then subtracted, so a positive one lowers the overlay; a lift constant of 2
    // at screen factor 1 takes off 10.
    const float offset = size.y / 2.0f - backgroundHeight / 2.0f - lift;
    if (!HasOrigin()) {
        SetAnchored(overlay.get(), {pos.x, pos.y + offset});
    } else {
        // The order matters: MoveTo replaces the anchored x and y, and the offset is added to the
        // local position read after that move.
        SetAnchored(overlay.get(), pos);
        MoveTo(overlay.get(), origin_);
        const eng::Vector3 local = overlay->transform()->localPosition();
        overlay->transform()->set_localPosition({local.x, local.y + offset, local.z});
    }
    UiExtensions::SetObjectActive(overlay->gameObject(), true);
}

void PictureView::PlacePart(eng::Sprite* sprite, std::int32_t index, std::int32_t x, std::int32_t y,
                            bool inList1, bool dimmed, bool naturalSize) {
    const std::vector<eng::Ref<eng::Image>>& list = inList1 ? partList1 : partList2;
    if (sprite == nullptr || index < 0 || index >= static_cast<std::int32_t>(list.size()))
        return;
    eng::Image* part = list[static_cast<std::size_t>(index)].get();
    if (part == nullptr)
        return;
    const float g = naturalSize ? 1.0f : kSpriteScale;
    const float s = ScreenScale();
    const eng::Vector2 bounds = Bounds(sprite);
    part->set_sprite(sprite);
    eng::Vector2 size{bounds.x * g * s, bounds.y * g * s};
    if (!HasOrigin()) {
        SetAnchored(part, {static_cast<float>(x) * s, static_cast<float>(y) * s});
    } else {
        MoveTo(part, origin_);
        const eng::Vector3 local = part->transform()->localPosition();
        // Here x and y are added in local units without the screen factor, unlike the anchored
        // case above; the factors change only the size.
        part->transform()->set_localPosition(
            {local.x + static_cast<float>(x), local.y + static_cast<float>(y), local.z});
        size = {size.x * factors_.x, size.y * factors_.y};
    }
    SetSize(part, size);
    UiExtensions::SetObjectActive(part->gameObject(), true);
    const float c = dimmed ? kDimmed : 1.0f;
    // Set on every placement, so a part dimmed for one entry returns to full colour for the next.
    // Dimming brings the colour to about 0.35 and leaves the part opaque.
    part->set_color({c, c, c, 1.0f});
}

void PictureView::SetEffectFlag(bool value) {
    if (effect1)
        effect1->set_enabled(value);
    if (effect2 && overlay)
        effect2->set_enabled(value);
}

void PictureView::HideParts() {
    for (const auto* list : {&partList1, &partList2})
        for (const auto& part : *list)
            if (part) {
                part->set_sprite(nullptr);
                UiExtensions::SetObjectActive(part->gameObject(), false);
            }
}

void PictureView::Clear() {
    // A change made with SetSwitchEnabled reaches the panel's arrows here, at the next Clear.
    if (detailPanel)
        detailPanel->SetSwitchArrows(switchEnabled_);
    if (background)
        UiExtensions::SetObjectActive(background->gameObject(), false);
    if (overlay)
        UiExtensions::SetObjectActive(overlay->gameObject(), false);
    HideParts();
}

void PictureView::RefreshDetail() {
    if (detailPanel)
        detailPanel->Show(current_);
}

void PictureView::Tick() {
    // Start 0: the handler runs every frame and acts on fresh presses only.
    timer_.Tick([this] { HandleInput(); }, 0.0f, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    if (detailPanel)
        detailPanel->Tick();
}

void PictureView::HandleInput() {
    // At most one action runs per call, in the order cancel, variant, slot 9, slot 10.
    if (PicturePressed(2)) {
        PlaySe(kCancelSound);
        if (onCancel_)
            onCancel_();
    } else if (PicturePressed(1)) {
        if (!variantsOn_ || cycleBase_ == nullptr)
            return;
        PlaySe(kMoveSound);
        const std::int32_t i = variantIndex_;
        variantIndex_ = i + 1;
        setup::OverrideFlags* shown = nullptr;
        // With two variants, presses show variant 0, variant 1, then the base with the index back
        // at 0. With no variants each press shows the base.
        if (static_cast<std::int32_t>(cycleBase_->variants.size()) < i + 1) {
            variantIndex_ = 0;
            shown = cycleBase_;
        } else {
            shown = cycleBase_->variants[static_cast<std::size_t>(i)];
        }
        // Called after the index is updated, because the owner may call SetEntry from here and
        // restart the cycle.
        if (onVariant_)
            onVariant_(shown);
    } else if (PicturePressed(9)) {
        if (!switchEnabled_)
            return;
        PlaySe(kMoveSound);
        if (onSwitch9_)
            onSwitch9_();
    } else if (PicturePressed(10)) {
        if (!switchEnabled_)
            return;
        PlaySe(kMoveSound);
        if (onSwitch10_)
            onSwitch10_();
    }
}

void PictureView::Dispose() {
    if (detailPanel)
        detailPanel->Dispose();
    current_ = nullptr;
    // With no base the variant key does nothing until SetEntry gives a new one.
    cycleBase_ = nullptr;
    onCancel_ = nullptr;
    onSwitch10_ = nullptr;
    onSwitch9_ = nullptr;
    guideWithDecide_.clear();
    guideWithoutDecide_.clear();
}

void PictureView::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::grids
