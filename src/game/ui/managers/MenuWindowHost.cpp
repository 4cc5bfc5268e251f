#include "game/ui/managers/MenuWindowHost.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MessageModeHook.h"
#include "game/data/hooks/PlainTextHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/input/PadConfig.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/BattleOverlayHost.h"

namespace game {

// --- loading ------------------------------------------------------------------------------------------

MenuWindowHost::PrefabLookup MenuWindowHost::FindPrefab(const std::string& key) const {
    if (prefabSource)
        return prefabSource(kPrefabGroup, key);
    PrefabLookup found;
    found.name = NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, key);
    if (!found.name.empty() && AssetLoader::HasInstance())
        found.prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kPrefabGroup, found.name);
    return found;
}

eng::GameObject* MenuWindowHost::CreateFromPrefab(const std::string& key, eng::GameObject* parent) const {
    const PrefabLookup found = FindPrefab(key);
    if (found.prefab == nullptr) {
        eng::Debug::LogError(fmt::format("MenuWindowHost: the group '{}' has no prefab '{}' (key {})",
                                         kPrefabGroup, found.name.empty() ? "?" : found.name, key));
        return nullptr;
    }
    return eng::Instantiate(found.prefab, parent != nullptr ? parent->transform() : nullptr, false);
}

eng::Routine MenuWindowHost::LoadController(std::function<void()> onDone) {
    controllerLoadFailed_ = false;
    eng::GameObject* made = CreateFromPrefab(kControllerKey, controllerRoot.get());
    if (made == nullptr) {
        controllerLoadFailed_ = true;
        co_return;
    }
    controller_ = made->GetComponentInChildren<BattleMenuController>(true);
    if (!controller_) {
        controllerLoadFailed_ = true;
        eng::Debug::LogError(
            fmt::format("MenuWindowHost: the prefab of key {} in group '{}' holds no window "
                        "controller",
                        kControllerKey, kPrefabGroup));
        co_return;
    }
    co_yield controller_->Load();
    if (onDone)
        onDone();
}

eng::Routine MenuWindowHost::LoadPanels(std::function<void()> onDone) {
    for (const char* key : {kHoldPanelKey, kPausePanelKey}) {
        eng::GameObject* made = CreateFromPrefab(key, panelsRoot.get());
        if (made == nullptr)
            co_return;
        auto* panel = made->GetComponentInChildren<BattleGuidePanel>(true);
        if (panel == nullptr) {
            eng::Debug::LogError(
                fmt::format("MenuWindowHost: the prefab of key {} in group '{}' holds no guide "
                            "panel",
                            key, kPrefabGroup));
            co_return;
        }
        (key == kHoldPanelKey ? holdPanel_ : pausePanel_) = panel;
        panel->gameObject()->SetActive(false);
        co_yield nullptr;
    }
    if (onDone)
        onDone();
}

eng::Routine MenuWindowHost::Setup(bool hideButtonMode) {
    ready_ = false;
    while (!controller_) {
        // A controller whose load failed never comes: the set-up ends with the load's error.
        if (controllerLoadFailed_) {
            eng::Debug::LogError("MenuWindowHost: not set up, the window controller did not load");
            co_return;
        }
        co_yield nullptr;
    }
    controller_->dualHold = false;
    controller_->subPanelsShown = false;
    controller_->paused = false;
    controller_->pauseDisabled = false;
    controller_->locked = false;
    controller_->ResetWindow();
    controller_->toggleAllowed = true;
    const std::string& extraKey = MessageKeys::At(MessageKeys::ResultOk);
    if (pausePanel_)
        pausePanel_->ResetPanel(extraKey, kPauseAction);
    if (holdPanel_)
        holdPanel_->ResetPanel(extraKey, kUnlockAction);
    controller_->ClearCurrentView();
    controller_->visible = true;
    InitHideButton();
    ready_ = true;
    SetHideButtonMode(hideButtonMode);
    if (canvas)
        baseSortingOrder_ = canvas->sortingOrder();
    Log::Instance().Write(LogLevel::General,
                          "MenuWindowHost: set up with the window controller " + controller_->TypeName() +
                              " and " +
                              (pausePanel_ && holdPanel_ ? "both guide panels" : "missing guide panels") +
                              (hideButtonMode ? ", the hide button offered" : ""));
}

