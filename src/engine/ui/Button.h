#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

// A clickable UI part: its click event. A data holder like the other UI parts: nothing is drawn, and a
// pointer press reaches it through Press, which raises the click event only while the button takes input
// (active, enabled and interactable). Main thread only.
class Button final : public Selectable {
public:
    // The listeners of the click event, called in the order they were added.
    class ClickEvent {
    public:
        using Listener = std::function<void()>;
        void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
        void RemoveAllListeners() { listeners_.clear(); }
        std::size_t listenerCount() const { return listeners_.size(); }
        // A listener may add or remove listeners: the call goes to those listed when it began.
        void Invoke() {
            const std::vector<Listener> listeners = listeners_;
            for (const Listener& listener : listeners)
                listener();
        }

    private:
        std::vector<Listener> listeners_;
    };

    ClickEvent onClick;

    // A pointer press: the click event when the button takes input; false when it does not.
    bool Press() {
        if (!IsInteractable())
            return false;
        onClick.Invoke();
        return true;
    }

    std::string TypeName() const override { return "Button"; }
};

}  // namespace eng
