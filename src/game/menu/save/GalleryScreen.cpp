/*
 * Runs a gallery shown as a name list and a picture grid that keep each other's cursor in step. A
 * click on a tile marks its entry, then has the list act as if the row of the same index had been
 * clicked; a change in the list arrives at SelectEntry, which reports nothing further, so the
 * exchange ends there. The screen only stores its entries at first, and Show or Refresh hands them
 * to both halves. Filled tiles are completed by queued tasks, so Update has to keep running for
 * them to get their index and click handler.
 */
#include "game/menu/save/GalleryScreen.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/save/CatalogueRow.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

GalleryGrid::GalleryGrid() = default;
GalleryGrid::~GalleryGrid() = default;

namespace {

std::string GalleryText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

// A null entry counts as not registered, so tiles and the counter can pass entries in unchecked.
bool IsRegisteredEntry(const setup::OverrideFlags* entry) {
    return entry != nullptr && entry->GetFlagA();
}

}  // namespace

// --- list ----------------------------------------------------------------------------------------------

void GalleryList::Setup(setup::CatalogueResources* resources, IndexChanged onIndexChanged, Decided onDecide) {
    // The gallery writes its caption from the collection's record, not at set-up: the base's caption is
    // kept out of its set-up.
    const eng::Ref<eng::Text> kept = caption;
    caption = nullptr;
    CatalogueList::Setup(
        resources,
        [this, onIndexChanged = std::move(onIndexChanged)](std::int32_t, setup::OverrideFlags* entry) {
            if (onIndexChanged)
                onIndexChanged(CursorIndex(), entry);
        },
        [this, onDecide = std::move(onDecide)](setup::OverrideFlags* entry) {
            // The accept sound comes before the callback here; the base's own, after it, is left out.
            EmitSe(kMoveSound);
            swallowNextMove_ = true;
            if (onDecide)
                onDecide(entry);
        });
    // Put back after the base's set-up, or SetCaptionFromRecord would have no text to write to.
    caption = kept;
}

// A one-shot filter: the first kMoveSound after the flag is raised is dropped and lowers it, while
// any other id plays and leaves it raised. After a decide, the requests other, move, move
// therefore sound as other, then the second move.
void GalleryList::PlaySe(std::int32_t id) {
    if (swallowNextMove_ && id == kMoveSound) {
        swallowNextMove_ = false;
        return;
    }
    EmitSe(id);
}

// Goes past the swallow flag, which is how the decide callback can sound kMoveSound itself and
// still drop the next one.
void GalleryList::EmitSe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Without a message table the raw key is shown instead of a blank caption.
void GalleryList::SetCaptionFromRecord(const MasterRecord* record) {
    if (record == nullptr)
        return;
    const std::string& key = record->GetString(0);
    UiExtensions::SetTextSafe(caption.get(),
                              MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
}

setup::OverrideFlags* GalleryList::GetSelectedRowEntry() const {
    eng::GameObject* row = scroll ? scroll->GetRowById(CursorIndex()) : nullptr;
    auto* shown = row != nullptr ? row->GetComponent<CatalogueRow>() : nullptr;
    return shown != nullptr ? shown->entry : nullptr;
}

// For a row not made yet, the first pass finds nothing and scrolls, and the second looks again and
// clicks it. The second pass never scrolls, so a row that is still absent ends the loop without a
// click.
void GalleryList::SelectIndex(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(entries().size()) || !scroll)
        return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        eng::GameObject* row = scroll->GetRowById(index);
        if (auto* shown = row != nullptr ? row->GetComponent<CatalogueRow>() : nullptr) {
            OnRowClicked(shown);
            return;
        }
        if (attempt == 0)
            scroll->ScrollToIndex(index, 0);
    }
}

// --- tiles ---------------------------------------------------------------------------------------------

void GalleryTileView::SetSprite(eng::Sprite* sprite) {
    if (eng::Image* image = picture.get(); eng::Alive(image))
        image->set_sprite(sprite);
}

// The state is recorded even when the view is gone, so highlighted() answers with the last request
// and not with what is drawn.
void GalleryTile::SetHighlight(bool on) {
    highlighted_ = on;
    if (GalleryTileView* parts = view.get(); eng::Alive(parts))
        UiExtensions::SetObjectActive(parts->dimCover.get(), !on);
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlightFlag, on);
}

// Reads both the image's sprite and the entry, so it has to run after both are set, as BindTile
// does. Picture and placeholder are switched from the same flag and are never both asked to show.
void GalleryTile::RefreshPicture() {
    GalleryTileView* parts = view.get();
    if (!eng::Alive(parts))
        return;
    eng::Image* image = parts->picture.get();
    const bool shown = eng::Alive(image) && image->sprite() != nullptr && IsRegisteredEntry(entry);
    UiExtensions::SetObjectActive(eng::Alive(image) ? image->gameObject() : nullptr, shown);
    UiExtensions::SetObjectActive(parts->placeholder.get(), !shown);
}

