/*
 * Runs one notice at a time through a shared view, with hasCurrent deciding whether Request shows
 * a notice or queues it, and Update polling for dismissal.
 */
#include "game/core/NoticeQueue.h"

#include <utility>

#include "engine/core/Errors.h"

namespace game {

void NoticeQueue::Awake() {
    pending.clear();
}

void NoticeQueue::Request(const std::string& key, Action action) {
    if ((hasCurrent && key == currentKey) || pending.contains(key))
        return;
    if (hasCurrent) {
        pending.emplace(key, std::move(action));
        return;
    }
    currentKey = key;
    hasCurrent = true;
    currentAction = std::move(action);
    view->SetActive(true);
}

void NoticeQueue::Update() {
    if (!isDismissed || !hasCurrent || !isDismissed())
        return;
    if (!currentAction)
        throw eng::NullReferenceException("NoticeQueue: the notice '" + currentKey + "' has no action");
    // The action may request further notices: take it before the queue moves on.
    const Action action = std::move(currentAction);
    // hasCurrent and currentKey still describe this notice here, so a different key requested by
    // the action is queued and the same key is ignored.
    action();
    if (!pending.empty()) {
        auto first = pending.begin();
        currentKey = first->first;
        currentAction = std::move(first->second);
        // Erased only after the key was copied and the action moved out.
        pending.erase(currentKey);
        return;
    }
    currentKey.clear();
    hasCurrent = false;
    currentAction = nullptr;
    view->SetActive(false);
}

}  // namespace game
