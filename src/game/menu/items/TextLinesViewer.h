#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/items/SystemMenuOwner.h"

namespace eng {
class Text;
}

namespace game {

class LabeledButton;
class RecyclingListView;

// A page of the system menu showing the lines of one text page (the credits of the message language), one
// line a row of a scrolling list, with a title, a close button and a message label; opening scrolls the list
// smoothly to its top. The page's text asset is asked for at the set-up and read once it has loaded (at the
// set-up or at a later opening). States: 0 closed, 1 open. Main thread only.
class TextLinesViewer : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    // The title's viewer reads the same pages.
    static constexpr const char* kPageName = "credits";

    // Prefab settings.
    eng::Ref<LabeledButton> closeButton;
    eng::Ref<eng::Text> title;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::Text> messageLabel;
    // Run by Close, B first; either may be empty.
    std::function<void()> closedActionA;
    std::function<void()> closedActionB;

    // The owner kept, the message label reset, the states built, the title and close button set up, hidden,
    // the lines read (when their asset is there) and bound to the list.
    void Setup(SystemMenuOwner owner);
    // Shown (state 1) or hidden (state 0); the owner's parts the other way.
    void SetVisible(bool on);
    void Update() override;
    // Hidden, the owner's parts shown, state 0, action B then action A, sound 902.
    void Close();
    void SetTitle();
    void SetupCloseButton();
    void BindLines();
    void ResetMessageLabel();

    // The text page's asset name in the current message language.
    static std::string AssetName();
    const std::vector<std::string>& lines() const { return lines_; }
    std::int32_t CurrentState() const;

    std::string TypeName() const override { return "TextLinesViewer"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    // The lines of the page's asset, once it has loaded: false while it is still loading.
    bool ReadLines();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    SystemMenuOwner owner_;
    std::vector<std::string> lines_;
    bool linesRead_ = false;
};

}  // namespace game
