#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/owned/MenuGuideHost.h"

namespace eng {
class GameObject;
}

namespace game {

class ItemUseScreen;
class KeyGuideBar;
class LabeledButton;
class MemberCategoryScreen;
class MemberDetailScreen;
class PartyMemberStatusScreen;
class RenameScreen;

// The pointer-driven field menu's member page (kind 2): the member category screen as a layer of the page's
// group. The frame puts the shared first layer in front of it; that layer picks no member in this menu, so
// when the member command is shown the page takes the focus from it at once, on the member the screen shows
// (the first member when it opens). Focus shows the screen (rebuilt for another member, the same state for
// the same one), losing it hides the screen. A back request is the screen's cancel while the screen has a
// step to go back to (the target panel, the sort options, the rearranging picks, the option detail); from the
// tab list or the option list the page declines, and the frame closes the menu as from its other pages. The
// screen's leave request (after a special use) closes the menu the same way. Two buttons open the member
// pages over it (the category screen's parts hidden meanwhile): the details button the member detail page on
// the shown member, whose arrows step on through the party, the items button the item use screen, the rename
// button the rename screen (the party's rows, the name panel, the new name kept in the user data), the status
// button the member status page on the shown member (stepped by its keys and its step buttons; the page is
// its guide host: the status page writes its key guide into the page's strip; its back raises its close). A
// back request while one is up is that page's back (the detail page's slot lists go back to the page first);
// its close brings the category screen back on the member the page showed, redrawn. Main thread only.
class MemberCategoryPage : public eng::MonoBehaviour, public items::MenuFramePage, public MenuGuideHost {
public:
    // The command kind whose page this is.
    static constexpr std::int32_t kKind = 2;
    // The sound of opening a member page.
    static constexpr std::int32_t kDecideSe = 2;

    // Prefab settings: the screen, the object holding its parts, the member pages and their buttons.
    eng::Ref<MemberCategoryScreen> screen;
    eng::Ref<eng::GameObject> body;
    eng::Ref<LabeledButton> detailButton;
    eng::Ref<MemberDetailScreen> detail;
    eng::Ref<LabeledButton> itemsButton;
    eng::Ref<ItemUseScreen> itemUse;
    eng::Ref<LabeledButton> renameButton;
    eng::Ref<RenameScreen> rename;
    eng::Ref<LabeledButton> statusButton;
    eng::Ref<PartyMemberStatusScreen> status;
    // The key guide strip the member pages write (shown with the status page).
    eng::Ref<KeyGuideBar> keyGuide;

    // Keeps the frame and opens the screen once (its states, its panels set up and hidden); the page hidden.
    void SetupWithFrame(items::MenuFrame* frame) override;
    void SetOpen(bool open) override;
    void SetFocus(bool on) override { SetOpen(on); }
    // The frame gives every layer of the page its kind when the member command is shown: the page then asks
    // its group to move the focus on to it.
    void SetMode(std::int32_t mode) override;
    bool Decide() override;
    bool IsActive() const override { return open_; }

    // A member page opened over the page; nothing while the page is hidden or a member page is up.
    void OpenDetail();
    void OpenItemUse();
    void OpenRename();
    void OpenStatus();
    bool IsMemberPageOpen() const { return detailOpen_ || statusOpen_ || IsItemUseOpen() || IsRenameOpen(); }
    bool IsStatusOpen() const { return statusOpen_; }
    bool IsDetailOpen() const { return detailOpen_; }
    bool IsItemUseOpen() const;
    bool IsRenameOpen() const;

    // The guide host of the pointer frame's member pages: the strip takes their key guide; it never leaves
    // its place on the page, and the page has no command rows or frame parts of its own to switch.
    void SetKeyGuide(std::vector<MessageRequest> requests) override;
    eng::GameObject* GetKeyGuideObject() const override;
    void AttachGuide() override {}
    void SetFlag(bool) override {}
    void SetPartsVisible(bool) override {}

    bool isOpen() const { return open_; }
    items::MenuFrame* frame() const { return frame_; }

    std::string TypeName() const override { return "MemberCategoryPage"; }

private:
    void OnLeaveRequested();
    void OnMemberPageClosed();
    void CloseDetail();
    void CloseStatus();
    bool HideBody();
    virtual void PlaySe(std::int32_t id);

    items::MenuFrame* frame_ = nullptr;
    bool opened_ = false;
    bool open_ = false;
    bool closingPages_ = false;
    bool detailOpen_ = false;
    bool statusOpen_ = false;
};

}  // namespace game
