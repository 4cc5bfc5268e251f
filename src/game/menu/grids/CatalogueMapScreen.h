#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace game {
class ClickRelay;
class KeyGuideBar;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup
}  // namespace game

namespace game::grids {

class CatalogueListPanel;
class CatalogueMapView;

// The catalogue map screen: a list of entries beside the selected entry's pages, in two modes. In list mode
// the list has focus and the page view shows page 0 of every entry the list reports; right on a revealed
// entry (or a click on its page view) enters page mode, where left and right turn its pages and left on the
// first page or cancel go back. Its owner hears of a decide on an entry (from the list), a page decide (an
// entry and its page: option in list mode, decide or a click in page mode) and cancel. Each press acts once,
// on its frame. Main thread only.
class CatalogueMapScreen : public eng::MonoBehaviour {
public:
    using Decided = std::function<void(setup::OverrideFlags* entry)>;
    using PageDecided = std::function<void(setup::OverrideFlags* entry, std::int32_t page)>;

    static constexpr std::int32_t kListMode = 0;
    static constexpr std::int32_t kPageMode = 1;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    // The guide texts: page keys, page decide, select, decide, back and turn the page.
    static constexpr std::int32_t kGuidePages = 211;
    static constexpr std::int32_t kGuidePageDecide = 480;
    static constexpr std::int32_t kGuideSelect = 225;
    static constexpr std::int32_t kGuideDecide = 215;
    static constexpr std::int32_t kGuideBack = 9;
    static constexpr std::int32_t kGuideTurn = 479;

    // Prefab settings.
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<CatalogueListPanel> listPanel;
    eng::Ref<CatalogueMapView> pageView;
    eng::Ref<eng::GameObject> leftArrow;
    eng::Ref<eng::GameObject> rightArrow;
    eng::Ref<ClickRelay> pageClickTarget;

    void Setup(setup::CatalogueResources* resources, Decided onDecide, PageDecided onPageDecide,
               std::function<void()> onCancel);
    void SetEntryList(std::vector<setup::OverrideFlags*> entries) { entries_ = std::move(entries); }
    // List mode, the cursor onto the entry (as the list was bound before), the entries bound and counted.
    void SetEntries(const setup::OverrideFlags* select, bool resetCursor);
    void RefreshCounts(bool resetCursor);
    void SetMode(std::int32_t mode);
    void SetPageArrowsVisible(bool visible);
    // The owner's per-frame call.
    void Tick();
    void Dispose();

    std::int32_t mode() const { return mode_; }
    std::int32_t page() const { return page_; }
    bool revealed() const { return revealed_; }
    void OnPageViewClicked();

    std::string TypeName() const override { return "grids::CatalogueMapScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnEntryChanged(std::int32_t page, setup::OverrideFlags* entry);
    void HandleListInput();
    void HandlePageInput();
    void UpdateListMode();
    void UpdatePageMode();
    void BuildListGuide();
    void BuildPageGuide();
    bool CanPageBack() const;
    bool CanPageForward() const;
    void TurnPage();
    void PageDecide();

    std::vector<setup::OverrideFlags*> entries_;
    RepeatTimer timer_;
    PageDecided onPageDecide_;
    std::function<void()> onCancel_;
    bool revealed_ = false;
    std::int32_t mode_ = kListMode;
    std::int32_t page_ = 0;
};

}  // namespace game::grids
