/*
 * Runs the pointer-driven field menu: a coroutine builds the command bar, the pages and one page
 * group per command, and the frame then moves focus between the groups. Commands, swipes and the
 * opening methods lead to ShowPage, which takes focus from the group of currentKind_ and gives it
 * to the next one. rememberedKind_ keeps the last page for the next opening. The build has to be
 * finished before any paging, because ShowPage and Tick look up groups with at(), which throws for
 * a missing kind.
 */
#include "game/menu/items/MenuFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/EquipmentScreen.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/MenuGenericPage.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/items/PointerEvents.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/PointerInput.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game::items {

namespace {

// Where the picker kinds keep their equipment screens and the first picker its extra part.
constexpr std::int32_t kPickerScreenOffset = 100;
constexpr std::int32_t kExtraPartSlot = 111;

}  // namespace

MenuFrame::MenuFrame() = default;
MenuFrame::~MenuFrame() = default;

// Hidden and closed handlers draw from one counter, so a token is never shared between the two
// lists. It still has to be given back to the remover of its own list.
int MenuFrame::AddHidden(Handler handler) {
    hidden_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void MenuFrame::RemoveHidden(int token) {
    std::erase_if(hidden_, [token](const auto& entry) { return entry.first == token; });
}

int MenuFrame::AddClosed(Handler handler) {
    closed_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void MenuFrame::RemoveClosed(int token) {
    std::erase_if(closed_, [token](const auto& entry) { return entry.first == token; });
}

void MenuFrame::Raise(const std::vector<std::pair<int, Handler>>& handlers) {
    // The copy lets a handler add or remove handlers while the list is being raised; such a change
    // counts from the next raise on.
    const std::vector<std::pair<int, Handler>> copy = handlers;
    for (const auto& entry : copy)
        if (entry.second)
            entry.second();
}

// --- start-up -------------------------------------------------------------------------------------------

eng::Routine MenuFrame::InitializeRoutine() {
    // The order matters. The layout picks the parents, CreateCommandBar fills the menuLayout_ that
    // BuildRoutine walks through, and ShowPage(0) needs the group that BuildRoutine makes for kind
    // 0.
    ApplyLayoutAndParts();
    co_yield nullptr;
    CreateCommandBar();
    co_yield BuildRoutine();
    CreateSidePart();
    co_yield nullptr;
    SetupBackButton();
    HookSwipeArea();
    co_yield nullptr;
    ShowPage(0, false);
    FitSwipeArea();
}

// A page that could not be made is left out, so the group is shorter and later pages move up one
// index.
void MenuFrame::AddPage(MenuItemGroup& group, std::int32_t kind, MenuFramePage* page) {
    (void)kind;
    if (page != nullptr)
        group.Add(page);
}

eng::Routine MenuFrame::BuildRoutine() {
    eng::GameObject* parent = pageParent_.get();
    commonLayer_ = CreatePage(kCommonLayerKey, parent);
    // The plain pointer cannot tell whether its object still exists. The component reference
    // beside it can, and is tested before the layer is refreshed.
    if (commonLayer_ != nullptr)
        commonLayerComponent_ = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(commonLayer_));
    // Group 0 is made even without a common layer, so that ShowPage(0) finds it.
    AddGroup(0);
    if (commonLayer_ != nullptr)
        groups_[0]->Add(commonLayer_);
    co_yield nullptr;

    // A finished group is left without focus; ShowPage gives focus to the one that is to be seen.
    // An empty group has nothing to unfocus.
    const auto finish = [](std::int32_t kind, MenuItemGroup& group) {
        if (group.count() > 0)
            group.SetFocus(false);
        (void)kind;
    };
    // Keeps the page under its slot, with a component reference for the life check and the pointer
    // for calls. A null page is not stored but handed back for the caller to test.
    const auto store = [this](std::int32_t slot, MenuFramePage* page) {
        if (page != nullptr)
            pages_[slot] = {eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(page)), page};
        return page;
    };
    // The loop is suspended between frames, so it walks a copy that a change of menuLayout_ cannot
    // disturb.
    const MenuLayout entries = menuLayout_;
    for (const MenuCommandEntry& entry : entries) {
        const std::int32_t kind = entry.kind;
        switch (kind) {
            // The group for kind 0 was already made above.
            case 0:
                break;
            case 1:
            case 6:
            case 7:
            case 8:
            case 9: {
                // These kinds stand alone: their group holds just their own page at index 0,
                // without the common layer.
                MenuFramePage* page = store(kind, CreatePage(PageKey(kind), parent));
                if (page != nullptr)
                    page->SetOpen(false);
                co_yield nullptr;
                MenuItemGroup& group = AddGroup(kind);
                AddPage(group, kind, page);
                finish(kind, group);
                break;
            }
            case 2:
            case 3:
            case 4: {
                // The common layer takes index 0 and the kind's own page index 1. ShowPage with
                // toSecondLayer and ShowMemberPage select index 1 and so depend on this order.
                MenuItemGroup& group = AddGroup(kind);
                AddPage(group, 0, commonLayer_);
                MenuFramePage* page = store(kind, CreatePage(PageKey(kind), parent));
                if (page != nullptr && kind == kDefaultKind)
                    page->SetOpen(false);
                co_yield nullptr;
                AddPage(group, kind, page);
                finish(kind, group);
                break;
            }
            case 5: {
                // This kind has no page of its own; the common layer is its sole content.
                MenuItemGroup& group = AddGroup(kind);
                AddPage(group, 0, commonLayer_);
                finish(kind, group);
                if (commonLayer_ != nullptr)
                    commonLayer_->SetMode(5);
                break;
            }
            case 11: {
                // The group's order is the common layer, the picker page, the extra part if the
                // configuration has one, then the equipment screen. That screen therefore sits at
                // index 2 or 3 when every part could be made.
                MenuItemGroup& group = AddGroup(kind);
                AddPage(group, 0, commonLayer_);
                MenuFramePage* page = store(kind, CreatePage(PageKey(11), parent));
                if (page != nullptr)
                    page->SetMode(0);
                // The equipment screen is a second copy of the kind 3 page, kept away from the
                // normal one by the slot offset. Its mode is set to the picker it works for, and
                // it starts closed.
                MenuFramePage* screen = store(kind + kPickerScreenOffset, CreatePage(PageKey(3), parent));
                if (screen != nullptr) {
                    screen->SetMode(11);
                    screen->SetOpen(false);
                }
                co_yield nullptr;
                AddPage(group, kind, page);
                if (ConfigManager::HasPickerExtraPart()) {
                    MenuFramePage* extra = store(kExtraPartSlot, CreatePage(PageKey(12), parent));
                    if (extra != nullptr) {
                        extra->SetMode(11);
                        extra->SetMode(0);
                    }
                    AddPage(group, kind, extra);
                }
                AddPage(group, kind, screen);
                finish(kind, group);
                break;
            }
            case 12: {
                // Built like kind 11 but without the extra part: common layer, picker page,
                // equipment screen. The screen goes into slot 12 + 100 = 112.
                MenuItemGroup& group = AddGroup(kind);
                AddPage(group, 0, commonLayer_);
                MenuFramePage* page = store(kind, CreatePage(PageKey(12), parent));
                if (page != nullptr)
                    page->SetMode(0);
                co_yield nullptr;
                MenuFramePage* screen = store(kind + kPickerScreenOffset, CreatePage(PageKey(3), parent));
                if (screen != nullptr) {
                    screen->SetMode(12);
                    screen->SetOpen(false);
                }
                AddPage(group, kind, page);
                AddPage(group, kind, screen);
                finish(kind, group);
                break;
            }
            default: {
                // Every other command (10 included, should one reach the list) gets a page showing its name.
                MenuFramePage* page = store(kind, CreatePage(kGenericPageKey, parent));
                // The cast gives null for a page that is missing or of another type, so both skip
                // the title.
                if (auto* generic = dynamic_cast<MenuGenericPage*>(page)) {
                    generic->SetTitle(entry.name);
                    generic->SetVisible(false);
                }
                co_yield nullptr;
                MenuItemGroup& group = AddGroup(kind);
                AddPage(group, kind, page);
                finish(kind, group);
                break;
            }
        }
    }
}

