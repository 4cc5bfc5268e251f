/*
 * Builds the actions behind a popup's Yes and No buttons; both use the lent owner by reference, so
 * it must outlive the buttons and survive the closing of its popup, since the sound player is read
 * from it afterwards.
 */
#include "game/menu/popups/PopupAnswerClosures.h"

#include <utility>

#include "game/menu/items/SlideInPanel.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game::popups {

namespace {

void PlaySe(const PopupAnswerClosures::Owner& owner, std::int32_t id) {
    if (owner.playSe)
        owner.playSe(id);
    else if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void ClosePopup(PopupAnswerClosures::Owner& owner) {
    if (owner.closePopup) {
        // Moved out and emptied before the call, so a second answer finds nothing left to close
        // and the close action may store a new one.
        const std::function<void()> close = std::move(owner.closePopup);
        owner.closePopup = nullptr;
        close();
    }
}

}  // namespace

std::function<void()> PopupAnswerClosures::Yes(Owner& owner, std::int32_t value) {
    return [&owner, value] {
        if (items::SlideInPanel* panel = owner.slideIn.get())
            panel->ResetPosition();
        // Invoke takes its own copy of the result action, so the action may replace onResult while
        // it runs.
        Invoke(owner.onResult, value)();
        ClosePopup(owner);
        PlaySe(owner, CommonSe::Confirm);
    };
}

std::function<void()> PopupAnswerClosures::No(Owner& owner) {
    return [&owner] {
        ClosePopup(owner);
        PlaySe(owner, CommonSe::Cancel);
    };
}

std::function<void()> PopupAnswerClosures::Invoke(std::function<void(std::int32_t)> action,
                                                  std::int32_t value) {
    return [action = std::move(action), value] {
        if (action)
            action(value);
    };
}

}  // namespace game::popups