// --- grid ----------------------------------------------------------------------------------------------

void GalleryGrid::Setup(SpriteFor spriteFor, IndexChanged onIndexChanged) {
    tasks_ = std::make_unique<TaskRunner>(TaskRunner::kQueued);
    tasks_->Start();
    spriteFor_ = std::move(spriteFor);
    onIndexChanged_ = std::move(onIndexChanged);
    UiExtensions::SetTextSafe(caption.get(), GalleryText(kCaptionKey));
    cursor_ = MenuCursor::Create(cursorParent ? cursorParent.get() : gameObject(), false);
    // Hidden until SetEntries has tiles for it to stand on.
    ShowCursor(false);
    if (cursor_)
        cursor_->SetIndex(0);
}

std::int32_t GalleryGrid::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void GalleryGrid::ShowCursor(bool shown) {
    if (cursor_)
        cursor_->gameObject()->SetActive(shown);
}

// Null for an index whose tile is not currently made, not just for one outside the entries;
// callers have to expect it while walking the whole list.
GalleryTile* GalleryGrid::TileAt(std::int32_t index) const {
    eng::GameObject* tile = scroll ? scroll->GetRowById(index) : nullptr;
    return tile != nullptr ? tile->GetComponent<GalleryTile>() : nullptr;
}

void GalleryGrid::SetEntries(const std::vector<setup::OverrideFlags*>& entries, bool resetCursor) {
    entries_ = entries;
    if (scroll)
        ListViewBinder::Bind<setup::OverrideFlags*>(
            scroll.get(), entries_,
            [this](setup::OverrideFlags* const& entry, eng::GameObject* tile) { BindTile(entry, tile); });
    // The cursor is placed before the scroll and the selection below, since both read its index.
    // With resetCursor false the old index is kept, and it is not clamped to the new entry count.
    if (resetCursor && cursor_)
        cursor_->SetIndex(0);
    if (scroll)
        scroll->ScrollToIndex(CursorIndex(), 0);
    ShowCursor(true);
    Select(true, CursorIndex());
    // Null entries add to the total but not to the registered count: five entries, one null and
    // two with the flag set, give 2 and 5.
    std::int32_t registered = 0;
    for (const setup::OverrideFlags* entry : entries_)
        if (IsRegisteredEntry(entry))
            ++registered;
    UiExtensions::SetTextSafe(registeredCountText.get(), std::to_string(registered));
    UiExtensions::SetTextSafe(totalCountText.get(), std::to_string(entries_.size()));
}

// Fills a tile with what is known at bind time. The binder passes no index, so the index,
// highlight and click handler are left to the queued SettleTile.
void GalleryGrid::BindTile(setup::OverrideFlags* entry, eng::GameObject* tileObject) {
    auto* tile = tileObject != nullptr ? tileObject->GetComponent<GalleryTile>() : nullptr;
    if (tile == nullptr)
        return;
    tile->entry = entry;
    if (GalleryTileView* parts = tile->view.get(); eng::Alive(parts))
        parts->SetSprite(spriteFor_ ? spriteFor_(entry) : nullptr);
    tile->RefreshPicture();
    if (tasks_)
        tasks_->Enqueue(CoroutineTask::Create(SettleTile(eng::Ref<GalleryTile>(tile))));
}

// Takes a Ref and not a plain pointer because the tile may be gone by the time the task resumes.
eng::Routine GalleryGrid::SettleTile(eng::Ref<GalleryTile> tile) {
    // Gives up the first step, so the look-ups below run after the bind that queued this task and
    // not in the middle of it.
    co_yield nullptr;
    ShowCursor(TileAt(CursorIndex()) != nullptr);
    if (!tile)
        co_return;
    // The null test matters because selected_ starts out null: without it, a tile with no entry
    // would match and light up.
    tile->SetHighlight(tile->entry != nullptr && tile->entry == selected_);
    // Renumbers every tile now made, not just this one, by asking the list which tile stands at
    // each index. The cost is one look-up per entry for each settled tile.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries_.size()); ++i)
        if (GalleryTile* shown = TileAt(i))
            shown->index = i;
    if (tile->clickButton) {
        GalleryTile* clicked = tile.get();
        // A tile can be bound again with another entry; clearing first keeps one click from
        // running several handlers.
        tile->clickButton->onClick.RemoveAllListeners();
        tile->clickButton->onClick.AddListener([this, clicked] { OnTileClicked(clicked); });
    }
}

void GalleryGrid::OnTileClicked(GalleryTile* tile) {
    if (!eng::Alive(tile))
        return;
    // Set before Select, which highlights a tile already made only if its entry equals selected_.
    // The list is told last, when the grid is already up to date.
    selected_ = tile->entry;
    Select(true, tile->index);
    if (onIndexChanged_)
        onIndexChanged_(tile->index);
}

void GalleryGrid::SelectEntry(std::int32_t index, setup::OverrideFlags* entry) {
    selected_ = entry;
    Select(true, index);
}

