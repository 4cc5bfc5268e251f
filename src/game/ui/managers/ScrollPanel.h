#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

// One line of a scroll panel's page: kind 0 one text, kind 1 a left and a right text, kind 2 a picture (its
// first key is the picture's asset name). Texts are message keys; alignments 1, 2, 3 are left, centre, right.
struct ScrollEntry {
    std::int32_t kind = 0;
    std::vector<std::string> first;
    std::int32_t firstAlignment = 1;
    std::vector<std::string> second;
    std::int32_t secondAlignment = 1;
};

// The page text: one entry a line, fields split by '|': kind|alignment|key,key,... and, for kind 1,
// |alignment|key,...; empty lines and lines starting with '#' are skipped. A line that does not read is
// skipped with one warning naming it.
std::vector<ScrollEntry> ParseScrollEntries(std::string_view text);

// The panel's parts on its prefab: the template of each item kind, the parent the items are made under, the
// viewport, the moved content and the canvas group.
class ScrollPanelView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> textTemplate;
    eng::Ref<eng::GameObject> twoTextTemplate;
    eng::Ref<eng::GameObject> imageTemplate;
    eng::Ref<eng::Transform> contentParent;
    eng::Ref<eng::RectTransform> viewport;
    eng::Ref<eng::RectTransform> content;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    std::string TypeName() const override { return "ScrollPanelView"; }
};

// The items of the three kinds, each with the height it takes in the column.
class ScrollTextItem : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    float height = 48.0f;
    std::string TypeName() const override { return "ScrollTextItem"; }
};
class ScrollTwoTextItem : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> left;
    eng::Ref<eng::Text> right;
    float height = 48.0f;
    std::string TypeName() const override { return "ScrollTwoTextItem"; }
};
class ScrollImageItem : public eng::MonoBehaviour {
public:
    std::string assetName;
    std::int32_t alignment = 0;
    eng::Vector2 size{0.0f, 0.0f};
    std::string TypeName() const override { return "ScrollImageItem"; }
};

// A column of items rolled upwards over a duration: state 0 idle, 1 starting, 2 rolling, 3 paused, 4 ending,
// 5 finished. The requested state is taken by the next step. Main thread only.
class ScrollPanel : public eng::MonoBehaviour {
public:
    eng::Ref<ScrollPanelView> view;

    // Enters state 0 with nothing requested.
    void Setup();
    // The current state's frame action, then the requested state when it differs.
    void Step();
    void Play();
    void Pause();
    void Resume();
    void SkipToEnd();
    void Reset();
    bool IsBusy() const;
    bool IsFinished() const;
    // The canvas group's alpha 1 or 0.
    void SetVisible(bool visible);
    // Every item goes, then one item per entry, at once; the content's height becomes the column's.
    void SetItems(const std::vector<ScrollEntry>& entries);
    // The same over frames, five items a frame.
    eng::Routine BuildItems(std::vector<ScrollEntry> entries);
    void ClearItems();
    void ResetPosition();
    void SetDuration(float seconds) { duration_ = seconds; }

    std::int32_t GetState() const { return state_; }
    std::int32_t GetRequestedState() const { return requested_; }
    const eng::Vector2& GetCurrentPosition() const { return current_; }
    const eng::Vector2& GetEndPosition() const { return end_; }
    float GetDuration() const { return duration_; }
    const std::vector<eng::Ref<eng::GameObject>>& Items() const { return items_; }

    // Each text is looked up in the message table (variables substituted) and joined with the separator:
    // every text but the last is followed by it, unless it is empty or the separator itself (then alone);
    // the last is added unless it is empty or the separator.
    static std::string JoinTexts(const std::vector<std::string>& keys);
    static constexpr const char* kLineSeparator = "\n";
    // The copiers of the panel's parts and items, so a copy of the panel (or of an item template) points at
    // its own parts.
    static void RegisterCopiers();

    std::string TypeName() const override { return "ScrollPanel"; }

private:
    void ChangeState(std::int32_t state);
    void EnterState(std::int32_t state);
    void Roll();
    void AddItem(const ScrollEntry& entry);
    void SetContentPosition(const eng::Vector2& position);
    eng::Routine SettleStart();

    std::int32_t state_ = -1;
    std::int32_t requested_ = 0;
    eng::Vector2 current_{0.0f, 0.0f};
    eng::Vector2 start_{0.0f, 0.0f};
    eng::Vector2 end_{0.0f, 0.0f};
    float startTime_ = 0.0f;
    float duration_ = 1.0f;
    float columnHeight_ = 0.0f;
    std::vector<eng::Ref<eng::GameObject>> items_;
};

}  // namespace game