// Kind 3 gives the key "MenuPage3".
std::string MenuFrame::PageKey(std::int32_t kind) {
    return "MenuPage" + std::to_string(kind);
}

// Returns null both when the part cannot be made and when it carries no MenuFramePage. A page
// learns its frame here, before any group holds it.
MenuFramePage* MenuFrame::CreatePage(const std::string& key, eng::GameObject* parent) {
    eng::GameObject* made = MenuPartMaker::Instance().Make(key, parent);
    if (made == nullptr)
        return nullptr;
    auto* page = made->GetComponent<MenuFramePage>();
    if (page != nullptr)
        page->SetupWithFrame(this);
    return page;
}

// A group already kept for the kind is destroyed and replaced, so a reference to it must not be
// held across this call.
MenuItemGroup& MenuFrame::AddGroup(std::int32_t kind) {
    auto& slot = groups_[kind];
    slot = std::make_unique<MenuItemGroup>();
    return *slot;
}

// Answers null for an unknown kind, for callers that can go on without the group; the paging code
// uses at() and throws instead.
MenuItemGroup* MenuFrame::GroupOf(std::int32_t kind) const {
    const auto found = groups_.find(kind);
    return found != groups_.end() ? found->second.get() : nullptr;
}

MenuFramePage* MenuFrame::PageOf(std::int32_t kind) const {
    const auto found = pages_.find(kind);
    // The reference is checked before the plain pointer is handed out, so a page that was
    // destroyed is reported as missing.
    if (found == pages_.end() || !found->second.first)
        return nullptr;
    return found->second.second;
}

