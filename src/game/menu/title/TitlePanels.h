#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class ListScreenPanel;
class TextLinesView;
class TitleMenu;

// A panel that opens over the title, hiding the title's parts, and closes on cancel: the title's parts come
// back (which returns the title to its main menu) and the close action runs. The title's settings window and
// text viewer take this form.
class TitleOverlayPanel : public eng::MonoBehaviour {
public:
    std::function<void()> onClosed;

    // Remembers the title and hides the panel.
    void Initialize(TitleMenu* title);
    // Shows or hides the panel; the title's parts take the opposite.
    void SetShown(bool shown);
    // The owner's per-frame step: cancel closes it (sound 902).
    void Step();
    bool isShown() const { return shown_; }

protected:
    virtual void PlaySe(std::int32_t id);
    TitleMenu* title() const { return title_.get(); }

private:
    eng::Ref<TitleMenu> title_;
    bool shown_ = false;
};

// The title's scrolling text viewer: a list screen whose panel (labels, frames, markers, key guide, items and
// list screens) is reset when the title sets the viewer up and opened each time the viewer opens, and a text
// page with one label per line of the page's text asset in the message language ("credits_english",
// "credits_german"). The set-up asks for the asset; the page fills once it has loaded (when the viewer opens
// or on a later frame while it is shown) and again when the language has changed. A language whose page the
// registry does not hold shows the empty page (two empty lines), never a wait.
class TitleTextPanel : public TitleOverlayPanel {
public:
    static constexpr const char* kPageName = "credits";

    // Scene settings; may be missing.
    eng::Ref<ListScreenPanel> listPanel;
    // The page the line labels go under, and the label each line copies (kept outside the page).
    eng::Ref<TextLinesView> page;
    eng::Ref<eng::GameObject> lineLabel;

    // Initialize, then the list panel reset and the page's text asset asked for.
    void Setup(TitleMenu* title);
    // The list panel opened, the page filled when its text is there, then the viewer shown over the title.
    void Open();
    // The page filled once its text has loaded, then the panel's step (cancel closes it).
    void Step();

    // The page's asset name in the current message language.
    static std::string PageName();
    // The asset name the page's lines come from; empty until they are filled.
    const std::string& filledPage() const { return filledPage_; }

    std::string TypeName() const override { return "TitleTextPanel"; }

private:
    void FillPage();

    std::string filledPage_;
};

}  // namespace game
