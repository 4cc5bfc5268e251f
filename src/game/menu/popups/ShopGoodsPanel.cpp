/*
 * Runs the shop's goods list: fills rows for buying or selling, keeps a cursor on one of them and
 * describes it. Initialize comes first, since it stores the shop type for new rows and makes the
 * cursor after a frame's pause. OpenBuyList and OpenSellList store the callbacks, fill the rows,
 * which are reused by index, and on request go on to Select, which moves the cursor, writes the
 * description and reports the row's id. descriptionMode_ outlives a selection, so the chosen kind
 * of text carries over to the next row.
 */
#include "game/menu/popups/ShopGoodsPanel.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/popups/ShopCommandBar.h"
#include "game/menu/popups/ShopGoodsPanelView.h"
#include "game/menu/popups/ShopGoodsRow.h"
#include "game/menu/popups/ShopGoodsRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/ShopRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/CaptionPanel.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
constexpr std::int32_t kGoodsTaughtKind = 4;

bool GoodsTextBlank(const std::string& text) {
    // An empty text counts as blank. The parameter is unsigned char because isspace must not get a
    // negative value, which a byte above 127 would be where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
// The rows the selection may land on: those whose object is shown.
bool GoodsRowShown(const ShopGoodsRow* row) {
    return eng::Alive(row) && row->gameObject()->activeSelf();
}
// ShowSellList uses this to tell a row still on offer from a hidden one that keeps its old id.
bool GoodsRowActive(const ShopGoodsRow* row) {
    return eng::Alive(row) && row->isActiveAndEnabled();
}
// The item a goods record makes, to describe it; null for a record that makes none.
std::shared_ptr<OwnedItem> GoodsItemOf(const ContentRecord* goods) {
    return goods != nullptr ? PartyRules::CreateOwnedItem(goods, 0) : nullptr;
}
// Null both without master data and for an unknown id, so callers have one case to handle.
const ContentRecord* GoodsRecordOf(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(id) : nullptr;
}
}  // namespace

void ShopGoodsPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

ShopGoodsRow* ShopGoodsPanel::RowAt(std::size_t index) const {
    // An index past the end and an empty slot both come back as null.
    return index < rows_.size() ? rows_[index].get() : nullptr;
}

std::int32_t ShopGoodsPanel::CursorIndex() const {
    const MenuCursor* pointer = cursor_.get();
    // Without a cursor the index reads 0, so the first row counts as the current one.
    return pointer != nullptr ? pointer->Index() : 0;
}

void ShopGoodsPanel::SetCursorIndex(std::int32_t index) {
    if (MenuCursor* pointer = cursor_.get())
        pointer->SetIndex(index);
}

void ShopGoodsPanel::SetCursorVisible(bool visible) {
    if (MenuCursor* pointer = cursor_.get())
        pointer->gameObject()->SetActive(visible);
}

void ShopGoodsPanel::SetDecideInteractable(bool on) {
    if (ShopGoodsPanelView* parts = view.get(); parts != nullptr && parts->decideButton)
        parts->decideButton->set_interactable(on);
}