// Copies the user's layout flag into the configuration switch and picks the matching parents. The
// parts themselves are shown separately by ShowLayoutParts, so that Relayout can move things in
// between.
void MenuFrame::ApplyLayout() {
    const bool wide = UserDataManager::Instance().GetSettings() != nullptr &&
                      UserDataManager::Instance().GetSettings()->GetFlagC();
    // This has to come before ApplyLayoutFlag below, because the buttons read their layout from
    // this switch.
    ConfigManager::Instance().SetSwitch6(wide);
    const std::size_t index = wide ? 1 : 0;
    if (parts) {
        barParent_ = parts->barParents[index];
        pageParent_ = parts->pageParents[index];
        sideParent_ = parts->sideParents[index];
        backAnchor_ = parts->backAnchors[index];
    }
    AnimatorUtil::SetBoolSafe(animator.get(), kLayout, wide);
    if (commandBar_)
        commandBar_->ApplyLayoutFlag();
    if (parts && parts->backButton && backAnchor_)
        parts->backButton->transform()->SetParent(backAnchor_->transform(), false);
}

void MenuFrame::ShowLayoutParts() {
    if (!parts)
        return;
    // Index 0 is the normal layout and 1 the wide one, as in ApplyLayout; the parts of the other
    // index are switched off.
    const std::size_t shown = ConfigManager::Instance().GetSwitch6() ? 1 : 0;
    for (std::size_t i = 0; i < 2; ++i) {
        const bool on = i == shown;
        UiExtensions::SetObjectActive(parts->barParents[i].get(), on);
        UiExtensions::SetObjectActive(parts->pageParents[i].get(), on);
        UiExtensions::SetObjectActive(parts->sideParents[i].get(), on);
        UiExtensions::SetObjectActive(parts->backAnchors[i].get(), on);
    }
}

void MenuFrame::ApplyLayoutAndParts() {
    ApplyLayout();
    ShowLayoutParts();
}

void MenuFrame::CreateCommandBar() {
    if (!parts || !barParent_) {
        eng::Debug::LogError("MenuFrame: the command bar has no parent (parts or bar parent missing)");
        return;
    }
    // The list is filled before the bar is made. If the bar cannot be made the list remains, and
    // the pages and swiping between them work from it.
    menuLayout_.clear();
    for (const MenuCommandRule& rule : ConfigManager::GetFieldMenuLayout())
        menuLayout_.push_back({rule.kind, rule.name});
    // Just the first entry of the hidden kind is taken out; a second one would stay in the list.
    const auto hidden = std::find_if(menuLayout_.begin(), menuLayout_.end(),
                                     [](const MenuCommandEntry& entry) { return entry.kind == kHiddenKind; });
    if (hidden != menuLayout_.end())
        menuLayout_.erase(hidden);
    auto* bar = MenuPartMaker::Instance().MakePart<MenuCommandBar>(MenuCommandBar::kBarKey, barParent_.get());
    if (bar == nullptr)
        return;
    commandBar_ = bar;
    bar->Setup(menuLayout_);
    bar->onDecided = [this](std::int32_t kind) { OnCommandDecided(kind); };
}

void MenuFrame::CreateSidePart() {
    auto* side = MenuPartMaker::Instance().MakePart<MenuSidePart>(kSidePartKey, sideParent_.get());
    if (side == nullptr)
        return;
    sidePart_ = side;
    side->Initialize();
}