eng::Routine MenuWindowHost::SetVisible(bool visible) {
    while (!ready_)
        co_yield nullptr;
    SetRootsActive(visible);
    if (controller_)
        controller_->visible = visible;
    if (!hideButtonMode_)
        co_return;
    if (visible) {
        hidden_ = false;
        if (controllerRoot)
            controllerRoot->SetActive(true);
        ShowButton(true);
    } else {
        ShowButton(false);
    }
}

void MenuWindowHost::SetRootsActive(bool active) {
    if (controllerRoot)
        controllerRoot->SetActive(active);
    if (panelsRoot)
        panelsRoot->SetActive(active);
}

// --- lists --------------------------------------------------------------------------------------------

void MenuWindowHost::ClearLists() {
    listA_.clear();
    listB_.clear();
    listC_.clear();
}

void MenuWindowHost::SetLists(const UnitList* a, const UnitList* b, const UnitList* c) {
    if (!ready_)
        return;
    listA_ = a != nullptr ? *a : UnitList{};
    listB_ = b != nullptr ? *b : UnitList{};
    listC_ = c != nullptr ? *c : UnitList{};
}

void MenuWindowHost::SetExtraList(const std::vector<std::int32_t>& d) {
    if (ready_)
        listD_ = d;
}

void MenuWindowHost::Refresh() {
    if (!refreshRequested || !controller_)
        return;
    controller_->SetLists(listA_, listB_, listC_);
    controller_->SetExtraList(listD_);
    const bool noCommands = battle.hasBattleFlag && battle.hasBattleFlag(kNoCommandsFlag);
    controller_->SetCommandRootActive(!noCommands);
    refreshRequested = false;
    if (refreshCallback_)
        refreshCallback_();
}

// --- opening and closing ------------------------------------------------------------------------------

void MenuWindowHost::Open(BattleUnit* target, OrdersCallback onClosed, std::int32_t mode) {
    if (!ready_ || !controller_ || controller_->GetCurrentView() != nullptr)
        return;
    onClosed_ = std::move(onClosed);
    controller_->Open(target, listA_, mode);
    controller_->SetFinishCallback([self = eng::Ref<MenuWindowHost>(this)](const ActionList& actions) {
        if (self)
            self->OnControllerClosed(actions);
    });
}

void MenuWindowHost::OnControllerClosed(const ActionList& actions) {
    OrdersCallback callback = std::move(onClosed_);
    onClosed_ = nullptr;
    if (callback)
        callback(actions);
}

void MenuWindowHost::CloseMenu() {
    if (controller_)
        controller_->Close();
}

// --- queries ------------------------------------------------------------------------------------------

BattleUnit* MenuWindowHost::GetCurrentView() const {
    return controller_ ? controller_->GetCurrentView() : nullptr;
}
bool MenuWindowHost::IsDualHoldActive() const {
    return controller_ && controller_->dualHold;
}
bool MenuWindowHost::AreSubPanelsActive() const {
    return controller_ && controller_->subPanelsShown;
}
bool MenuWindowHost::IsPaused() const {
    return controller_ && controller_->paused;
}
bool MenuWindowHost::IsLocked() const {
    return controller_ && controller_->locked;
}
bool MenuWindowHost::IsBusy() const {
    return controller_ && controller_->IsPanelBusy();
}
bool MenuWindowHost::IsPanelInStateNineOrTen() const {
    return controller_ && controller_->IsPanelInStateNineOrTen();
}

// --- forwarders ---------------------------------------------------------------------------------------

void MenuWindowHost::SetLocked(bool value) {
    if (controller_)
        controller_->locked = value;
}
void MenuWindowHost::SetPauseDisabled(bool value) {
    if (controller_)
        controller_->pauseDisabled = value;
}
void MenuWindowHost::SetSubPanelsActive(bool value) {
    if (controller_)
        controller_->SetSubPanelsActive(value);
}
void MenuWindowHost::InstallRestoreLink() {
    SaveGameHooks::Current().hideMenuPanels = [] {
        if (HasInstance())
            Instance()->SetSubPanelsActive(false);
    };
}

void MenuWindowHost::SetPanelActive(bool value) {
    if (controller_)
        controller_->SetMessageLineActive(value);
}