eng::Routine ShopGoodsPanel::Initialize(std::function<void(std::int32_t command)> commandCallback,
                                        std::int32_t type) {
    // Kept for later: RowForIndex makes further rows of this type when a list outgrows rows_.
    shopType_ = type;
    commandCallback_ = std::move(commandCallback);
    if (ShopGoodsPanelView* parts = view.get()) {
        parts->Init();
        parts->ShowToggle();
    }
    if (CaptionPanel* captions = captionPanel.get())
        captions->ResetAndFill();
    if (ShopCommandBar* bar = commandBar.get()) {
        eng::Ref<ShopGoodsPanel> self(this);
        // The bar gets a relay and the panel keeps the handler, so a click after the panel is gone
        // does nothing.
        bar->Setup([self](std::int32_t command) {
            if (self && self->commandCallback_)
                self->commandCallback_(command);
        });
    }
    PrecreateRow(type);
    // The cursor is made after this pause; until then the cursor helpers have nothing to act on.
    co_yield nullptr;
    cursor_ = eng::Ref<MenuCursor>(MenuCursor::Create(view ? view->cursorParent.get() : nullptr, false));
    SetCursorVisible(false);
    ShopGoodsPanelView* parts = view.get();
    if (parts == nullptr)
        co_return;
    eng::Ref<ShopGoodsPanel> self(this);
    if (eng::Button* decide = parts->decideButton.get())
        decide->onClick.AddListener([self] {
            if (!self || !self->cursor_)
                return;
            // Looked up at click time, so the button decides the row the cursor is on then. A
            // negative index is raised to 0 first, as the cast would turn -1 into a huge number.
            const ShopGoodsRow* row = self->RowAt(static_cast<std::size_t>(std::max(0, self->CursorIndex())));
            if (row != nullptr && row->id() != 0)
                self->NotifyDecide(row->id());
        });
    if (eng::Button* toggle = parts->toggleButton.get()) {
        // Clearing first keeps this to one listener; two would flip descriptionMode_ twice and a
        // click would change nothing.
        toggle->onClick.RemoveAllListeners();
        toggle->onClick.AddListener([self] {
            if (self)
                self->ToggleDescription();
        });
    }
}

void ShopGoodsPanel::ToggleDescription() {
    descriptionMode_ = !descriptionMode_;
    const ShopGoodsRow* row = RowAt(static_cast<std::size_t>(std::max(0, CursorIndex())));
    // The item is built anew from the row's record, so a missing row or an id without a record
    // blanks the text.
    const std::shared_ptr<OwnedItem> item = row != nullptr ? GoodsItemOf(GoodsRecordOf(row->id())) : nullptr;
    SetDescription(item.get(), descriptionMode_);
    SetToggleIcon(descriptionMode_);
}

void ShopGoodsPanel::OpenBuyList(const std::vector<RecordHolder>& goods, std::int32_t money, bool select,
                                 std::int32_t rememberedId, IdCallback decide, IdCallback cursorMoved) {
    // The callbacks go in before the rows, because Select calls cursorMoved_ while the list is
    // being shown.
    decide_ = std::move(decide);
    cursorMoved_ = std::move(cursorMoved);
    ShowBuyList(goods, money, select, rememberedId);
}

void ShopGoodsPanel::OpenSellList(const std::vector<std::shared_ptr<OwnedItem>>& items, bool select,
                                  std::int32_t rememberedId, IdCallback decide, IdCallback cursorMoved) {
    if (ShopGoodsPanelView* parts = view.get())
        UiExtensions::SetComponentActive(parts->emptyLabel.get(), items.empty());
    decide_ = std::move(decide);
    cursorMoved_ = std::move(cursorMoved);
    ShowSellList(items, select, rememberedId);
}

ShopGoodsRow* ShopGoodsPanel::RowForIndex(std::size_t index) {
    // The two list fillers count up from 0, so an index past the end is the next free slot, just
    // where AppendRow puts the new row.
    if (index < rows_.size())
        return rows_[index].get();
    eng::GameObject* content = view ? view->Content() : nullptr;
    if (content == nullptr)
        throw eng::NullReferenceException("ShopGoodsPanel: no list content to make row " +
                                          std::to_string(index) + " under");
    ShopGoodsRow* row = CreateRow(content, shopType_);
    if (row == nullptr)
        throw eng::NullReferenceException("ShopGoodsPanel: the goods row of shop type " +
                                          std::to_string(shopType_) + " is missing or has no goods row");
    AppendRow(row);
    return row;
}

