#include "game/menu/owned/ItemDetailPager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game::owned {

namespace {
bool Pressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}
bool HasText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}
// The inputs by position: cancel, the description toggle, the page turns back and forward.
constexpr int kCancelSlot = 2;
constexpr int kToggleSlot = 4;
constexpr int kBackwardSlot = 9;
constexpr int kForwardSlot = 10;
constexpr const char* kTriggerA = "Open";
constexpr const char* kTriggerB = "OpenBack";
}  // namespace

void ItemDetailPager::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void ItemDetailPager::Setup(MenuHelpWindow* descriptionWindow) {
    window_ = descriptionWindow;
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetObjectActive(emptyPageMessage.get(), false);
    if (indicator)
        indicator->Reset();
    UiExtensions::SetObjectActive(parameterPage.get(), false);
}

void ItemDetailPager::Show(const DetailItem& item, bool detailed) {
    item_ = item;
    detailed_ = detailed;
    pageIndex_ = 0;
    BuildPages();
    ShowPage(0);
    SetDetailed(detailed);
    UiExtensions::SetTextSafe(nameLabel.get(), item_.name);
}

void ItemDetailPager::PlayOpen() {
    if (animatorB)
        animatorB->SetTrigger(kTriggerB);
    if (animatorA)
        animatorA->SetTrigger(kTriggerA);
}

void ItemDetailPager::SetDetailed(bool detailed) {
    detailed_ = detailed;
    if (detailCallback)
        detailCallback(detailed);
    if (window_ == nullptr)
        return;
    if (detailed && HasText(item_.detailText))
        window_->SetText(item_.detailText, false, true);
    else
        window_->SetText(item_.description, false, true);
}

void ItemDetailPager::Tick() {
    if (Pressed(kCancelSlot)) {
        if (closeCallback)
            closeCallback();
        PlaySe(kCancelSound);
    } else if (Pressed(kToggleSlot) && HasText(item_.detailText)) {
        SetDetailed(!detailed_);
        PlaySe(kMoveSound);
    }
    if (static_cast<std::int32_t>(entryPages_.size()) + Rule() < 2)
        return;
    if (Pressed(kBackwardSlot)) {
        PlaySe(kMoveSound);
        PreviousPage();
    } else if (Pressed(kForwardSlot)) {
        PlaySe(kMoveSound);
        NextPage();
    }
}

std::vector<std::vector<std::string>> ItemDetailPager::Paginate(const std::vector<std::string>& entries,
                                                                std::size_t perPage) {
    std::vector<std::vector<std::string>> pages;
    if (perPage == 0)
        return pages;
    for (std::size_t start = 0; start < entries.size(); start += perPage)
        pages.emplace_back(
            entries.begin() + static_cast<std::ptrdiff_t>(start),
            entries.begin() + static_cast<std::ptrdiff_t>(std::min(start + perPage, entries.size())));
    return pages;
}

std::optional<std::vector<std::vector<std::string>>> ItemDetailPager::BuildEntryLists() const {
    if (!item_.members)
        return std::nullopt;
    return Paginate(*item_.members, kEntriesPerPage);
}

eng::GameObject* ItemDetailPager::CreatePage(const std::vector<std::string>& captions) {
    eng::GameObject* page = eng::GameObject::CreateUI("EntryPage");
    if (pageContainer)
        page->transform()->SetParent(pageContainer->transform(), false);
    for (const std::string& caption : captions) {
        eng::GameObject* entry = eng::GameObject::CreateUI("Entry");
        entry->transform()->SetParent(page->transform(), false);
        entry->AddComponent<eng::Text>()->set_text(caption);
    }
    return page;
}

void ItemDetailPager::BuildPages() {
    for (eng::GameObject* page : entryPages_)
        eng::Object::Destroy(page);
    entryPages_.clear();
    entryCounts_.clear();
    pageCount_ = 0;
    // An item without a member list is read as listing nobody: its parameter page, then an empty page.
    const auto lists = item_.withoutMemberPages ? std::nullopt : BuildEntryLists();
    if (lists) {
        for (const auto& captions : *lists) {
            eng::GameObject* page = CreatePage(captions);
            UiExtensions::SetObjectActive(page, false);
            entryPages_.push_back(page);
            entryCounts_.push_back(captions.size());
        }
    }
    if (Rule() == 1 && entryPages_.empty() && !item_.withoutMemberPages) {
        eng::GameObject* page = CreatePage({});
        UiExtensions::SetObjectActive(page, false);
        entryPages_.push_back(page);
        entryCounts_.push_back(0);
    }
    pageCount_ = static_cast<std::int32_t>(entryPages_.size()) + Rule();
    UiExtensions::SetObjectActive(emptyPageMessage.get(), entryPages_.empty());
    if (!entryPages_.empty() && pageIndex_ < static_cast<std::int32_t>(entryPages_.size()))
        UiExtensions::SetObjectActive(entryPages_[static_cast<std::size_t>(pageIndex_)], true);
    if (indicator)
        UiExtensions::SetObjectActive(indicator->gameObject(), pageCount_ > 1);
}

void ItemDetailPager::ShowPage(std::int32_t index) {
    const auto entries = static_cast<std::int32_t>(entryPages_.size());
    if (index >= entries + Rule() || index < 0)
        return;
    for (eng::GameObject* page : entryPages_)
        UiExtensions::SetObjectActive(page, false);
    UiExtensions::SetObjectActive(parameterPage.get(), false);
    if (Rule() == 0) {
        UiExtensions::SetObjectActive(entryPages_[static_cast<std::size_t>(index)], true);
    } else if (index == 0) {
        UiExtensions::SetObjectActive(emptyPageMessage.get(), false);
        UiExtensions::SetObjectActive(parameterPage.get(), true);
    } else {
        const auto entry = static_cast<std::size_t>(index - 1);
        UiExtensions::SetObjectActive(entryPages_[entry], true);
        UiExtensions::SetObjectActive(emptyPageMessage.get(), entryCounts_[entry] == 0);
    }
    if (indicator)
        indicator->SetPages(index + 1, entries + Rule());
}

void ItemDetailPager::NextPage() {
    if (pageCount_ <= 0)
        return;
    pageIndex_ = pageIndex_ + 1 >= pageCount_ ? 0 : pageIndex_ + 1;
    ShowPage(pageIndex_);
}

void ItemDetailPager::PreviousPage() {
    if (pageCount_ <= 0)
        return;
    pageIndex_ = pageIndex_ - 1 < 0 ? pageCount_ - 1 : pageIndex_ - 1;
    ShowPage(pageIndex_);
}

bool ItemDetailPager::indicatorShown() const {
    return indicator && indicator->gameObject()->activeSelf();
}

bool ItemDetailPager::parameterPageShown() const {
    return parameterPage && parameterPage->activeSelf();
}

bool ItemDetailPager::emptyMessageShown() const {
    return emptyPageMessage && emptyPageMessage->activeSelf();
}

}  // namespace game::owned
