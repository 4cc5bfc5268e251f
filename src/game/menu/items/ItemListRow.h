#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class IconLabelView;
}

namespace game::items {

// The parts of one row of a list of owned things; every part may be missing and every access is null-safe.
class ItemListRowView : public eng::MonoBehaviour {
public:
    // Shown beside fixed texts A and B.
    static constexpr const char* kFixedTextA = "x";
    static constexpr const char* kFixedTextB = "/";

    // Prefab settings.
    eng::Ref<IconLabelView> label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Text> secondCount;
    eng::Ref<eng::Text> header;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::Text> countCaption;
    eng::Ref<eng::GameObject> marker;
    eng::Ref<eng::Text> fixedTextA;
    eng::Ref<eng::Text> fixedTextB;
    eng::Ref<eng::GameObject> contentRoot;
    eng::Ref<eng::GameObject> normalKindObject;
    eng::Ref<eng::GameObject> kind5Object;

    void Clear();
    void Reset();
    void SetName(const std::string& name);
    void SetCountText(const std::string& text);
    void SetLabelColor(std::uint32_t packed);
    void SetCountColor(std::uint32_t packed);
    void ApplyKindLook(const ItemRowRecord& record);
    // True: the kind-5 look (the second count in place of the count and its caption).
    void SetAltCountMode(bool alt);
    void SetCountVisible(bool visible);
    void ShowCount();
    void ShowUnavailable();
    void ShowCountCaption();
    void ShowFixedTextA();
    void ShowFixedTextB();
    void ShowOptionalParts();
    void ShowLabel(bool visible);
    void SetMarkerVisible(bool visible);

    std::string TypeName() const override { return "ItemListRowView"; }
};

// One row of a list of owned things: shows the display record it is given (name, count or the unavailable
// text, the kind-5 look), its selected and marked looks, its normal and grey colours, and the slides two rows
// play when they swap places. It holds no game rule and reports clicks. Main thread only.
class ItemListRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(const ItemRowRecord&)>;

    // Animator bools of the row's button.
    static constexpr const char* kSelected = "Selected";
    static constexpr const char* kMarked = "Marked";
    // The state of an entry this list cannot offer.
    static constexpr std::int32_t kUnavailableState = 2;
    static constexpr std::int32_t kAltKind = 5;
    static constexpr float kSlideDistance = 1000.0f;
    static constexpr float kSlideSeconds = 0.2f;

    // Prefab settings.
    eng::Ref<ItemListRowView> view;

    ClickAction onClick;

    void Setup(ClickAction action);
    // With freeCountOnly the count shown is the count less the in-use count (negative allowed).
    void SetData(const ItemRowRecord* record, bool freeCountOnly);
    void SetSelected(bool on);
    void SetMarked(bool on);
    void SetButtonEnabled(bool on);
    void SetInteractable(bool on);
    void SetCountVisible(bool visible);
    void SetMarkerVisible(bool visible);
    void SetNormalColor();
    void SetDisabledColor();
    void SetEnabledLook(bool enabled);
    void RestorePosition();
    void BindClick();
    void RestoreSelectedLook();
    void OnClick();
    // The second part of the row's view (its button's object), beside the label the cursor anchors on
    // first; none without a view or a button.
    eng::GameObject* GetSecondAnchor() const;

    eng::Routine SlideOutLeft(std::function<void()> done);
    eng::Routine SlideInFromLeft(std::function<void()> done);
    eng::Routine SlideOutRight(std::function<void()> done);
    eng::Routine SlideInFromRight(std::function<void()> done);
    // Moves the target's local position from one point to another over the duration on an ease-in-out
    // curve, ends on the final point and then runs the done action once.
    static eng::Routine MoveLocal(eng::GameObject* target, eng::Vector3 from, eng::Vector3 to, float duration,
                                  std::function<void()> done);

    const std::optional<ItemRowRecord>& data() const { return data_; }
    bool selected() const { return selected_; }
    bool marked() const { return marked_; }
    bool enabledLook() const { return enabledLook_; }

    std::string TypeName() const override { return "ItemListRow"; }

    // An animator loses its parameters while disabled: the selected look comes back on every enable.
    void OnEnable() override { RestoreSelectedLook(); }

private:
    eng::Routine Slide(float fromOffset, float toOffset, std::function<void()> done);

    std::optional<ItemRowRecord> data_;
    eng::Vector3 restPosition_{};
    bool selected_ = false;
    bool marked_ = false;
    bool enabledLook_ = true;
};

}  // namespace game::items