void ShopGoodsPanel::ShowBuyList(const std::vector<RecordHolder>& goods, std::int32_t money, bool select,
                                 std::int32_t rememberedId) {
    // filled_ is still false during the first fill, which leaves the scroll position alone.
    if (filled_ && view && view->scrollList)
        view->scrollList->ScrollToTop();
    // A list shorter than the last one would otherwise leave old rows showing below it.
    for (const eng::Ref<ShopGoodsRow>& row : rows_)
        UiExtensions::SetComponentActive(row.get(), false);
    if (!goods.empty())
        SetDecideInteractable(true);
    const auto owned = UserDataManager::Instance().GetItemsA();
    for (std::size_t d = 0; d < goods.size(); ++d) {
        const RecordHolder& entry = goods[d];
        // Matches the goods entry to the player's stock by id. No match leaves mine null, which
        // shows as 0 owned and reaches CanBuy as null.
        const auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& item) {
            return item != nullptr && item->GetItemId() == entry.GetRecordId();
        });
        const OwnedItem* mine = found != owned.end() ? found->get() : nullptr;
        ShopGoodsRow* row = RowForIndex(d);
        row->SetProduct(entry, mine != nullptr ? mine->GetCount() : 0,
                        mine != nullptr ? mine->CountIdListEntries() : 0,
                        ShopRules::CanBuy(money, entry, mine));
        row->gameObject()->SetActive(true);
    }
    if (select) {
        SetCursorVisible(true);
        ShopGoodsRow* target = nullptr;
        if (rememberedId != 0) {
            // Hidden rows can keep an id from an earlier list, so only rows shown now are
            // searched; with no hit the cursor goes to row 0.
            const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) {
                return GoodsRowShown(row.get()) && row->id() == rememberedId;
            });
            target = found != rows_.end() ? found->get() : nullptr;
        }
        if (target == nullptr)
            target = RowAt(0);
        if (target == nullptr) {
            filled_ = true;
            return;
        }
        // Silent, because a row at the old cursor index would otherwise count as a second click
        // and run the decide callback.
        Select(*target, true);
    } else {
        SetCursorVisible(false);
    }
    filled_ = true;
}

void ShopGoodsPanel::ShowSellList(const std::vector<std::shared_ptr<OwnedItem>>& items, bool select,
                                  std::int32_t rememberedId) {
    if (filled_ && view && view->scrollList)
        view->scrollList->ScrollToTop();
    for (const eng::Ref<ShopGoodsRow>& row : rows_)
        UiExtensions::SetComponentActive(row.get(), false);
    // Blanks what the last selection left behind and returns before filled_ is set.
    if (items.empty()) {
        SetCursorVisible(false);
        if (ShopGoodsPanelView* parts = view.get())
            UiExtensions::SetTextSafe(parts->descriptionLabel.get(), "");
        SetDecideInteractable(false);
        return;
    }
    // Undoes the switch-off that an empty list makes above.
    SetDecideInteractable(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ShopGoodsRow* row = RowForIndex(i);
        if (items[i] != nullptr)
            row->SetOwnedItem(*items[i], ShopRules::CanSell(*items[i]));
        row->gameObject()->SetActive(true);
    }
    if (select) {
        SetCursorVisible(true);
        if (rememberedId == 0) {
            if (ShopGoodsRow* first = RowAt(0))
                Select(*first, true);
        } else {
            // Hidden rows count here, unlike in ShowBuyList, since finding the sold-out row starts
            // the step up. With ids 11, 12, 13 and the cursor on 2, selling out 13 finds hidden
            // row 2, moves the cursor to 1 and selects 12.
            const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) {
                return row && row->id() == rememberedId;
            });
            ShopGoodsRow* target = found != rows_.end() ? found->get() : nullptr;
            // The remembered item sold out: its row is hidden, and the cursor goes one row up.
            if (target != nullptr && !GoodsRowActive(target) && CursorIndex() > 0) {
                SetCursorIndex(CursorIndex() - 1);
                target = RowAt(static_cast<std::size_t>(CursorIndex()));
            }
            if (target != nullptr && GoodsRowActive(target)) {
                Select(*target, true);
            } else if (CursorIndex() <= 0) {
                // There is no row above index 0 to step to, so the first shown one is taken.
                if (ShopGoodsRow* first = FirstShownRow())
                    Select(*first, true);
            } else {
                // Also reached when no row holds the id, as after a sale from the middle: ids 11,
                // 12, 13 with 12 sold out become 11, 13, the cursor moves from 1 to 0 and 11 is
                // selected.
                SetCursorIndex(CursorIndex() - 1);
                if (ShopGoodsRow* row = RowAt(static_cast<std::size_t>(CursorIndex())))
                    Select(*row, true);
            }
        }
    } else {
        SetCursorVisible(false);
    }
    filled_ = true;
}

