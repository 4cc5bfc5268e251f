#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
}

namespace game {

class MenuCursor;

// The base of every debug page: the page switcher asks it for its title, sets it up once, steps it every
// frame while it is the current page, tells it when it gains or loses that place, and reads no input while
// it is busy. The debug overlay hands each page its battle log view. Main thread only.
class DebugPageBase : public eng::MonoBehaviour {
public:
    virtual std::string GetTitle() = 0;
    virtual void Initialize() = 0;
    virtual void UpdatePage() = 0;
    virtual void SetShown(bool shown) = 0;
    // True while the page owns the input.
    virtual bool IsBusy() = 0;

    // The page's context: the overlay's battle log view.
    void SetContext(eng::Component* logView) { logView_ = logView; }
    eng::Component* logView() const { return logView_.get(); }

    // The page's menu cursor (scene setting, or made by the page).
    eng::Ref<MenuCursor> cursor;

private:
    eng::Ref<eng::Component> logView_;
};

}  // namespace game