// Moves the cursor index, clears the highlight on all made tiles, lights the chosen one and then
// brings it into view. The clearing comes first so that two tiles are not left lit after a move.
void GalleryGrid::Select(bool show, std::int32_t index) {
    (void)show;
    if (cursor_)
        cursor_->SetIndex(index);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries_.size()); ++i)
        if (GalleryTile* tile = TileAt(i))
            tile->SetHighlight(false);
    const auto highlight = [this](GalleryTile* tile) {
        tile->SetHighlight(true);
        if (cursor_) {
            // The cursor sits on the view's anchor when there is one, else on the tile object
            // itself.
            GalleryTileView* parts = tile->view.get();
            cursor_->Follow(eng::Alive(parts) && parts->anchor ? parts->anchor.get() : tile->gameObject());
        }
        ShowCursor(true);
    };
    GalleryTile* tile = TileAt(index);
    if (tile != nullptr && tile->entry == selected_)
        highlight(tile);
    if (!scroll)
        return;
    // A tile that is not made has no object to measure, so the grid scrolls to the index first and
    // looks it up again.
    if (tile == nullptr) {
        scroll->ScrollToIndex(index, 0);
        if (GalleryTile* scrolled = TileAt(index))
            highlight(scrolled);
        return;
    }
    // Side 1 scrolls with mode 0 and side 2 with mode 2; for any other result the scroll position
    // is left alone.
    const std::int32_t side = scroll->GetOutOfViewSide(tile->gameObject());
    if (side == 1)
        scroll->ScrollToIndex(index, 0);
    else if (side == 2)
        scroll->ScrollToIndex(index, 2);
}

void GalleryGrid::UpdateTasks() {
    if (tasks_)
        tasks_->Update();
}

// Drops the callbacks and entry pointers as well as the queue. With tasks_ empty, a later
// UpdateTasks does nothing and BindTile queues no more work.
void GalleryGrid::Dispose() {
    spriteFor_ = nullptr;
    onIndexChanged_ = nullptr;
    entries_.clear();
    selected_ = nullptr;
    if (tasks_) {
        tasks_->Dispose();
        tasks_.reset();
    }
}

// --- screen --------------------------------------------------------------------------------------------

void GalleryScreen::SetUp(setup::CatalogueResources* resources, CatalogueList::Decided onDecide, Back onBack,
                          GalleryGrid::SpriteFor spriteFor) {
    // Each half gets a callback that looks up the other through its Ref when it runs, so either
    // may be absent and the remaining one still works.
    if (list)
        list->Setup(
            resources,
            [this](std::int32_t index, setup::OverrideFlags* entry) {
                if (grid)
                    grid->SelectEntry(index, entry);
            },
            std::move(onDecide));
    if (grid)
        grid->Setup(std::move(spriteFor), [this](std::int32_t index) {
            if (list)
                list->SelectIndex(index);
        });
    onBack_ = std::move(onBack);
    if (backButton)
        backButton->Bind(GalleryText(MessageKeys::Back), [this] { OnBack(); });
}

// Changes nothing in the list rows or the grid; Show or Refresh has to follow before the new
// entries appear.
void GalleryScreen::SetEntries(const std::vector<setup::OverrideFlags*>& entries,
                               const MasterRecord* collection) {
    entries_ = entries;
    if (list)
        list->SetCaptionFromRecord(collection);
}

void GalleryScreen::Show(const setup::OverrideFlags* entry, bool resetCursor) {
    if (list) {
        // The list's cursor follows its entries: they are given first, then the cursor is placed by record.
        list->SetEntries(entries_, false);
        list->SelectByRecord(entry);
        // Given a second time now that the cursor is on the record; only this call honours
        // resetCursor.
        list->SetEntries(entries_, resetCursor);
    }
    if (grid) {
        // Copied before the grid is filled, because its SetEntries scrolls to and selects the
        // cursor's index. If the list ends up on 7 and resetCursor is false, the grid opens on 7;
        // with true it goes back to 0.
        if (list && list->cursor() && grid->cursor())
            grid->cursor()->SetIndex(list->CursorIndex());
        grid->SetEntries(entries_, resetCursor);
    }
}

void GalleryScreen::Refresh(bool resetCursor) {
    if (list)
        list->SetEntries(entries_, resetCursor);
    if (grid)
        grid->SetEntries(entries_, resetCursor);
}

void GalleryScreen::Update() {
    if (list)
        list->UpdateTasks();
    if (grid)
        grid->UpdateTasks();
}

// The sound is requested before the callback, so it does not depend on what the host does in
// response.
void GalleryScreen::OnBack() {
    PlaySe(kBackSound);
    if (onBack_)
        onBack_();
}

void GalleryScreen::Dispose() {
    if (list)
        list->Dispose();
    if (grid)
        grid->Dispose();
    entries_.clear();
    onBack_ = nullptr;
}

void GalleryScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