ShopGoodsRow* ShopGoodsPanel::FirstShownRow() const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [](const auto& row) { return GoodsRowShown(row.get()); });
    return found != rows_.end() ? found->get() : nullptr;
}

void ShopGoodsPanel::Select(ShopGoodsRow& row, bool silent) {
    std::size_t index = 0;
    // A row that is not in the list leaves index at 0.
    for (std::size_t i = 0, live = 0; i < rows_.size(); ++i) {
        if (!rows_[i])
            continue;
        if (rows_[i].get() == &row) {
            index = live;
            break;
        }
        ++live;
    }
    // Read before the cursor moves, because the test at the end compares it with the new index.
    const std::int32_t previous = CursorIndex();
    SetCursorIndex(static_cast<std::int32_t>(index));
    if (MenuCursor* pointer = cursor_.get(); pointer != nullptr && row.view)
        pointer->Follow(row.GetCursorAnchor());
    ShopGoodsPanelView* parts = view.get();
    // An id the goods table lacks (an owned item the shop does not sell) describes nothing: the row is still
    // selected.
    const ContentRecord* goods = GoodsRecordOf(row.id());
    if (goods == nullptr) {
        if (parts != nullptr) {
            UiExtensions::SetTextSafe(parts->descriptionLabel.get(), "");
            parts->SetToggleVisible(false);
        }
    } else if (goods->GetContentKind() == kGoodsTaughtKind) {
        // This kind shows the row's own text, with no parameter text to switch to.
        if (parts != nullptr) {
            UiExtensions::SetTextSafe(parts->descriptionLabel.get(), row.descriptionText());
            parts->SetToggleVisible(false);
        }
    } else {
        const std::shared_ptr<OwnedItem> item = GoodsItemOf(goods);
        // The toggle can be pressed only when the item has a parameter text to show.
        SetToggleInteractable(item != nullptr && !GoodsTextBlank(item->GetParameterText()));
        SetDescription(item.get(), descriptionMode_);
        SetToggleIcon(descriptionMode_);
        // The row selected before may have hidden the toggle.
        if (parts != nullptr)
            parts->ShowToggle();
    }
    // Runs for silent selections too, ahead of the rows' new look and of any decide.
    if (cursorMoved_)
        cursorMoved_(row.id());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (ShopGoodsRow* each = rows_[i].get())
            each->SetSelected(i == index);
    if (silent)
        return;
    // A click on the row already under the cursor decides: with the cursor on 2, clicking row 2
    // runs the decide callback, while clicking row 4 moves there with the cursor sound.
    if (static_cast<std::int32_t>(index) == previous)
        NotifyDecide(row.id());
    else
        PlaySe(kCursorSound);
}

void ShopGoodsPanel::NotifyDecide(std::int32_t id) const {
    if (decide_)
        decide_(id);
}

void ShopGoodsPanel::SetRowSelected(std::size_t index, bool on) {
    // With on false every row is unselected, whatever the index; the cursor and the description
    // stay as they are.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (ShopGoodsRow* row = rows_[i].get())
            row->SetSelected(i == index && on);
}

void ShopGoodsPanel::FollowAndScroll(ShopGoodsRow& row, MenuCursor* pointer, bool scroll, std::int32_t side) {
    // The panel's own cursor must exist even if another pointer is passed in. A null pointer skips
    // the follow but can still scroll.
    if (!cursor_)
        return;
    if (pointer != nullptr)
        pointer->Follow(row.GetCursorAnchor());
    VerticalListScroller* list = view ? view->scrollList.get() : nullptr;
    if (!scroll || list == nullptr)
        return;
    // Side 0 asks the list where the row lies. Sides 1 and 2 scroll with the flag false and true;
    // any other value does not scroll.
    if (side == 0)
        side = list->GetOutOfViewSide(row.gameObject());
    if (side == 1 || side == 2)
        list->ScrollToRow(row.gameObject(), side != 1);
}

