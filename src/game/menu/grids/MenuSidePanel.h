#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/menu/owned/IFocusPanel.h"

namespace game {

class MenuGuideHost;

// The panel of a field menu page that has no screen of its own (page kinds 4 and 6): an object under the
// page's parent, shown while its page is current. Cancel plays 902 and hands back to the menu's root
// through the page's action; the key guide offers only that. Main thread only.
class MenuSidePanel : public eng::MonoBehaviour, public IFocusPanel {
public:
    static constexpr std::int32_t kCancelSound = 902;

    // Keeps the frame (for its key guide) and hides the panel until its page shows.
    void Setup(std::int32_t kind, MenuGuideHost* host);
    std::int32_t kind() const { return kind_; }

    void SetAction(std::function<void()> action) override { action_ = std::move(action); }
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return true; }
    void SetActive(bool active) override;
    void OnFocused() override {}
    std::int32_t GetValue() const override { return kind_; }
    void Reset() override {}
    void SetPage(std::int32_t) override {}
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override;

    std::string TypeName() const override { return "MenuSidePanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::function<void()> action_;
    MenuGuideHost* host_ = nullptr;
    std::int32_t kind_ = 0;
};

}  // namespace game