void MenuFrame::SetupBackButton() {
    if (parts && parts->backButton) {
        // Without a message table the button gets an empty label.
        const std::string label = MessageTable::HasInstance() ? MessageTable::Instance()->Get(
                                                                    MessageKeys::At(MessageKeys::Back), true)
                                                              : std::string();
        parts->backButton->Bind(label, [this] { Back(); });
    }
    // From here on closed_ is not empty, so RaiseClosed calls the listeners and no longer falls
    // back to HideAll.
    AddClosed([this] { OnClosed(); });
}

void MenuFrame::HookSwipeArea() {
    if (!swipeEvents)
        return;
    swipeEvents->pressed.AddListener([this] { ArmSwipe(); });
    swipeEvents->released.AddListener([this] { EvaluateSwipe(); });
}

void MenuFrame::FitSwipeArea() {
    if (!swipeArea)
        return;
    auto* rect = swipeArea->GetComponent<eng::RectTransform>();
    // The area takes the size of the overlay's root. Without an overlay it keeps its own size and
    // is still moved to the origin.
    if (rect != nullptr && MenuOverlayController::HasInstance() && MenuOverlayController::Instance()) {
        if (auto* root = MenuOverlayController::Instance()->gameObject()->GetComponent<eng::RectTransform>())
            rect->set_sizeDelta(root->sizeDelta());
    }
    swipeArea->transform()->set_localPosition({});
}

// --- opening and closing --------------------------------------------------------------------------------

void MenuFrame::SetOnScreen(bool on) {
    // Closing moves the menu aside without deactivating it, so its objects stay active while it is
    // out of view.
    transform()->set_localPosition(on ? eng::Vector3{} : eng::Vector3{kOffScreen, 0.0f, 0.0f});
}

void MenuFrame::ResetAllPages() {
    for (auto& [kind, group] : groups_)
        if (group->count() > 0)
            group->ResetAll();
}

void MenuFrame::ShowBackButton(bool on) {
    if (parts && parts->backButton)
        UiExtensions::SetComponentActive(parts->backButton.get(), on);
}

// Opens the menu with the appear animation. The page is not shown here but by the callback, once
// the buttons are in; until then the group from the last time stays current.
void MenuFrame::Open(bool permittedKindAllowed) {
    if (parts)
        UiExtensions::SetObjectActive(parts->openIndicator.get(), false);
    open_ = true;
    swipeLocked_ = false;
    openedDirectly_ = false;
    permittedKindAllowed_ = permittedKindAllowed;
    RefreshCurrentPage();
    ResetAllPages();
    SetOnScreen(true);
    if (commandBar_) {
        // ResetButtons turns input off until the appear routine ends. The rules come after
        // EnableAll because they have the last word, and before the IsEnabled test below, which
        // reads their result.
        commandBar_->ResetButtons();
        commandBar_->EnableAll();
        commandBar_->ApplyRules(permittedKindAllowed);
        if (ConfigManager::Instance().IsCursorMemoryOn()) {
            // A remembered page whose button is now disabled or absent gives way to the default
            // page.
            if (!commandBar_->IsEnabled(rememberedKind_))
                rememberedKind_ = kDefaultKind;
            commandBar_->PlayAppear(rememberedKind_, [this] { OpenRememberedPage(); });
        } else {
            commandBar_->PlayAppear(kDefaultKind, [this] { OpenDefaultPage(); });
        }
    }
    ShowBackButton(true);
    UiExtensions::SetObjectActive(swipeArea.get(), true);
}

// Opens the menu on a single page: swiping is locked and the other commands are disabled. The
// handler runs once, at the next HideAll.
void MenuFrame::OpenDirect(std::int32_t kind, Handler onHidden) {
    if (parts)
        UiExtensions::SetObjectActive(parts->openIndicator.get(), false);
    open_ = true;
    swipeLocked_ = true;
    // Set for the default kind alone; Back then hides the menu at once instead of asking the page
    // group.
    openedDirectly_ = kind == kDefaultKind;
    RefreshCurrentPage();
    ResetAllPages();
    SetOnScreen(true);
    if (commandBar_) {
        commandBar_->ResetButtons();
        commandBar_->EnableOnly(kind);
        commandBar_->PlayAppear(kind, nullptr);
        commandBar_->SetInputEnabled(false);
    }
    // Shown at once without waiting for the buttons, and on index 1, which is the kind's own page
    // where the common layer comes first.
    ShowPage(kind, true);
    onHiddenOnce_ = std::move(onHidden);
    ShowBackButton(true);
}

