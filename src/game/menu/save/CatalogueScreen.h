#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class CatalogueList;
class CataloguePageView;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup

// The pointer catalogue: the list of entries on one side and the selected entry's picture pages on the
// other, with the count of entries the player has against all, previous and next page buttons, back and a
// decide button that passes the selected entry with its page. The screen owns the entries the host sets and
// clears them when it is disposed. The host calls Update once a frame. Main thread only.
class CatalogueScreen : public eng::MonoBehaviour {
public:
    using Decided = std::function<void(setup::OverrideFlags* entry, std::int32_t page)>;
    using ListDecided = std::function<void(setup::OverrideFlags* entry)>;

    static constexpr std::int32_t kTitleKey = 480;
    static constexpr std::int32_t kBackKey = 9;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kBackSound = 902;

    // Prefab settings.
    eng::Ref<CatalogueList> listPanel;
    eng::Ref<CataloguePageView> pageView;
    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::Text> backCaption;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Button> prevPageButton;
    eng::Ref<eng::Button> nextPageButton;

    void Setup(setup::CatalogueResources* resources, ListDecided onListDecide, Decided onDecide,
               std::function<void()> onBack);
    // The entries the screen shows (and owns from now on).
    void SetEntries(std::vector<setup::OverrideFlags*> entries) { entries_ = std::move(entries); }
    // The cursor onto the last entry with the given entry's record id, then Refresh.
    void Open(const setup::OverrideFlags* entry, bool resetCursor);
    void Refresh(bool resetCursor);
    void Update() override;
    void OnListIndexChanged(std::int32_t value, setup::OverrideFlags* entry);
    void PrevPage();
    void NextPage();
    bool CanGoPrevPage() const;
    bool CanGoNextPage() const;
    void UpdatePageButtons(bool on);
    void BindPageButtons();
    void OnBack();
    void OnDecide();
    void Dispose();

    std::int32_t page() const { return page_; }
    const std::vector<setup::OverrideFlags*>& entries() const { return entries_; }

    std::string TypeName() const override { return "CatalogueScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    setup::OverrideFlags* Selected() const;
    std::int32_t Pages() const;

    std::vector<setup::OverrideFlags*> entries_;
    Decided onDecide_;
    std::function<void()> onBack_;
    std::int32_t page_ = 0;
};

}  // namespace game
