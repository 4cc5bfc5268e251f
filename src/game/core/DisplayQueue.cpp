/*
 * Keeps the shown request apart from the waiting ones, so a new key is checked against both; a
 * duplicate's payload is dropped, not swapped in.
 */
#include "game/core/DisplayQueue.h"

#include <utility>

namespace game {

void DisplayQueue::Request(std::int32_t key, std::any payload) {
    if (currentKey_ == key || waiting_.contains(key))
        return;
    if (currentKey_) {
        waiting_[key] = std::move(payload);
        return;
    }
    Show(key, std::move(payload));
}

void DisplayQueue::Next() {
    currentKey_.reset();
    payload_.reset();
    if (waiting_.empty()) {
        if (eng::GameObject* object = display.get())
            object->SetActive(false);
        return;
    }
    // With 7 shown and 3 then 5 waiting, 3 comes next. Key and payload are taken out before the
    // erase removes their entry.
    auto oldest = waiting_.begin();
    const std::int32_t key = oldest->first;
    std::any payload = std::move(oldest->second);
    waiting_.erase(key);
    Show(key, std::move(payload));
}

void DisplayQueue::Show(std::int32_t key, std::any payload) {
    currentKey_ = key;
    payload_ = std::move(payload);
    if (eng::GameObject* object = display.get())
        object->SetActive(true);
}

}  // namespace game
