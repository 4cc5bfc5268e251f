/*
 * Keeps the list and the page view in step around one page index: a list change resets it to 0,
 * the page buttons move it, and both paths then work out again which page buttons to show. The
 * selection is not stored here but asked from the list each time. Setup wires the panels and
 * buttons first; Open or Refresh then pushes the entries to the panels. Dispose clears the entries
 * and drops the callbacks.
 */
#include "game/menu/save/CatalogueScreen.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/save/CatalogueList.h"
#include "game/menu/save/CataloguePageView.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

std::string ScreenText(std::int32_t entry) {
    const std::string key = MessageKeys::At(entry);
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(key) : key;
}

void ShowButton(eng::Button* button, bool shown) {
    if (button != nullptr)
        button->gameObject()->SetActive(shown);
}

}  // namespace

void CatalogueScreen::Setup(setup::CatalogueResources* resources, ListDecided onListDecide, Decided onDecide,
                            std::function<void()> onBack) {
    page_ = 0;
    if (listPanel)
        listPanel->Setup(
            resources,
            [this](std::int32_t value, setup::OverrideFlags* entry) { OnListIndexChanged(value, entry); },
            std::move(onListDecide));
    if (pageView)
        pageView->Setup(resources);
    onDecide_ = std::move(onDecide);
    onBack_ = std::move(onBack);
    if (backButton)
        backButton->onClick.AddListener([this] { OnBack(); });
    if (decideButton)
        decideButton->onClick.AddListener([this] { OnDecide(); });
    UiExtensions::SetTextSafe(titleText.get(), ScreenText(kTitleKey));
    UiExtensions::SetTextSafe(backCaption.get(), ScreenText(kBackKey));
    BindPageButtons();
    // Needs page_ and the list panel set up above, because visibility depends on the current page
    // and the list's selection.
    UpdatePageButtons(true);
}

void CatalogueScreen::Open(const setup::OverrideFlags* entry, bool resetCursor) {
    // The selection is moved before Refresh hands the entries to the list; resetCursor is passed
    // on to the list with them.
    if (listPanel)
        listPanel->SelectByRecord(entry);
    Refresh(resetCursor);
}

void CatalogueScreen::Refresh(bool resetCursor) {
    // Counts the entries whose GetFlagA is true; with two of five set, the page view receives 5
    // and 2. The lambda dereferences every entry, so the vector must hold no null when this runs.
    const auto registered = static_cast<std::int32_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const setup::OverrideFlags* entry) { return entry->GetFlagA(); }));
    if (listPanel)
        listPanel->SetEntries(entries_, resetCursor);
    if (pageView)
        pageView->SetCounts(static_cast<std::int32_t>(entries_.size()), registered);
}

void CatalogueScreen::Update() {
    if (listPanel)
        listPanel->UpdateTasks();
}

// Null without a list panel, so callers treat a missing list like an empty selection.
setup::OverrideFlags* CatalogueScreen::Selected() const {
    return listPanel ? listPanel->GetSelected() : nullptr;
}

// Zero covers both no selection and an entry without page images.
std::int32_t CatalogueScreen::Pages() const {
    const setup::OverrideFlags* entry = Selected();
    return entry != nullptr ? static_cast<std::int32_t>(entry->pageImageIds.size()) : 0;
}

void CatalogueScreen::OnListIndexChanged(std::int32_t value, setup::OverrideFlags* entry) {
    page_ = 0;
    if (pageView)
        pageView->ShowPage(value, entry);
    UpdatePageButtons(true);
}

void CatalogueScreen::PrevPage() {
    // At page 0 the index stays 0, but the sound and the redraw still happen.
    page_ = std::max(0, page_ - 1);
    PlaySe(kMoveSound);
    if (pageView)
        pageView->ShowPage(page_, Selected());
    UpdatePageButtons(true);
}

void CatalogueScreen::NextPage() {
    // With three pages, page 1 moves on to 2, and a call at 2 returns before any sound. An entry
    // with no pages also returns here, since 0 >= -1.
    if (Selected() == nullptr || page_ >= Pages() - 1)
        return;
    page_ = std::min(page_ + 1, Pages() - 1);
    PlaySe(kMoveSound);
    if (pageView)
        pageView->ShowPage(page_, Selected());
    UpdatePageButtons(true);
}

bool CatalogueScreen::CanGoPrevPage() const {
    if (Selected() == nullptr || Pages() == 1)
        return false;
    return page_ != 0;
}

bool CatalogueScreen::CanGoNextPage() const {
    return Selected() != nullptr && page_ < Pages() - 1;
}

// Passing false hides both buttons whatever the page; true leaves each to its own check. On the
// middle one of three pages both show, on the last only the previous button does.
void CatalogueScreen::UpdatePageButtons(bool on) {
    ShowButton(prevPageButton.get(), on && CanGoPrevPage());
    ShowButton(nextPageButton.get(), on && CanGoNextPage());
}

void CatalogueScreen::BindPageButtons() {
    if (prevPageButton) {
        // Old listeners go first, so binding again does not turn two pages per click.
        prevPageButton->onClick.RemoveAllListeners();
        prevPageButton->onClick.AddListener([this] { PrevPage(); });
    }
    if (nextPageButton) {
        nextPageButton->onClick.RemoveAllListeners();
        nextPageButton->onClick.AddListener([this] { NextPage(); });
    }
}

void CatalogueScreen::OnBack() {
    PlaySe(kBackSound);
    if (onBack_)
        onBack_();
}

void CatalogueScreen::OnDecide() {
    // Without a selection nothing happens, not even the sound, so the callback always gets a
    // non-null entry.
    setup::OverrideFlags* entry = Selected();
    if (entry == nullptr)
        return;
    PlaySe(kMoveSound);
    if (onDecide_)
        onDecide_(entry, page_);
}

void CatalogueScreen::Dispose() {
    if (listPanel)
        listPanel->Dispose();
    if (pageView)
        pageView->Dispose();
    // Entries are cleared only after both panels have been disposed. Clear empties the objects
    // without deleting them, and the screen then drops its pointers.
    for (setup::OverrideFlags* entry : entries_)
        if (entry != nullptr)
            entry->Clear();
    entries_.clear();
    onDecide_ = nullptr;
    onBack_ = nullptr;
}

// Drops only the callbacks, and with them whatever they captured; the panels and entries are
// released by Dispose alone.
void CatalogueScreen::OnDestroy() {
    onDecide_ = nullptr;
    onBack_ = nullptr;
}

void CatalogueScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
