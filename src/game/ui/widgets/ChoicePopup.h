#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;
class MenuCursor;

// One option of a choice popup: its label, the place its cursor mark follows, the button a pointer click
// goes through, and whether it is enabled (a disabled option is drawn grey and still runs when chosen).
class ChoiceOption : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Button> clickTarget;
    bool enabled = true;

    // The label's colour from the shared table: dimmed (4) while disabled, else the highlight (2) or the
    // normal text colour (0).
    void SetHighlighted(bool highlighted);

    std::string TypeName() const override { return "ChoiceOption"; }
};

// The small question box that many screens share: a message, a caption and two options side by side, each
// with a label and an action (one option when the second is hidden). Its owner fills it, opens it and calls
// Update once a frame while it has the focus: left and right move the cursor (a press at once, a held key
// every 0.23 s, wrapping), decide runs the option under the cursor, cancel runs the second option (and the
// first one before it when asked). Closing is the business of the actions (HideAndDestroy). Main thread only.
class ChoicePopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    // The constant repeat of a held left or right key.
    static constexpr float kRepeatSeconds = 0.23f;

    // Prefab settings.
    eng::Ref<eng::Text> caption;
    eng::Ref<IconLabelView> message;
    eng::Ref<KeyGuideTarget> keyGuide;
    // Two entries are used: option 0 and option 1.
    std::vector<eng::Ref<ChoiceOption>> options;

    // The empty text hides the message; any text is written without its markup tag. A hidden message stays
    // hidden: a caller that wants it back shows it itself.
    void SetMessage(const std::string& text);
    // The message's colour (a packed colour of the shared colour table).
    void SetMessageColor(std::uint32_t packedColour);
    void SetCaption(const std::string& text);
    void SetKeyGuide(std::vector<MessageRequest> requests);
    // Option 0's label and action; with cancelRunsFirst the cancel key runs it too (before the second).
    // InvalidOperationException when the prefab has no option.
    void SetFirstOption(const std::string& label, Action action, bool cancelRunsFirst = false);
    // Option 1's label and action. InvalidOperationException when the prefab has fewer than two options.
    void SetSecondOption(const std::string& label, Action action);
    void SetFirstOptionVisible(bool shown);
    void SetSecondOptionVisible(bool shown);
    // The option the cursor starts on when the popup opens; an index with no option changes nothing.
    void SetCursor(std::int32_t index);

    // Shows the popup, hooks the option clicks (once per popup), creates the cursor on the first opening,
    // puts it on the start option when that option exists, and clears the key guide.
    void Open();
    // Cursor on option 0 with its steady look.
    void ResetCursor();
    // The cursor follows the selected option's anchor and goes under it.
    void PlaceCursorMark();
    // The owner's per-frame call; without the first-sound flag deciding option 0 plays nothing.
    void Update(bool playFirstSound);
    using OverlayPanel::Update;
    void RefreshColours();

    // Decide on the option under the cursor, as the decide key does.
    void Decide();
    // The cursor on the option, as a click on another option does (no sound).
    void SelectOption(std::int32_t index);
    // A pointer click on the option.
    void OnOptionClicked(std::int32_t index);

    std::int32_t cursor() const;
    std::int32_t startIndex() const { return startIndex_; }
    MenuCursor* cursorMark() const { return cursor_.get(); }
    bool clicksHooked() const { return clicksHooked_; }
    bool cancelRunsFirst() const { return cancelRunsFirst_; }

    std::string TypeName() const override { return "ChoicePopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

    // Whether decide and cancel by key play their sounds; a popup whose owner plays the answer's sound
    // turns it off, and its clicks then play the cursor sound themselves.
    bool keySounds_ = true;

private:
    void HookOptionClicks();
    void OnRepeat();
    // Active and enabled options: the ones the cursor moves over.
    std::int32_t ActiveOptionCount() const;
    ChoiceOption* OptionAt(std::int32_t index) const;

    Action firstAction_;
    Action secondAction_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    bool cancelRunsFirst_ = false;
    bool clicksHooked_ = false;
    std::int32_t startIndex_ = 0;
    bool playFirstSound_ = true;
};

}  // namespace game
