#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {
class CharacterRecord;
}

namespace game::items {

class EquipParameterPane;
class ItemHeaderPanel;
class RowListView;

// The item page's detail of a piece of equipment (an entry of kind 2 or 3): the header with the entry's
// description or its extra text, the parameter pane and pages of member cards telling who may equip it.
// The pages are rebuilt for every entry; paging wraps. Main thread only.
class EquipDetailPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kPageSe = 2;
    static constexpr const char* kPageKey = "MemberCardPage";

    // Prefab settings.
    eng::Ref<ItemHeaderPanel> header;
    eng::Ref<RowListView> pageDots;
    eng::Ref<EquipParameterPane> parameterPane;
    eng::Ref<eng::Button> prevButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> toggleButton;
    eng::Ref<eng::GameObject> toggleArrow;
    // The panel's candidate test over a character record (every record passes when unset).
    std::function<bool(const CharacterRecord&)> candidateTest;
    // The member cards of the entry's pages, in place of BuildCardPages when set.
    std::function<std::optional<MemberCardPages>(const ItemRowRecord&)> cardSource;

    void Init();
    void BindButtons();
    void SetEntry(const ItemRowRecord& entry, bool showSecondText);
    void PrevPage();
    void NextPage();
    void PrevPageSilent();
    void NextPageSilent();
    void ToggleText();
    void ShowPage(std::int32_t index);
    void SetHeaderText(const ItemRowRecord& entry, bool wantSecond);
    void UpdateToggleArrow(bool wantSecond);
    void SetToggleInteractable(bool on);
    // The card pages of the shown entry: a card per character record the user data holds that passes the
    // candidate test, in the hub's character order (`CharacterRulesHook::OrderIds`), for the ids the hub's
    // member-card rule (`MemberCardRule`) shows, its face from the run's face list; none when the owned piece
    // has no permission record.
    std::optional<MemberCardPages> BuildCardPages() const;

    // The variant rule that gives the detail a parameter page (page 0).
    static bool HasParameterPage();

    std::int32_t pageCount() const { return pageCount_; }
    std::int32_t pageIndex() const { return pageIndex_; }
    bool showSecondText() const { return showSecondText_; }
    const std::vector<eng::Ref<MemberCardPage>>& pages() const { return pages_; }

    std::string TypeName() const override { return "EquipDetailPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildPages();
    MemberCardPage* CreatePage();
    bool HasExtraText() const;
    // The pieces whose detail is restricted and whose permission record lets nobody equip them.
    bool IsRestrictedForAll() const;
    void Page(std::int32_t step, bool sound);

    std::vector<eng::Ref<MemberCardPage>> pages_;
    ItemRowRecord entry_;
    std::int32_t pageCount_ = 0;
    std::int32_t pageIndex_ = 0;
    bool showSecondText_ = false;
};

}  // namespace game::items
