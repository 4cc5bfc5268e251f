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
#include "game/menu/items/MenuFramePage.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class CanvasGroup;
}

namespace game {
class OwnedItem;
}

namespace game::items {

class EquipDetailPanel;
class ItemCommandBar;
struct ItemTabData;
class ItemListPanel;
class ItemTargetPanel;

// The item page of the pointer-driven field menu (its kind-1 page): one mode at a time (1 use list, 2
// arrange, 3 key items, 4 use on members, 5 equipment detail), what a decided item does, and its visibility:
// hidden means off-screen at (10000, 10000, 0) with alpha 0, never inactive. So far the modes switch the
// lists, the use panel, the equipment detail and the looks of the command bar. Main thread only.
class ItemMenuController : public eng::MonoBehaviour, public MenuFramePage {
public:
    static constexpr std::int32_t kUseList = 1;
    static constexpr std::int32_t kArrange = 2;
    static constexpr std::int32_t kKeyItems = 3;
    static constexpr std::int32_t kUseOnMembers = 4;
    static constexpr std::int32_t kEquipmentDetail = 5;
    static constexpr std::int32_t kDecideSe = 2;
    static constexpr std::int32_t kRefusedSe = 4;
    static constexpr float kOffScreen = 10000.0f;
    // Effect kinds used at once from the list through the party rules' action use: the first tells the menu
    // overlay, the second writes its text into the list's description for a while.
    static constexpr std::int32_t kNotifyingUseKind = 28;
    static constexpr std::int32_t kTeachingUseKind = 47;
    static constexpr std::int32_t kTeachingVariant = 5;
    static constexpr std::int32_t kTeachingVariantSe = 905;
    static constexpr float kDescriptionHoldSeconds = 3.0f;

    // Prefab settings.
    eng::Ref<ItemCommandBar> commandBar;
    eng::Ref<ItemListPanel> itemList;
    eng::Ref<ItemListPanel> keyItemList;
    eng::Ref<ItemTargetPanel> targetPanel;
    eng::Ref<EquipDetailPanel> equipDetail;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    void Setup(std::function<void(bool)> onVisibility);
    // The starting mode of a showing: with cursor memory on the mode left (modes 4 and 5 back to 1), else 1.
    void Show();
    void SetVisible(bool visible);
    void ChangeMode(std::int32_t mode, bool keepCursor = false);
    // True when the request was taken (modes 2, 4 and 5 return to the use list).
    bool Back();
    void OnItemDecided(const ItemRowRecord& item);
    void OnTargetPanelClosed() { Back(); }
    // The bar's tabs: commands 1, 2 and 3 open modes 1, 2 and 3 (sound 2); others are ignored.
    void OnCommand(const ItemTabData& tab);
    // A confirmed sort option: the list sorted, the use list shown, sound 2.
    void OnOption(std::int32_t option);
    // The ends of the two action uses (the effect's parameters as the use found them).
    void OnNotifyingUseDone(bool done, std::int32_t value);
    void OnTeachingUseDone(bool done, std::int32_t textRecordId);

    // The page's layer operations: focus shows and hides, decide is back, a mode from the frame shows.
    // The frame makes the page and sets it up; what the frame does with the visibility is its own.
    void SetupWithFrame(MenuFrame* frame) override;
    void SetFocus(bool on) override { SetVisible(on); }
    void SetMode(std::int32_t mode) override;
    bool Decide() override { return Back(); }
    // While the bar's sort confirmation is open the page takes back requests itself.
    bool IsHandlingBack() const override;

    // The held items and the key items through the item filter (state not 2, count not 0, count not all
    // in use).
    static std::vector<std::shared_ptr<OwnedItem>> GetUsableItems();
    static std::vector<std::shared_ptr<OwnedItem>> GetKeyItems();
    // The item's master id is the current item's.
    bool IsCurrentItem(const OwnedItem* item) const;

    std::int32_t mode() const { return mode_; }
    const std::optional<ItemRowRecord>& currentItem() const { return current_; }
    // Whether the lists' entries show their extra text (the detail's header form, kept when it closes).
    // The item list's show-extra-text flag (the detail view hands it back when it closes).
    bool showExtraText() const;

    std::string TypeName() const override { return "ItemMenuController"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // Hands a value to the menu overlay (nothing when there is none).
    virtual void NotifyOverlay(std::int32_t value, std::int32_t extra);

private:
    void InstallDecideActions();

    std::function<void(bool)> onVisibility_;
    std::int32_t mode_ = kUseList;
    std::optional<ItemRowRecord> current_;
    eng::Coroutine descriptionRoutine_;
};

}  // namespace game::items
