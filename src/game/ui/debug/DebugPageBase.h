#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Component;
}  // namespace eng

namespace game {

class ChoicePopup;
class MenuCursor;

// The base of every debug page: the page switcher asks it for its title, sets it up once, steps it every
// frame while it is the current page, tells it when it gains or loses that place, and reads no input while
// it is busy. The debug overlay hands each page its battle log view. A page may ask a yes/no question in a
// popup it places in the overlay's popup layer; while that popup is up the overlay's page panel shows.
// Main thread only.
class DebugPageBase : public eng::MonoBehaviour {
public:
    // The two fixed option labels of a question.
    static constexpr const char* kYesLabel = "Yes";
    static constexpr const char* kNoLabel = "No";

    virtual std::string GetTitle() = 0;
    virtual void Initialize() = 0;
    virtual void UpdatePage() = 0;
    virtual void SetShown(bool shown) = 0;
    // True while the page owns the input.
    virtual bool IsBusy() = 0;

    // Shows the overlay's page panel exactly while this page's popup is up.
    void Update() override;

    // The page's context: the overlay's battle log view.
    void SetContext(eng::Component* logView) { logView_ = logView; }
    eng::Component* logView() const { return logView_.get(); }

    // Opens the question popup, or reuses the open one (its cursor stays). An option shows only with its
    // action; choosing it runs the action and then closes the popup.
    void ShowChoicePopup(const std::string& message, const std::string& caption, std::function<void()> first,
                         std::function<void()> second);
    // Hides and destroys the popup.
    void ClosePopup();
    // Leaves a plain message: both options hidden. Nothing without a popup.
    void HidePopupOptions();
    // The popup's input step (decide sounds for both options). Nothing without a popup.
    void UpdatePopup();
    bool IsPopupOpen() const { return static_cast<bool>(popup_); }
    ChoicePopup* popup() const { return popup_.get(); }

    // A whole number of a field; nothing for text that is not one.
    static std::optional<std::int32_t> ParseWhole(const std::string& text);

    // The page's menu cursor (scene setting, or made by the page).
    eng::Ref<MenuCursor> cursor;

protected:
    // A page control's press runs the action; nothing for a control the page's view lacks.
    static void BindButton(const eng::Ref<eng::Button>& button, std::function<void()> action);
    // A new popup from the part factory (null without one).
    virtual ChoicePopup* MakePopup();

private:
    eng::Ref<ChoicePopup> popup_;
    eng::Ref<eng::Component> logView_;
};

}  // namespace game
