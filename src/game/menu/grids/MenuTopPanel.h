#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/owned/IFocusPanel.h"
#include "game/ui/managers/PlayRecordPage.h"

namespace game {

class GuideHost;
class TopPanelMemberList;

// The field menu's top panel: the panel of page 0 beside the command column, which also heads the pages of
// the top panel's own modes (5, 8). It keeps its mode and its host, and in a mode page Cancel hands the focus
// back to the command column (its action, with the cancel sound). On the status page (5) it shows its
// play-record page (when its prefab gives it one), filled again each time the page is shown, and hides it on
// every other page. When its prefab names a member list, the status page opens that list in the row change
// (mode 5) and steps it: the list then takes the keys, and backing out of it hands the focus back. Main
// thread only.
class MenuTopPanel : public eng::MonoBehaviour, public IFocusPanel {
public:
    static constexpr std::int32_t kCancelSound = 902;

    // The host kept; the member list (when there is one) set up with it.
    void Setup(GuideHost* host);
    void SetMode(std::int32_t mode) { mode_ = mode; }
    std::int32_t mode() const { return mode_; }
    GuideHost* host() const { return host_; }

    void SetAction(std::function<void()> action) override { action_ = std::move(action); }
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return true; }
    void SetActive(bool active) override;
    void OnFocused() override {}
    std::int32_t GetValue() const override { return mode_; }
    void Reset() override;
    void SetPage(std::int32_t page) override;
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override;

    bool isActive() const { return active_; }
    std::int32_t page() const { return page_; }

    std::string TypeName() const override { return "MenuTopPanel"; }

    // The page that shows the play record; the prefab's part.
    static constexpr std::int32_t kRecordPage = 5;
    eng::Ref<PlayRecordPage> recordPage;
    // The mode the status page opens its member list in (the row change of the party member panel).
    static constexpr std::int32_t kMemberListMode = 5;
    // The member list (a component that is a TopPanelMemberList); the prefab's part, may be missing.
    eng::Ref<eng::Component> memberList;
    TopPanelMemberList* MemberList() const;

protected:
    virtual void PlaySe(std::int32_t id);

private:
    // The play record shown while the panel is active on its page, hidden otherwise.
    void ShowRecordPage();
    // The member list opened while the panel is active on the status page, closed otherwise.
    void ShowMemberList();

    std::function<void()> action_;
    GuideHost* host_ = nullptr;
    std::int32_t mode_ = 0;
    std::int32_t page_ = 0;
    bool active_ = false;
    bool listOpen_ = false;
};

}  // namespace game