void ShopGoodsPanel::SetToggleIcon(bool on) {
    // Upright while the description is chosen, half a turn round while the parameter text is.
    if (eng::Transform* icon = view ? view->toggleIcon.get() : nullptr)
        icon->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, on ? 180.0f : 0.0f));
}

void ShopGoodsPanel::SetToggleInteractable(bool on) {
    if (eng::Button* toggle = view ? view->toggleButton.get() : nullptr)
        toggle->set_interactable(on);
}

void ShopGoodsPanel::SetDescription(const OwnedItem* item, bool mode) {
    eng::Text* label = view ? view->descriptionLabel.get() : nullptr;
    if (item == nullptr) {
        UiExtensions::SetTextSafe(label, "");
        return;
    }
    const std::string& parameters = item->GetParameterText();
    // Parameter mode falls back to the plain description for an item whose parameter text is
    // blank.
    UiExtensions::SetTextSafe(label,
                              mode && !GoodsTextBlank(parameters) ? parameters : item->GetDescription());
}

void ShopGoodsPanel::ResetRowStyles() {
    for (const eng::Ref<ShopGoodsRow>& row : rows_)
        if (GoodsRowShown(row.get()))
            row->MarkEnabled();
}

void ShopGoodsPanel::SetShopType(std::int32_t type) {
    // Reaches the command bar alone; rows made later still use the type given to Initialize.
    if (ShopCommandBar* bar = commandBar.get())
        bar->SetShopType(type);
}

void ShopGoodsPanel::SetMode(std::int32_t command) {
    if (ShopCommandBar* bar = commandBar.get())
        bar->SetMode(command);
}

ShopGoodsRow* ShopGoodsPanel::CreateRow(eng::GameObject* parent, std::int32_t type) {
    const std::string key = ShopRules::GetCategoryAssetPrefix(type) + kRowSuffix;
    eng::GameObject* copy =
        prefabCopier ? prefabCopier(key, parent) : CopyNamedPrefab(kPrefabGroup, key, parent);
    ShopGoodsRow* row = copy != nullptr ? copy->GetComponent<ShopGoodsRow>() : nullptr;
    if (row == nullptr)
        return nullptr;
    if (ShopGoodsRowView* parts = row->view.get())
        parts->Reset();
    eng::Ref<ShopGoodsPanel> self(this);
    // A row is wired once, when it is made, so refilling it for another list needs no new
    // listener.
    row->Setup([self](ShopGoodsRow& clicked) {
        if (self)
            self->OnRowClicked(clicked);
    });
    return row;
}

void ShopGoodsPanel::PrecreateRow(std::int32_t type) {
    eng::GameObject* content = view ? view->Content() : nullptr;
    // Passed over here, while RowForIndex throws for the same lack because its caller needs the
    // row at once.
    if (content == nullptr)
        return;
    if (ShopGoodsRow* row = CreateRow(content, type)) {
        // Stays hidden until a fill gives it something to show; as row 0 it is the first one a
        // fill reuses.
        row->gameObject()->SetActive(false);
        AppendRow(row);
    }
}

void ShopGoodsPanel::AppendRow(ShopGoodsRow* row) {
    const float pitch = view ? view->rowPitch : 0.0f;
    if (pitch != 0.0f) {
        const eng::Vector3 at = row->transform()->localPosition();
        // Each row goes one pitch lower, counted before the new row is stored: with a pitch of 80
        // the fourth row lands at y -240. A pitch of 0 leaves the row where it came.
        row->transform()->set_localPosition({at.x, -pitch * static_cast<float>(rows_.size()), at.z});
    }
    rows_.emplace_back(row);
}

}  // namespace game
