#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {
class MenuCursor;
}  // namespace game

namespace game::title {

class TwoOptionPanelView;

// The shop's question with two answers side by side: a caption made from a message template and two names,
// and two options whose captions are fixed texts. Left and right (key repeat, no wrap) or a click move
// between the options; decide runs the action of the option under the cursor. The host handles cancel.
// Main thread only.
class TwoOptionPanel : public eng::MonoBehaviour {
public:
    // The caption template and its two name marks, and the captions of the two options.
    static constexpr std::int32_t kTemplatePlace = 205;
    static constexpr const char* kFirstMark = "{first}";
    static constexpr const char* kSecondMark = "{second}";
    static constexpr std::int32_t kFirstOptionPlace = 177;
    static constexpr std::int32_t kSecondOptionPlace = 178;
    static constexpr std::int32_t kMoveSound = 2;

    // One option's click target; its index is the option's.
    struct ClickTarget {
        std::int32_t index = 0;
        std::function<void()> onClick;
        void Click() const {
            if (onClick)
                onClick();
        }
    };

    // Prefab settings: the view, where the cursor sits on each option and each option's click target.
    eng::Ref<TwoOptionPanelView> view;
    std::vector<eng::Ref<eng::GameObject>> optionAnchors;
    std::vector<ClickTarget> optionTargets;

    // Once after the panel is made: the view cleared and shown, the cursor made (hidden), the clicks bound.
    void Initialize();
    // The caption of the two names, the option captions, and the cursor on the second option. A missing
    // action is skipped.
    void Setup(const std::string& firstName, const std::string& secondName, std::function<void()> firstAction,
               std::function<void()> secondAction);
    // The input of a frame while the panel has the focus.
    void UpdateInput();
    void Hide();
    void MoveTo(std::int32_t index);
    // The cursor attached to the anchor at the index, its local position reset; nothing outside the list.
    static void AttachCursor(MenuCursor* cursor, const std::vector<eng::Ref<eng::GameObject>>& anchors,
                             std::int32_t index);

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;

    std::string TypeName() const override { return "title::TwoOptionPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void SetHighlight(std::int32_t index);
    void MoveCursor();
    void RegisterOptionClicks();
    void OnOptionClicked(std::int32_t index);
    void LayoutCaption(const std::string& firstName, const std::string& secondName);

    std::function<void(std::int32_t)> onDecide_;
    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game::title
