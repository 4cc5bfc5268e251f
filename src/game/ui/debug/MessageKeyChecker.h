#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class MessageCheckerView;
class MessageKeyRow;
class UiComponentRef;

// The message key checker: every key of the current language's message tables in a list, narrowed by a
// typed fragment, and the message of a chosen key shown in the game's own message window, so a developer
// steps through every text as the game lays it out. Next and previous stay on the last and first key of the
// filtered list; with a filter matching nothing they show nothing. Main thread only.
class MessageKeyChecker : public eng::MonoBehaviour {
public:
    eng::Ref<MessageCheckerView> view;
    // Binds the side panel while it shows.
    eng::Ref<UiComponentRef> panelRef;

    // Reads every key, keeps the row prefab, hides the panels and lists every key from the first.
    void Open(eng::GameObject* rowPrefab);
    // Lists the keys holding the text (ordinal; the empty text matches every key), in table order, each row
    // showing its key's message when clicked, and scrolls the list to its top. The index is left as it is.
    void SetFilter(const std::string& text);
    std::vector<std::string> GetFiltered() const;
    // The next key of the filtered list (the last stays), after closing the window.
    void Next();
    // The previous key (the first stays).
    void Previous();
    // Closes the window and shows the key's message at the end of the frame; nothing for the empty key.
    void ShowMessage(const std::string& key);
    // A row made from the prefab under the view's root, set up with the key; null without a prefab.
    MessageKeyRow* CreateRow(const std::string& key);
    // Shows or hides the first side panel and binds it to the panel reference.
    void SetPanelActive(bool active);

    const std::vector<std::string>& allKeys() const { return allKeys_; }
    std::int32_t currentIndex() const { return currentIndex_; }
    const std::string& currentKey() const { return currentKey_; }
    const std::string& filter() const { return filter_; }

    std::string TypeName() const override { return "MessageKeyChecker"; }

private:
    void ShowAt(std::int32_t index);
    eng::Routine ShowAtEndOfFrame(std::string key);

    std::vector<std::string> allKeys_;
    std::int32_t currentIndex_ = 0;
    std::vector<eng::Ref<MessageKeyRow>> rows_;
    std::string currentKey_;
    eng::Ref<eng::GameObject> rowPrefab_;
    std::string filter_;
};

}  // namespace game