void MenuFrame::ShowMemberPage(std::int32_t characterId, std::int32_t memberIndex) {
    SetOnScreen(true);
    MenuItemGroup* group = GroupOf(4);
    MenuItemGroup* current = GroupOf(currentKind_);
    // Both groups are needed below, so a missing one throws before any focus is changed.
    if (group == nullptr || current == nullptr)
        throw std::out_of_range("MenuFrame::ShowMemberPage: no page group of kind 4 or of the current kind");
    // In group 4 the common layer is at index 0, so 1 is the equipment page.
    group->SetIndex(1);
    std::shared_ptr<OwnedCharacter> character;
    // If no owned character has this id, a null character is passed on.
    for (const auto& candidate : UserDataManager::Instance().Characters())
        if (candidate != nullptr && candidate->GetId() == characterId)
            character = candidate;
    group->Notify(EquipmentScreen::Create(std::move(character), memberIndex, 1));
    rememberedKind_ = 4;
    // Focus is taken away before it is given. When kind 4 is already current both names mean the
    // same group, and the reverse order would leave it without focus.
    current->SetFocus(false);
    group->SetFocus(true);
    group->SetMode(4);
    FirePageChange();
    currentKind_ = 4;
    if (commandBar_)
        commandBar_->Highlight(4);
    RefreshCurrentPage();
}

void MenuFrame::HideAll() {
    if (parts)
        UiExtensions::SetObjectActive(parts->openIndicator.get(), true);
    // Handlers run while the menu is still on screen and open_ is still true.
    Raise(hidden_);
    if (commandBar_)
        commandBar_->ResetButtons();
    if (onHiddenOnce_) {
        // The handler is moved out and the member cleared before the call, so it cannot run twice,
        // and a new handler stored during the call is not wiped.
        Handler once = std::move(onHiddenOnce_);
        onHiddenOnce_ = nullptr;
        once();
    }
    SetOnScreen(false);
    open_ = false;
    ShowBackButton(false);
    for (auto& [kind, group] : groups_)
        if (group->count() > 0)
            group->SetFocus(false);
    UiExtensions::SetObjectActive(swipeArea.get(), false);
}

// With no listener the frame hides itself; otherwise closing is left to the listeners.
void MenuFrame::RaiseClosed() {
    if (closed_.empty())
        HideAll();
    else
        Raise(closed_);
}

void MenuFrame::OnBackDone() {
    RaiseClosed();
}

void MenuFrame::OnClosed() {
    if (parts)
        UiExtensions::SetObjectActive(parts->openIndicator.get(), true);
    ShowBackButton(false);
}

// Asks the page of the listed kinds whether it wants the back step for itself. Other kinds, and
// pages that are missing, answer false.
bool MenuFrame::IsPageHandlingBack() const {
    switch (currentKind_) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
        case 9: {
            const MenuFramePage* page = PageOf(currentKind_);
            return page != nullptr && page->IsHandlingBack();
        }
        default:
            return false;
    }
}

// From kind 0 the menu closes directly. From other pages the group's decide step runs first, and
// closing follows from its callback, except in the cases marked below.
void MenuFrame::Back() {
    if (currentKind_ == 0) {
        RaiseClosed();
    } else if (!openedDirectly_) {
        // The page deals with the step itself, so the frame neither closes nor plays its back
        // sound.
        if (IsPageHandlingBack())
            return;
        MenuItemGroup& group = *groups_.at(currentKind_);
        if (currentKind_ == 8 || currentKind_ == 9) {
            // These pages close the menu before their decide step; the step's own fallback must not raise
            // Closed a second time.
            RaiseClosed();
            group.Decide(nullptr);
        } else {
            group.Decide([this] { OnBackDone(); });
        }
    } else if (currentKind_ == kDefaultKind) {
        // The default page was opened directly, so there is no decide step: the menu is hidden and
        // the handler given to OpenDirect runs.
        groups_.at(kDefaultKind)->SetFocus(false);
        HideAll();
    } else {
        // Reached when the menu was opened directly on the default page but has since moved to
        // another one.
        groups_.at(currentKind_)->Decide([this] { HideAll(); });
    }
    PlaySe(kBackSe);
}

