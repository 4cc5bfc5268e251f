/*
 * Passes a name edit to the shared text input service and reports its result through the
 * callbacks. Each Show takes a new request number and Close retires it, so an answer to an earlier
 * request is dropped.
 */
#include "game/ui/managers/NameEntryWindow.h"

#include <cstdint>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/ui/managers/TextInputService.h"

namespace game {

void NameEntryWindow::Setup(const OwnedCharacter& /*character*/, const std::string& name) {
    name_ = name;
}

void NameEntryWindow::SetTitle(const std::string& title) {
    title_ = title;
}

void NameEntryWindow::SetCallbacks(std::function<void(const std::string&)> onFinished,
                                   std::function<void()> onCancel) {
    onFinished_ = std::move(onFinished);
    onCancel_ = std::move(onCancel);
}

void NameEntryWindow::Show() {
    shown_ = true;
    cancelPending_ = false;
    const std::size_t request = ++request_;
    // The answer may come after this window is gone, so self is tested before its request number
    // is read.
    const eng::Ref<NameEntryWindow> self(this);
    const auto answer = [self, request](bool finished, const std::string& text) {
        if (self && self->request_ == request)
            self->Answer(finished, text);
    };
    const bool opened =
        TextInputService::HasInstance() &&
        TextInputService::Instance()->Open(
            title_, name_, static_cast<std::int32_t>(kNameWidth),
            [answer](const std::string& text) { answer(true, text); }, [answer] { answer(false, {}); });
    if (!opened) {
        eng::Debug::LogError(TypeName() + ": no text input can be opened; the entry is cancelled");
        // Answered on the next frame: the flow is still entering its entry state now.
        cancelPending_ = true;
    }
}

void NameEntryWindow::Close() {
    shown_ = false;
    cancelPending_ = false;
    // Makes the number held by an open request stale, even if the window is shown again before it
    // answers.
    ++request_;
}

void NameEntryWindow::Update() {
    if (!cancelPending_)
        return;
    // Cleared before answering, so a callback that calls Show can set it again.
    cancelPending_ = false;
    Answer(false, {});
}

void NameEntryWindow::Answer(bool finished, const std::string& text) {
    // shown_ stays set after an answer; only Close lowers it.
    if (!shown_)
        return;
    if (finished) {
        if (onFinished_)
            onFinished_(text);
    } else if (onCancel_) {
        onCancel_();
    }
}

}  // namespace game
