#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Sprite;
}

namespace game {
class KeyGuideBar;
class ThumbnailListView;
namespace setup {
class CatalogueResources;
struct CatalogueCategory;
class OverrideFlags;
}  // namespace setup
}  // namespace game

namespace game::grids {

class CategoryEntryListPanel;

// One category's catalogue entries shown twice: as the named entry list with its cursor and as icons with
// the revealed and total counts. Both show the same entry: a cursor move selects the icon, a click on
// another icon moves the cursor there, a second click decides. Decide on a revealed entry and cancel go to
// the owner, which steps Update every frame while the screen is shown. Main thread only.
class CategoryEntryScreen : public eng::MonoBehaviour {
public:
    using Decided = std::function<void(setup::OverrideFlags* entry)>;
    using IconLookup = std::function<eng::Sprite*(const setup::OverrideFlags&)>;

    static constexpr std::int32_t kCancelSound = 902;

    // Prefab parts (each may be missing).
    eng::Ref<KeyGuideBar> guideBar;
    eng::Ref<CategoryEntryListPanel> entryList;
    eng::Ref<ThumbnailListView> thumbnails;

    // Both lists set up, joined to each other, the key guide written. NullReferenceException without
    // resources (the entry list needs them).
    void Setup(setup::CatalogueResources* resources, Decided onDecide, std::function<void()> onCancel,
               IconLookup iconLookup);
    void SetCategory(const setup::CatalogueCategory& category);
    // The cursor onto the entry of the same record (none: where it is), then both lists refilled.
    void SelectEntry(const setup::OverrideFlags* entry, bool resetCursor);
    void Refresh(bool resetCursor);
    // Cancel on action 2, then the two lists' frames.
    void Frame();
    void Dispose();

    const std::vector<setup::OverrideFlags*>& entries() const { return entries_; }

    std::string TypeName() const override { return "grids::CategoryEntryScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void BuildGuide();
    void HandleInput();

    std::vector<setup::OverrideFlags*> entries_;
    RepeatTimer timer_;
    std::function<void()> onCancel_;
};

}  // namespace game::grids
