/*
 * Runs a row of panels with one current, passing focus along it. A panel's forward or back request
 * lands in Next or Prev, and MoveTo then selects, enters, activates and notifies the target panel.
 * Current gives null for an empty chain, which its callers check.
 */
#include "game/menu/owned/FocusChain.h"

#include <algorithm>

#include "game/core/UiExtensions.h"
#include "game/menu/owned/IFocusPanel.h"

namespace game {

void FocusChain::Add(IFocusPanel* panel, std::function<void()> action) {
    if (panel == nullptr)
        return;
    panels_.push_back(panel);
    if (action)
        panel->SetAction(std::move(action));
    // The handlers capture this, so the chain must stay alive and in place while a panel can still
    // call them.
    panel->SetRequests([this](const EquipMemberArgs& args) { Next(args); },
                       [this](const EquipMemberArgs& args) { Prev(args); });
}

IFocusPanel* FocusChain::Current() const {
    return panels_.empty() ? nullptr : panels_[static_cast<std::size_t>(current_)];
}

void FocusChain::SetActive(bool active) {
    for (IFocusPanel* panel : panels_)
        panel->SetActive(false);
    if (IFocusPanel* panel = Current())
        panel->SetActive(active);
    active_ = active;
    UiExtensions::SetComponentActive(this, active);
}

void FocusChain::Deactivate() {
    // Cleared before the panels are reset, so a focus request raised inside a Reset is ignored by
    // MoveTo.
    active_ = false;
    UiExtensions::SetComponentActive(this, false);
    current_ = 0;
    for (IFocusPanel* panel : panels_)
        panel->Reset();
    page_ = 0;
    busy_ = false;
    args_.reset();
}

void FocusChain::SetPage(std::int32_t index) {
    page_ = index;
    for (IFocusPanel* panel : panels_)
        panel->SetPage(index);
}

void FocusChain::NotifyFocused() {
    if (IFocusPanel* panel = Current()) {
        panel->OnFocused();
        panel->OnFocusedAfter();
    }
}

bool FocusChain::IsCurrentReady() const {
    const IFocusPanel* panel = Current();
    return panel != nullptr ? panel->IsReady() : !busy_;
}

std::int32_t FocusChain::GetCurrentValue() const {
    const IFocusPanel* panel = Current();
    return panel != nullptr ? panel->GetValue() : 0;
}

void FocusChain::EnterCurrent(const EquipMemberArgs& args) {
    args_ = args;
    if (IFocusPanel* panel = Current())
        panel->Enter(args);
}

void FocusChain::MoveTo(std::int32_t index, const EquipMemberArgs& args) {
    if (!active_ || panels_.empty())
        return;
    // With three panels and index 2 current, Next asks for 3, SetCurrent clamps it to 2, and that
    // same panel is entered and notified again.
    SetCurrent(index);
    EnterCurrent(args);
    SetActive(true);
    NotifyFocused();
}

void FocusChain::First(const EquipMemberArgs& args) {
    MoveTo(0, args);
}

void FocusChain::Next(const EquipMemberArgs& args) {
    MoveTo(current_ + 1, args);
}

void FocusChain::Prev(const EquipMemberArgs& args) {
    MoveTo(current_ - 1, args);
}

void FocusChain::SetCurrent(std::int32_t index) {
    if (panels_.empty())
        return;
    // The empty check above keeps the upper bound at 0 or more, as std::clamp requires.
    current_ = std::clamp(index, 0, static_cast<std::int32_t>(panels_.size()) - 1);
}

std::int32_t FocusChain::Tick() {
    IFocusPanel* panel = Current();
    return active_ && panel != nullptr ? panel->Step() : 0;
}

}  // namespace game
