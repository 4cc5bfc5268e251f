#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/menu/owned/IFocusPanel.h"

namespace game {

class GuideHost;

// The field menu's top panel: the panel of page 0 beside the command column, which also heads the pages of
// the top panel's own modes (5, 8). So far its least form: it keeps its mode and its host, and in a mode
// page Cancel hands the focus back to the command column (its action, with the cancel sound). Main thread
// only.
class MenuTopPanel : public eng::MonoBehaviour, public IFocusPanel {
public:
    static constexpr std::int32_t kCancelSound = 902;

    void Setup(GuideHost* host) { host_ = host; }
    void SetMode(std::int32_t mode) { mode_ = mode; }
    std::int32_t mode() const { return mode_; }
    GuideHost* host() const { return host_; }

    void SetAction(std::function<void()> action) override { action_ = std::move(action); }
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return true; }
    void SetActive(bool active) override { active_ = active; }
    void OnFocused() override {}
    std::int32_t GetValue() const override { return mode_; }
    void Reset() override { active_ = false; }
    void SetPage(std::int32_t page) override { page_ = page; }
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override;

    bool isActive() const { return active_; }
    std::int32_t page() const { return page_; }

    std::string TypeName() const override { return "MenuTopPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::function<void()> action_;
    GuideHost* host_ = nullptr;
    std::int32_t mode_ = 0;
    std::int32_t page_ = 0;
    bool active_ = false;
};

}  // namespace game
