#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/owned/PageSlide.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class EquipmentRecord;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;
class TypeFlagsRecord;
}  // namespace game

namespace game::lists {
class PageIndicator;
}

namespace game::owned {

class ItemParameterPanel;
class MenuHelpWindow;

// What the detail pager shows of an owned key item: its item record's id, its kind (2 or 3), name,
// description and detail text, and the copies owned.
struct DetailItem {
    std::int32_t id = 0;
    std::int32_t kind = 0;
    std::string name;
    std::string description;
    std::string detailText;
    std::int32_t count = 0;
};

// The detail view of a piece of equipment (kind 2) or attachment (kind 3) from the key-item list: a header
// with the item's name, its description in the help window, and pages the player turns with two keys:
// first the parameter page when the variant's equipment rules give the detail one
// (`EquipmentVariantRule`), then pages of member entries: one per known job the item's type flags mark,
// an icon and a caption each (`items::MemberCardPage`). A turn slides the page out, changes it and slides
// the new one in (`PageSlide`). Cancel hands control back to the owner (sound 902); the toggle key
// switches the description between the description and the detail text (sound 2) when the item has a
// detail text. The page indicator shows only for two pages or more. Main thread only.
class ItemDetailPager : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr std::int32_t kMoveSound = 2;
    // The part keys of a member entry page (its entries are the member cards' part).
    static constexpr const char* kEntryPageKey = "ItemDetailEntryPage";
    // The run context's name list whose first name is every entry's icon.
    static constexpr const char* kIconListName = "ItemDetailEntryIcons";
    // A piece of equipment with this column set and no marked member has no member pages.
    static constexpr int kEquipmentMemberRuleColumn = 15;

    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> emptyPageMessage;
    eng::Ref<eng::GameObject> pageContainer;
    eng::Ref<ItemParameterPanel> parameterPanel;
    eng::Ref<lists::PageIndicator> indicator;
    eng::Ref<eng::Animator> animatorA;
    eng::Ref<eng::Animator> animatorB;

    std::function<void(bool)> detailCallback;
    std::function<void()> closeCallback;

    void Setup(MenuHelpWindow* descriptionWindow);
    void Show(const DetailItem& item, bool detailed);
    // The owner's per-frame call while the pager is its current state. A turn key pressed while a page turn
    // runs is ignored, so a page turns once per turn.
    void Tick();
    void PlayOpen();
    // The indicator's page-turn keys; nothing without an indicator.
    void ShowKeyGuides();

    // The member entries of the shown item in pages of the member-card rule's entries per page (the last
    // page holding the rest, no empty page); none when the item has no type flags record.
    std::optional<items::MemberCardPages> BuildEntryLists() const;
    // Whether the equipment's type flags record (its column 6) marks any member; false without one.
    static bool HasMarkedMembers(const EquipmentRecord* equipment);
    // Whether the parameter page comes first (the variant's equipment rules).
    static bool HasParameterPage();

    // The tests BuildEntryLists makes of its lists.
    // A member (its job record) is listed when the member-card rule's provider lists its id; without a
    // provider none is.
    static bool IsListedByHook(const MasterRecord& job);
    // A character's record id, which the member-card rule tests.
    static std::int32_t CharacterRecordId(const OwnedCharacter& character);
    // A character may lend its name to a card (the member-card rule; every one without a provider).
    static bool IsCharacterAllowed(const OwnedCharacter& character);
    // An owned item is the shown one: its item id, and its kind.
    bool MatchesShownValue(const OwnedItem& owned) const;
    bool MatchesShownKind(const OwnedItem& owned) const;
    // The type flags record marks the job (its flag for the job's id is 1).
    static bool IsRuleState1(const TypeFlagsRecord& flags, const MasterRecord& job);
    // A run-context name list has the name (exact comparison).
    static bool HasName(const std::string& listName, const std::string& name);
    // A character's progress id is the job record's id.
    static bool MatchesRecordId(const OwnedCharacter& character, const MasterRecord& job);

    std::int32_t pageCount() const { return pageCount_; }
    std::int32_t pageIndex() const { return pageIndex_; }
    bool detailed() const { return detailed_; }
    bool indicatorShown() const;
    bool parameterPageShown() const;
    bool emptyMessageShown() const;
    // The page turns started and not yet ended.
    int turnsRunning() const { return turnsRunning_; }
    // A hidden pager's turn routines are gone: none runs any more.
    void OnDisable() override;
    const std::vector<eng::Ref<items::MemberCardPage>>& entryPages() const { return entryPages_; }
    // The owned item the parameter page shows (none for an item of another kind or without its records).
    const OwnedItem* shownItem() const { return owned_.get(); }

    void NextPage();
    void PreviousPage();
    eng::Routine TurnForward();
    eng::Routine TurnBackward();

    std::string TypeName() const override { return "owned::ItemDetailPager"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildPages();
    void ShowPage(std::int32_t index);
    void SetDetailed(bool detailed);
    items::MemberCardPage* CreatePage();
    eng::Routine Turn(bool forward);
    // The slide of the page at the index (the parameter page or an entry page).
    eng::Routine Slide(std::int32_t index, PageSlide::Kind kind);
    int Rule() const { return rule_ ? 1 : 0; }

    MenuHelpWindow* window_ = nullptr;
    std::vector<eng::Ref<items::MemberCardPage>> entryPages_;
    DetailItem item_;
    std::shared_ptr<OwnedItem> owned_;
    std::int32_t pageCount_ = 0;
    std::int32_t pageIndex_ = 0;
    bool detailed_ = false;
    bool rule_ = false;
    int turnsRunning_ = 0;
};

}  // namespace game::owned