// --- paging ---------------------------------------------------------------------------------------------

void MenuFrame::FirePageChange() {
    if (animator && animator->isActiveAndEnabled())
        animator->SetTrigger(kPageChange);
}

// The one path by which commands, swipes and opening change the page. Kind 0 is not remembered, so
// the next opening does not return to it.
void MenuFrame::ShowPage(std::int32_t kind, bool toSecondLayer) {
    if (kind != 0) {
        rememberedKind_ = kind;
        if (MenuFramePage* options = kind == 7 ? PageOf(7) : nullptr)
            options->SetupWithFrame(this);
    }
    // Both lookups come before any focus change, so a missing group throws while the current page
    // still has focus.
    MenuItemGroup& current = *groups_.at(currentKind_);
    MenuItemGroup& next = *groups_.at(kind);
    // This order matters when both kinds are the same, and also because groups share the common
    // layer: giving focus last leaves it on.
    current.SetFocus(false);
    next.SetFocus(true);
    next.SetMode(kind);
    if (toSecondLayer) {
        // Index 1 is the page behind the common layer. The group's mode is then set to 0 in place
        // of the kind.
        next.Select(1);
        next.SetMode(0);
    }
    FirePageChange();
    currentKind_ = kind;
}

void MenuFrame::OnCommandDecided(std::int32_t kind) {
    PlaySe(kDecideSe);
    ShowPage(kind, false);
}

// For a page change that did not come from a click: no sound is played, and the bar has to be
// told, since no button has marked itself.
void MenuFrame::SelectPage(std::int32_t kind) {
    ShowPage(kind, false);
    if (commandBar_)
        commandBar_->Highlight(kind);
}

// Answers for swiping what ApplyRules answers for the buttons, with the collection test added.
// Without a rule provider the remaining commands are available.
bool MenuFrame::IsCommandAvailable(std::int32_t kind) const {
    if (kind == kPermittedKind && !permittedKindAllowed_)
        return false;
    // The collection page opens only while the collection holds something, whatever a provider says.
    if (kind == PlayModeHook::kCollectionEntry && UserDataManager::Instance().IntListB().empty())
        return false;
    const PlayModeHook* rules = ServiceHub::Instance().Hook<PlayModeHook>();
    return rules == nullptr || rules->IsMenuEntryEnabled(kind);
}

void MenuFrame::StepPage(int direction) {
    const int count = static_cast<int>(menuLayout_.size());
    if (count == 0)
        return;
    // A current kind that is not in the list, such as 0, counts as position 0, so a step forward
    // goes to position 1.
    int i = 0;
    for (int k = 0; k < count; ++k) {
        if (menuLayout_[k].kind == currentKind_) {
            i = k;
            break;
        }
    }
    // One pass over the other commands at most: with none available the page stays as it is.
    int j = i;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the remainder from going negative: with five commands, a step of -1
        // from 0 gives (0 - 1 + 5) % 5 = 4, the last one.
        j = (j + direction + count) % count;
        if (IsCommandAvailable(menuLayout_[j].kind)) {
            const std::int32_t kind = menuLayout_[j].kind;
            PlaySe(kDecideSe);
            ShowPage(kind, false);
            if (commandBar_)
                commandBar_->Highlight(kind);
            return;
        }
    }
}

void MenuFrame::NextPage() {
    StepPage(1);
}

void MenuFrame::PreviousPage() {
    StepPage(-1);
}

// Runs as the appear callback. Highlight marks the button as selected, which the appear routine
// leaves undone.
void MenuFrame::OpenRememberedPage() {
    ShowPage(rememberedKind_, false);
    if (commandBar_)
        commandBar_->Highlight(rememberedKind_);
}

void MenuFrame::OpenDefaultPage() {
    rememberedKind_ = kDefaultKind;
    ShowPage(kDefaultKind, false);
    if (commandBar_)
        commandBar_->Highlight(kDefaultKind);
}

// The two outputs are written only when a pointer is held; on false they keep the caller's values.
bool MenuFrame::TryGetTouch(eng::Vector2& start, eng::Vector2& current) const {
    const std::shared_ptr<PointerState> touch = PointerInput::HeldPrimaryPointer();
    if (touch == nullptr)
        return false;
    start = swipeStart_;
    current = touch->position();
    return true;
}

void MenuFrame::ArmSwipe() {
    swipeArmed_ = true;
    if (const std::shared_ptr<PointerState> touch = PointerInput::HeldPrimaryPointer())
        swipeStart_ = touch->position();
}