void MenuWindowHost::ShowMessage(const std::string& key) {
    if (!controller_)
        return;
    const ServiceHub& hub = ServiceHub::Instance();
    const MessageModeHook* mode = hub.Hook<MessageModeHook>();
    const bool special = mode != nullptr && mode->IsPlainMode(key);
    const PlainTextHook* plain = hub.Hook<PlainTextHook>();
    controller_->ShowMessage(plain != nullptr ? plain->GetPlainText(key) : key, special);
}

void MenuWindowHost::ShowMessageText(const std::string& text) {
    if (controller_)
        controller_->ShowMessage(text, false);
}

void MenuWindowHost::SetSecondLineActive(bool value) {
    if (value && !secondLineActive_)
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Battle: the caption's second line \"{}\" shows", secondLineText_));
    secondLineActive_ = value;
}

void MenuWindowHost::SetInfoVisible(bool value) {
    if (controller_)
        controller_->SetInfoVisible(value);
}
void MenuWindowHost::SetInfoText(const std::string& text) {
    if (controller_)
        controller_->SetInfoText(text);
}
void MenuWindowHost::SetPanelTarget(eng::Object* target) {
    if (controller_)
        controller_->SetPanelTarget(target);
}
void MenuWindowHost::SetCommandRowActive(bool value) {
    if (controller_)
        controller_->SetCommandRowActive(value);
}
void MenuWindowHost::SetGaugeValue(BattleUnit* unit, float value) {
    if (controller_)
        controller_->SetGaugeValue(unit, value);
}
void MenuWindowHost::SetGaugeValueEx(BattleUnit* unit, float value, std::int32_t n) {
    if (controller_)
        controller_->SetGaugeValueEx(unit, value, n);
}
void MenuWindowHost::ResetPanelEntries() {
    if (controller_)
        controller_->ResetPanelEntries();
}
void MenuWindowHost::SetListActive(bool value) {
    if (controller_)
        controller_->SetListActive(value);
}
void MenuWindowHost::SetListValues(const std::vector<std::int32_t>& values) {
    if (controller_)
        controller_->SetListValues(values);
}
void MenuWindowHost::ShowListRange(std::int32_t start, std::int32_t count) {
    if (controller_)
        controller_->ShowListRange(start, count);
}
void MenuWindowHost::ShowHoldEntries(const UnitList& units) {
    if (controller_ && holdPanel_)
        holdPanel_->ShowEntries(units);
}

void MenuWindowHost::ShowMatchingItems(const std::vector<std::shared_ptr<IdPairRecord>>& entries) {
    markedItemIds_.clear();
    for (const auto& entry : entries)
        if (entry != nullptr && entry->GetFirst() != nullptr)
            markedItemIds_.push_back(entry->GetFirst()->GetId());
}

// --- hiding the interface -----------------------------------------------------------------------------

void MenuWindowHost::ShowButton(bool shown) {
    if (hideButton.view)
        hideButton.view->gameObject()->SetActive(shown);
}

void MenuWindowHost::InitHideButton() {
    hideButton.Bind([self = eng::Ref<MenuWindowHost>(this)](bool on) {
        if (self)
            self->SetHidden(on);
    });
    std::string label;
    if (MessageTable::HasInstance())
        label = MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::HideInterface));
    hideButton.SetLabel(label);
    hideButtonMode_ = false;
    ShowButton(false);
}

void MenuWindowHost::SetHideButtonMode(bool on) {
    hideButtonMode_ = on;
    if (on) {
        hidden_ = false;
        if (controllerRoot)
            controllerRoot->SetActive(true);
    }
    ShowButton(on);
}

void MenuWindowHost::SetHidden(bool hide) {
    if (!hideButtonMode_) {
        ShowButton(false);
        return;
    }
    hidden_ = hide;
    if (controllerRoot)
        controllerRoot->SetActive(!hide);
    ShowButton(!hide);
    // Showing puts the alpha back too: left at 0 the interface would stay invisible after it came back.
    if (canvasGroup)
        canvasGroup->set_alpha(hide ? 0.0f : 1.0f);
}

// --- other --------------------------------------------------------------------------------------------

void MenuWindowHost::InvokeOnAction() {
    if (onAction_)
        onAction_();
}

float MenuWindowHost::ComputeAspect() {
    const eng::Vector2 size = screenRect ? screenRect->sizeDelta() : eng::Vector2{};
    aspect_ = size.x / size.y;
    return aspect_;
}

