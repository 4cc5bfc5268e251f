#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

// The guide window: a guide master record's title with its pages (the guide_page rows naming it, in id
// order), shown one page at a time. Decide turns to the next page and closes the window after the last; the
// close action runs once it has closed. While a guide is showing the manager is busy, so the script that
// opened it waits. The UI scene root runs its Tick once a frame. Main thread only.
class GuideWindowManager : public MonoSingleton<GuideWindowManager> {
public:
    // Shows the guide from its first page, replacing a guide still showing (whose close action is dropped).
    // A guide id without a record shows nothing: its error is logged naming the id, the manager stays not
    // busy and the close action runs at once, so no script waits for a window that is not there. A guide
    // without pages shows its title alone.
    void Open(std::int32_t guideId, std::function<void()> onClose);
    // True while a guide shows, and while the field's guide sequence holds one (from before it opens until
    // the held guide reached its end).
    bool IsBusy() const { return open_ || held_; }
    // Nothing while no guide shows, and on the frame a guide opened (the Decide that started the script
    // must not turn its first page). Otherwise a Decide turns the page, or after the last closes the guide;
    // a held guide instead reaches its end there: the hold flag clears and the shown flag is set, and the
    // guide stays until its holder closes it.
    void Tick();
    // The hold flag: set by the field's guide sequence before it opens a guide (a guide id without a record
    // clears it, so nothing waits for it); the shown flag: set when a held guide reached its end, cleared by
    // the sequence at its end.
    void SetHoldFlag(bool held) { held_ = held; }
    bool IsHeld() const { return held_; }
    bool IsShownFlagSet() const { return shown_; }
    void ClearShownFlag() { shown_ = false; }
    // Closes the showing guide (its close action runs); nothing while none shows.
    void Close();

    std::int32_t GuideId() const { return guideId_; }
    const std::string& Title() const { return title_; }
    const std::vector<std::string>& Pages() const { return pages_; }
    // The page showing (0 the first); the page count when the guide has no pages.
    std::size_t PageIndex() const { return page_; }

    std::string TypeName() const override { return "GuideWindowManager"; }

private:
    void ReportPage() const;

    std::function<void()> onClose_;
    std::string title_;
    std::vector<std::string> pages_;
    std::int32_t guideId_ = 0;
    std::size_t page_ = 0;
    bool open_ = false;
    bool justOpened_ = false;
    bool held_ = false;
    bool shown_ = false;
};

}  // namespace game
