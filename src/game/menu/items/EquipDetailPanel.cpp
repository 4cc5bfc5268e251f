/*
 * Shows one equipment entry at a time as a header text plus a wrapping set of pages. SetEntry is
 * the way in: it stores the entry, rebuilds the card pages, shows the first one, fills the
 * parameter pane and then sets the caption and toggle. Later button clicks only move the page
 * index or flip the text, both working from the stored entry. When the variant rule grants a
 * parameter page it takes index 0 and shifts the card pages up by one, so page counts and indexes
 * have to allow for it throughout.
 */
#include "game/menu/items/EquipDetailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/EquipParameterPane.h"
#include "game/menu/items/ItemHeaderPanel.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/RowListView.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/sound/SoundManager.h"

namespace game::items {

namespace {

// An empty string counts as blank too, because the search then finds no position; a text such as
// two spaces and a newline gives the same result.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// The column of a kind-2 detail record that restricts who may equip it.
constexpr int kRestrictionColumn = 15;

}  // namespace

bool EquipDetailPanel::HasParameterPage() {
    return ServiceHub::Instance().GetSideHook<EquipmentVariantRule>().Rules().HasEquipmentParameterPage();
}

// Belongs before the first SetEntry: ResetAll rewrites the row labels and dims the flag marks,
// which would undo what the pane's Fill has set.
void EquipDetailPanel::Init() {
    if (header)
        header->Show();
    BindButtons();
    if (parameterPane && parameterPane->rows)
        parameterPane->rows->ResetAll();
}

void EquipDetailPanel::BindButtons() {
    if (prevButton)
        prevButton->onClick.AddListener([this] { PrevPage(); });
    if (nextButton)
        nextButton->onClick.AddListener([this] { NextPage(); });
    if (toggleButton) {
        // Clearing first leaves a single toggle listener however often this runs. With two, one
        // click would flip the text twice and appear to do nothing.
        toggleButton->onClick.RemoveAllListeners();
        toggleButton->onClick.AddListener([this] { ToggleText(); });
    }
}

bool EquipDetailPanel::HasExtraText() const {
    return !IsBlank(entry_.extraText);
}

// The entry must be stored before anything else, since the page building, the restriction test and
// the extra-text test all read entry_ rather than the argument.
void EquipDetailPanel::SetEntry(const ItemRowRecord& entry, bool showSecondText) {
    entry_ = entry;
    pageIndex_ = 0;
    if (header)
        header->SetEntry(entry_);
    BuildPages();
    ShowPage(pageIndex_);

    const ContentRecord* item = RecordLookup::Find<ContentRecord>(entry_.masterId);
    if (item != nullptr && parameterPane) {
        // The kind decides which table the target id is looked up in. The OwnedItem is a temporary
        // that only carries the records and count into Fill, which does not keep it.
        if (entry_.kind == 2) {
            if (const auto* detail = RecordLookup::Find<EquipmentRecord>(item->GetTargetId()))
                parameterPane->Fill(OwnedItem(item, detail, entry_.ownedCount, nullptr));
        } else if (entry_.kind == 3) {
            if (const auto* detail = RecordLookup::Find<Table11Record>(item->GetTargetId()))
                parameterPane->Fill(OwnedItem(item, detail, entry_.ownedCount, nullptr));
        }
    }

    // The wish is stored even if the entry has no extra text; the caption and arrow check
    // HasExtraText themselves and fall back to the description and the unturned arrow.
    showSecondText_ = showSecondText;
    if (header)
        header->SetCaption(showSecondText && HasExtraText() ? entry_.extraText : entry_.description);
    UpdateToggleArrow(showSecondText_);
    SetToggleInteractable(HasExtraText());
}

// The arrow is turned by 180 degrees only while the extra text is really showing, so it matches
// the caption when the second text is wanted but blank.
void EquipDetailPanel::UpdateToggleArrow(bool wantSecond) {
    if (!toggleArrow)
        return;
    toggleArrow->transform()->set_localRotation(
        eng::Quaternion::Euler(0.0f, 0.0f, wantSecond && HasExtraText() ? 180.0f : 0.0f));
}

void EquipDetailPanel::SetHeaderText(const ItemRowRecord& entry, bool wantSecond) {
    if (header)
        header->SetCaption(wantSecond && HasExtraText() ? entry.extraText : entry.description);
    UpdateToggleArrow(wantSecond);
}

void EquipDetailPanel::SetToggleInteractable(bool on) {
    if (toggleButton)
        toggleButton->set_interactable(on);
}

void EquipDetailPanel::ToggleText() {
    PlaySe(kPageSe);
    const bool old = showSecondText_;
    showSecondText_ = !showSecondText_;
    // The caption follows the new state: coming from the description (old is false) it becomes the
    // extra text, provided there is one.
    if (header)
        header->SetCaption(old || !HasExtraText() ? entry_.description : entry_.extraText);
    UpdateToggleArrow(showSecondText_);
}

// True only for a kind-2 entry whose restriction column is nonzero and whose record allows no kind
// at all. A record that can't be found counts as unrestricted, so card pages are still attempted.
bool EquipDetailPanel::IsRestrictedForAll() const {
    if (entry_.kind != 2)
        return false;
    const ContentRecord* item = RecordLookup::Find<ContentRecord>(entry_.masterId);
    const EquipmentRecord* detail =
        item != nullptr ? RecordLookup::Find<EquipmentRecord>(item->GetTargetId()) : nullptr;
    return detail != nullptr && detail->GetInt(kRestrictionColumn) != 0 &&
           !EquipRules::IsAllowedForAnyKind(detail);
}

// The page is returned inactive with its parts reset; the caller fills it and ShowPage later
// activates it. Null when the part can't be made, which callers treat as one page fewer.
MemberCardPage* EquipDetailPanel::CreatePage() {
    eng::GameObject* parent = header && header->pageParent ? header->pageParent.get() : gameObject();
    auto* page = MenuPartMaker::Instance().MakePart<MemberCardPage>(kPageKey, parent);
    if (page != nullptr) {
        UiExtensions::SetObjectActive(page->gameObject(), false);
        page->ResetParts();
    }
    return page;
}

// Replaces the old page objects and recounts. With the parameter page on, two card pages give a
// count of 3, no cards give 2 (the parameter page and one empty card page), and a piece restricted
// for all gives 1. Without the parameter page these are 2, 0 and 0.
void EquipDetailPanel::BuildPages() {
    for (const eng::Ref<MemberCardPage>& page : pages_)
        if (page)
            eng::Object::Destroy(page->gameObject());
    pages_.clear();
    pageCount_ = 0;
    if (!IsRestrictedForAll()) {
        const std::optional<MemberCardPages> cards = cardSource ? cardSource(entry_) : BuildCardPages();
        if (cards)
            for (const std::vector<MemberCardData>& data : *cards)
                if (MemberCardPage* page = CreatePage()) {
                    page->Fill(data);
                    pages_.emplace_back(page);
                }
        // The empty page gives ShowPage something to put the empty caption on, next to the
        // parameter page.
        if (HasParameterPage() && pages_.empty())
            if (MemberCardPage* page = CreatePage()) {
                page->Fill({});
                pages_.emplace_back(page);
            }
        pageCount_ = static_cast<std::int32_t>(pages_.size());
    }
    if (HasParameterPage())
        pageCount_ += 1;
    if (header) {
        header->SetEmptyCaptionVisible(pageCount_ == 0);
        // Arrows and dots only make sense with a second page to go to.
        UiExtensions::SetObjectActive(header->arrows.get(), pageCount_ > 1);
    }
    if (pageDots)
        UiExtensions::SetObjectActive(pageDots->gameObject(), pageCount_ > 1);
}

// Hides every page before showing one, so at most one is active. An index out of range changes
// nothing, which also covers a panel with no pages at all.
void EquipDetailPanel::ShowPage(std::int32_t index) {
    const auto shown = static_cast<std::int32_t>(pages_.size()) + (HasParameterPage() ? 1 : 0);
    if (index < 0 || index >= shown)
        return;
    for (const eng::Ref<MemberCardPage>& page : pages_)
        if (page)
            UiExtensions::SetObjectActive(page->gameObject(), false);
    if (parameterPane)
        UiExtensions::SetObjectActive(parameterPane->gameObject(), false);
    // Without a parameter page the index addresses pages_ directly; with it, index 2 means
    // pages_[1].
    if (!HasParameterPage()) {
        if (pages_[static_cast<std::size_t>(index)])
            UiExtensions::SetObjectActive(pages_[static_cast<std::size_t>(index)]->gameObject(), true);
    } else if (index == 0) {
        if (parameterPane)
            UiExtensions::SetObjectActive(parameterPane->gameObject(), true);
        // Paging here from an empty card page would otherwise leave that page's caption visible
        // over the parameters.
        if (header)
            header->SetEmptyCaptionVisible(false);
    } else {
        MemberCardPage* page = pages_[static_cast<std::size_t>(index - 1)].get();
        if (page != nullptr) {
            UiExtensions::SetObjectActive(page->gameObject(), true);
            if (header && page->IsEmpty())
                header->SetEmptyCaptionVisible(true);
        }
    }
    if (pageDots) {
        pageDots->ShowRows(pageCount_);
        pageDots->HighlightRow(index);
    }
}

// Wraps at both ends: with 3 pages, stepping on from 2 gives 3 and then 0, and stepping back from
// 0 gives -1 and then 2. This holds for steps of one, which is what the callers pass. Without
// pages neither the index nor the sound is touched.
void EquipDetailPanel::Page(std::int32_t step, bool sound) {
    if (pageCount_ <= 0)
        return;
    pageIndex_ += step;
    if (pageIndex_ >= pageCount_)
        pageIndex_ = 0;
    if (pageIndex_ < 0)
        pageIndex_ = pageCount_ - 1;
    if (sound)
        PlaySe(kPageSe);
    ShowPage(pageIndex_);
}

void EquipDetailPanel::PrevPage() {
    Page(-1, true);
}

void EquipDetailPanel::NextPage() {
    Page(1, true);
}

void EquipDetailPanel::PrevPageSilent() {
    Page(-1, false);
}

void EquipDetailPanel::NextPageSilent() {
    Page(1, false);
}

// Silent when no sound manager exists. Being virtual, it lets a subclass replace the sound for
// paging and toggling alike.
void EquipDetailPanel::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game::items