void MenuWindowHost::CheckAspect() {
    aspectChanged_ = false;
    const eng::Vector2 size = screenRect ? screenRect->sizeDelta() : eng::Vector2{};
    const float now = size.x / size.y;
    if (now != aspect_ || std::isnan(now) || std::isnan(aspect_)) {
        aspect_ = now;
        aspectChanged_ = true;
    }
}

eng::Vector2 MenuWindowHost::ClampToArea(eng::Vector2 position, eng::Vector2 size, eng::Vector2 area) const {
    eng::Vector2 m{};
    if (controller_)
        if (const eng::RectTransform* rect = controller_->GetRect())
            m = eng::Vector2{rect->anchoredPosition().x - rect->sizeDelta().x * rect->pivot().x,
                             rect->anchoredPosition().y - rect->sizeDelta().y * rect->pivot().y};
    const float right = area.x * 0.5f - m.x;
    const float left = -right;
    const float top = area.y * 0.5f - m.y;
    const float bottom = -top;
    const float wRight = position.x + size.x / 2.0f;
    const float wLeft = position.x - size.x / 2.0f;
    const float wTop = position.y + size.y / 2.0f;
    const float wBottom = position.y - size.y / 2.0f;
    eng::Vector2 shift{};
    if (wRight > right)
        shift.x -= wRight - right;
    // The left test sees the window already moved left, so a window wider than the area ends on its left
    // edge.
    if (wLeft + shift.x < left)
        shift.x += left - (wLeft + shift.x);
    if (wTop < bottom)
        shift.y += bottom - wTop;
    if (wBottom + shift.y > top)
        shift.y -= wBottom + shift.y - top;
    return shift;
}

// --- per frame ----------------------------------------------------------------------------------------

std::shared_ptr<TimeLimit> MenuWindowHost::HeldTimer() const {
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    return entry != nullptr && entry->pausesWithMenu ? entry->timer : nullptr;
}

void MenuWindowHost::MirrorPanel(bool flag, BattleGuidePanel* panel, bool withPage) {
    if (panel == nullptr)
        throw eng::NullReferenceException("MenuWindowHost: a guide panel is missing; LoadPanels did not run");
    if (canvas == nullptr)
        throw eng::NullReferenceException("MenuWindowHost: the host has no canvas");
    const bool showing = panel->IsShowing();
    if (flag && !showing) {
        canvas->set_sortingOrder(raisedSortingOrder);
        if (withPage)
            panel->ShowPage(battle.pauseGuidePage ? battle.pauseGuidePage() : 0);
        panel->gameObject()->SetActive(true);
        if (const std::shared_ptr<TimeLimit> timer = HeldTimer())
            timer->Pause();
    } else if (!flag && showing) {
        canvas->set_sortingOrder(baseSortingOrder_);
        panel->gameObject()->SetActive(false);
        if (const std::shared_ptr<TimeLimit> timer = HeldTimer())
            timer->Resume();
    }
}

eng::GameObject* MenuWindowHost::LayerOf(eng::Ref<eng::GameObject>& layer, const char* name) {
    if (!layer) {
        eng::GameObject* made = eng::GameObject::CreateUI(name);
        made->transform()->SetParent(transform(), false);
        layer = made;
    }
    return layer.get();
}

eng::GameObject* MenuWindowHost::GetButtonLayer() {
    return LayerOf(buttonLayer, "ButtonLayer");
}

eng::GameObject* MenuWindowHost::GetCursorLayer() {
    return LayerOf(cursorLayer, "CursorLayer");
}

eng::GameObject* MenuWindowHost::GetUnitLayer() {
    return LayerOf(unitLayer, "UnitLayer");
}

bool MenuWindowHost::AnyKeyOrPadButton() {
    if (eng::Input::anyKey())
        return true;
    return PadConfig::HasInstance() && PadConfig::Instance()->IsAnyHeld();
}

void MenuWindowHost::Step() {
    if (!ready_)
        return;
    if (BattleOverlayHost::Instance().IsActive())
        return;
    if (!controller_)
        throw eng::NullReferenceException("MenuWindowHost: the window controller is missing");
    controller_->Tick();
    MirrorPanel(controller_->paused, pausePanel_.get(), true);
    MirrorPanel(controller_->locked, holdPanel_.get(), false);
    if (hideButtonMode_ && hidden_ && AnyKeyOrPadButton())
        ShowButton(true);
}

}  // namespace game
