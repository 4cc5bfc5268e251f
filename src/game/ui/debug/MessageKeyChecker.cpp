/*
 * Copies all message keys on opening and derives every list from that copy by substring match. The
 * filtered list is not cached, so stepping and showing compute it again from the present filter. A
 * clicked row, Next and Previous all end in ShowMessage, which records the index and key, closes
 * the window and reopens it through a coroutine. The index counts within the filtered list, so the
 * same number can mean another key once the filter changes.
 */
#include "game/ui/debug/MessageKeyChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/debug/DebugPrefabCopies.h"
#include "game/ui/debug/MessageCheckerView.h"
#include "game/ui/debug/MessageKeyRow.h"
#include "game/ui/message/MessageWindowPresenter.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game {

void MessageKeyChecker::Open(eng::GameObject* rowPrefab) {
    allKeys_ = MessageTable::HasInstance() ? MessageTable::Instance()->Keys() : std::vector<std::string>{};
    rowPrefab_ = rowPrefab;
    if (view)
        view->HidePanels();
    // Needs allKeys_ filled first, since it binds the rows from it.
    SetFilter("");
    currentIndex_ = 0;
}

std::vector<std::string> MessageKeyChecker::GetFiltered() const {
    if (filter_.empty())
        return allKeys_;
    std::vector<std::string> keys;
    std::copy_if(allKeys_.begin(), allKeys_.end(), std::back_inserter(keys),
                 [this](const std::string& key) { return key.find(filter_) != std::string::npos; });
    return keys;
}

void MessageKeyChecker::SetFilter(const std::string& text) {
    filter_ = text;
    // The filter is stored before this test, so Next and Previous follow it even without a list
    // view.
    if (!view || !view->listView)
        return;
    const std::vector<std::string> keys = GetFiltered();
    ListViewBinder::Bind<std::string>(
        view->listView.get(), keys, [this](const std::string& key, eng::GameObject* row) {
            if (auto* made = row->GetComponent<MessageKeyRow>())
                made->Setup(key, [this](const std::string& shown) { ShowMessage(shown); });
        });
    view->listView->SmoothScrollToTop();
}

void MessageKeyChecker::ShowMessage(const std::string& key) {
    if (key.empty())
        return;
    const std::vector<std::string> keys = GetFiltered();
    const auto found = std::find(keys.begin(), keys.end(), key);
    // An index of -1 marks a key outside the filtered list; from there both Next and Previous go
    // to index 0.
    currentIndex_ = found != keys.end() ? static_cast<std::int32_t>(found - keys.begin()) : -1;
    currentKey_ = key;
    MessageWindowPresenter::Instance().Close();
    StartCoroutine(ShowAtEndOfFrame(key));
}

// Takes the key by value, because the coroutine goes on after the caller's string may be gone.
eng::Routine MessageKeyChecker::ShowAtEndOfFrame(std::string key) {
    // The window closed this frame opens again once the frame is over.
    co_yield eng::WaitForEndOfFrame{};
    MessageWindowPresenter::Instance().Show(key, 0, 0, true, 0, false, 0, 0.0f);
}

void MessageKeyChecker::ShowAt(std::int32_t index) {
    const std::vector<std::string> keys = GetFiltered();
    if (index < 0 || index >= static_cast<std::int32_t>(keys.size()))
        return;
    ShowMessage(keys[static_cast<std::size_t>(index)]);
}

void MessageKeyChecker::Next() {
    const auto count = static_cast<std::int32_t>(GetFiltered().size());
    // With 5 keys, index 4 stays 4 and its message is shown again. With no match the result is -1,
    // which ShowAt rejects, so the window is just closed.
    currentIndex_ = std::min(currentIndex_ + 1, count - 1);
    MessageWindowPresenter::Instance().Close();
    ShowAt(currentIndex_);
}

void MessageKeyChecker::Previous() {
    // Unlike Next, this leaves the closing to ShowMessage, so with no match the window stays as it
    // was.
    currentIndex_ = std::max(currentIndex_ - 1, 0);
    ShowAt(currentIndex_);
}

MessageKeyRow* MessageKeyChecker::CreateRow(const std::string& key) {
    if (!rowPrefab_)
        return nullptr;
    RegisterDebugPrefabCopiers();
    eng::GameObject* parent = view && view->root ? view->root.get() : gameObject();
    eng::GameObject* made = eng::Instantiate(rowPrefab_.get(), parent->transform());
    auto* row = made->GetComponent<MessageKeyRow>();
    if (row == nullptr)
        return nullptr;
    row->Setup(key, [this](const std::string& shown) { ShowMessage(shown); });
    rows_.emplace_back(row);
    return row;
}

void MessageKeyChecker::SetPanelActive(bool active) {
    eng::GameObject* panel = view ? view->panelA.get() : nullptr;
    UiExtensions::SetObjectActive(panel, active);
    if (panelRef)
        panelRef->Bind(panel);
}

}  // namespace game
