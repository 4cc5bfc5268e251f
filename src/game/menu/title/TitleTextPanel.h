#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/title/TitlePanels.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class KeyGuideBar;
class ListScreenPanel;
class TextLinesView;
class TitleMenu;
class TitleTextPanelParts;
struct MessageRequest;

// The title's scrolling text viewer: the credits of the message language ("credits_english",
// "credits_german"), one line per row of a scrolling list under the caption, the title's parts hidden while
// it is open. Up and down (held: repeating) or the wheel scroll it; cancel closes it. The set-up asks for the
// text asset; the lines fill once it has loaded (when the viewer opens or on a later frame while it is open)
// and again when the language has changed. A language whose page the registry does not hold shows the empty
// page (two empty lines), never a wait. Its list panel is reset at the set-up and opened with the viewer.
// States: 0 closed, 1 open. Main thread only.
class TitleTextPanel : public TitleOverlayPanel {
public:
    static constexpr const char* kPageName = "credits";
    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    // How far one step of the up and down keys moves the list (of its whole normalized range).
    static constexpr float kScrollStep = 0.05f;

    // Scene settings; each may be missing.
    eng::Ref<ListScreenPanel> listPanel;
    eng::Ref<TitleTextPanelParts> parts;
    eng::Ref<KeyGuideBar> keyGuide;
    // Holds the lines of the page's text asset.
    eng::Ref<TextLinesView> page;

    // Remembers the title, builds the states, resets the parts with the caption and the list panel, hides
    // the panel and asks for the page's text asset.
    void Setup(TitleMenu* title);
    // The title's open: the list panel opened, the lines filled when their text is there, the viewer shown.
    void Open();
    // Shows (state 1) or hides (state 0) the panel, the title's parts the opposite.
    void SetOpen(bool open);
    // The title's per-frame step: the lines filled once their text has loaded, then the state's step.
    void Step();
    // The caption's text (key 375), as the set-up writes it.
    void SetCaption();

    // The page's asset name in the current message language.
    static std::string PageName();
    // The asset name the lines come from; empty until they are filled.
    const std::string& filledPage() const { return filledPage_; }
    std::int32_t state() const { return states_.CurrentKey(); }
    // The list's vertical normalized position (1 top, 0 end); 1 without a list.
    float scrollPosition() const;
    // The key guide's requests while the panel is open.
    static std::vector<MessageRequest> BuildKeyGuide();

    void OnDestroy() override;

    std::string TypeName() const override { return "TitleTextPanel"; }

private:
    void BuildStates();
    void OnEnterOpen();
    void OnUpdateOpen();
    void ClearKeyGuide();
    void ScrollStep();
    void BindLines();
    void FillPage();

    StateMachine<std::int32_t> states_;
    RepeatTimer repeat_;
    std::string filledPage_;
    bool built_ = false;
};

}  // namespace game