void MenuFrame::EvaluateSwipe() {
    if (!swipeArmed_ || swipeLocked_)
        return;
    eng::Vector2 start{};
    eng::Vector2 current{};
    if (!TryGetTouch(start, current))
        return;
    // Vertical distance alone counts, and a shorter drag leaves the swipe armed. If 200 reaches
    // kSwipeDistance, going from y 500 to y 300 shows the next page, and from 300 to 500 the
    // previous one.
    if (std::fabs(start.y - current.y) < kSwipeDistance)
        return;
    if (start.y > current.y)
        NextPage();
    else
        PreviousPage();
    swipeArmed_ = false;
}

// --- services to the pages ------------------------------------------------------------------------------

void MenuFrame::ReturnToPage(std::int32_t kind) {
    MenuItemGroup& group = *groups_.at(kind);
    // Focus is dropped and given again so that the group takes it up afresh; currentKind_ is not
    // changed.
    group.SetFocus(false);
    ShowBackButton(true);
    // Coming back to a picker ends the lock set by EnterPicker and resets its group.
    if (kind == 11 || kind == 12) {
        swipeLocked_ = false;
        group.ResetAll();
    }
    group.SetFocus(true);
    group.SetMode(kind);
}

// Brings back the enabling that RestrictTo replaced, with the permission given at the last Open.
void MenuFrame::RestoreCommandRules() {
    if (commandBar_)
        commandBar_->ApplyRules(permittedKindAllowed_);
}

void MenuFrame::EnterPicker(std::int32_t kind) {
    // Swiping would leave the picker halfway, so it stays locked until ReturnToPage for a picker
    // kind or the next Open.
    swipeLocked_ = true;
    if (commandBar_) {
        commandBar_->RestrictTo(kind);
        commandBar_->Highlight(kind);
    }
}

// Covers swiping and the command buttons; the back button is not affected.
void MenuFrame::SetInteractable(bool on) {
    if (swipeEvents)
        swipeEvents->set_enabled(on);
    if (commandBar_)
        commandBar_->SetInputEnabled(on);
}

// Skips whatever has not been built, so it can be called before a page group, the side part or the
// common layer exists.
void MenuFrame::RefreshCurrentPage() {
    if (MenuItemGroup* group = GroupOf(currentKind_); group != nullptr && group->count() > 0)
        group->HighlightCurrent();
    if (sidePart_)
        sidePart_->Refresh();
    if (commonLayer_ != nullptr && commonLayerComponent_)
        commonLayer_->Refresh();
}

bool MenuFrame::Tick() {
    if (sidePart_)
        sidePart_->TickTimer();
    // Needs the group of the current kind to exist, since at() throws otherwise.
    return groups_.at(currentKind_)->IsCurrentActive();
}

void MenuFrame::Relayout() {
    // New parents are chosen first, then the parts are moved to them, and ShowLayoutParts comes
    // last, so the old parents are switched off after the parts have left them.
    ApplyLayout();
    UiExtensions::SetObjectActive(barParent_.get(), true);
    // A part that does not exist or a parent that is no longer alive is skipped, and the part
    // stays where it is.
    const auto reparent = [](eng::Component* part, eng::GameObject* parent) {
        if (part != nullptr && eng::Alive(parent))
            part->transform()->SetParent(parent->transform(), false);
    };
    if (commandBar_) {
        reparent(commandBar_.get(), barParent_.get());
        commandBar_->ApplyLayout();
    }
    reparent(sidePart_.get(), sideParent_.get());
    reparent(commonLayerComponent_.get(), pageParent_.get());
    for (auto& [slot, page] : pages_)
        reparent(page.first.get(), pageParent_.get());
    ShowLayoutParts();
}

void MenuFrame::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

void MenuFrame::OnDestroy() {
    // The groups hold the pages' layers by pointer; drop them before the pages go.
    groups_.clear();
    pages_.clear();
    // A plain pointer does not clear itself, so it is set to null for the tests elsewhere that
    // compare it.
    commonLayer_ = nullptr;
}

void MenuFrame::SetSidePartVisible(bool visible) {
    // The part is switched and not destroyed, so sidePart_ stays set and Tick goes on running its
    // timer while it is hidden.
    UiExtensions::SetComponentActive(sidePart_.get(), visible);
}

}  // namespace game::items
