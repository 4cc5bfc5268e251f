#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class MenuCursor;
class SpriteAnimationRow;

namespace lists {
class OptionLabel;
}  // namespace lists

// A small panel laid over a screen: a caption, a message, an optional animated sprite and two options. Left
// and right move the cursor between the options that are shown and enabled, at once on a press and then
// every 0.23 s while held, wrapping; decide runs the option under the cursor, cancel the second option's
// action (the first one's before it when asked). A click on an option moves the cursor there; a click on
// the option under the cursor decides it. The owner calls Tick once a frame while the panel is shown and
// hides it through the base. Main thread only.
class OverlayChoicePanel : public OverlayPanel {
public:
    // One option: its label (colour and enabled flag), the anchor the cursor sits on and its click target.
    struct OptionRow {
        eng::Ref<lists::OptionLabel> label;
        eng::Ref<eng::GameObject> anchor;
        eng::Ref<eng::Button> click;
    };

    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings.
    eng::Ref<SpriteAnimationRow> spriteRow;
    eng::Ref<eng::Text> messageLabel;
    eng::Ref<eng::Text> captionLabel;
    std::vector<OptionRow> optionRows;

    std::string GetMessage() const;
    std::string GetCaption() const;
    void SetMessage(const std::string& text);
    void SetCaption(const std::string& text);
    // The option setters and the visibility setters need two option rows (InvalidOperationException).
    void SetFirstOption(const std::string& text, std::function<void()> action, bool cancelRunsFirst);
    void SetSecondOption(const std::string& text, std::function<void()> action);
    void SetFirstOptionVisible(bool visible);
    void SetSecondOptionVisible(bool visible);
    // Kept only for an index of an option row that exists.
    void SetInitialIndex(std::int32_t index);
    void SetAnimationFrame(std::int32_t graphicsGroup, std::int32_t graphicsId);

    // Shown with its content, the sprite reset, the option clicks bound (once), the cursor made (once) and
    // put on the initial option, the message highlighted.
    void Show();
    // The owner's per-frame step.
    void Tick();
    // An option's click: decides the option under the cursor, else moves the cursor there.
    void OnOptionClicked(std::int32_t row);

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t initialIndex() const { return initialIndex_; }

    std::string TypeName() const override { return "OverlayChoicePanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void RegisterOptionClicks();
    void PlaceCursor();
    void HighlightOptions();
    void MoveCursor();
    void RunChosen(std::int32_t index);
    std::int32_t CountLiveOptions() const;
    OptionRow& RowOrThrow(std::size_t index);

    std::function<void()> firstAction_;
    std::function<void()> secondAction_;
    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> cursor_;
    bool clicksRegistered_ = false;
    std::int32_t initialIndex_ = 0;
    bool cancelRunsFirst_ = false;
};

}  // namespace game
