#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/menu/items/MenuGroupItem.h"

namespace game::items {

class MenuFrame;

// What the pointer-driven field menu's frame asks of a page layer beyond the group operations: its set-up
// with the frame, its open switch (pages are made hidden), its back query and its refresh.
class MenuFramePage : public PassiveGroupItem {
public:
    virtual void SetupWithFrame(MenuFrame* frame) { (void)frame; }
    virtual void SetOpen(bool open) { (void)open; }
    // True when the page takes a back request itself (the frame then does nothing more).
    virtual bool IsHandlingBack() const { return false; }
    virtual void Refresh() {}
    // True once the page's own set-up has run; the field menu waits on it before it takes input. A page set
    // up when it is made is ready at once.
    virtual bool IsReady() const { return true; }
};

// The least page: it shows and hides its object with the focus and keeps the mode it was given. The frame
// makes the common layer and the pages of the commands whose screens live elsewhere (kinds 2, 4, 8, 11 and
// 12 and the first picker's extra part) in this form until those screens are built. Main thread only.
class MenuPageLayer : public eng::MonoBehaviour, public MenuFramePage {
public:
    void SetupWithFrame(MenuFrame* frame) override { frame_ = frame; }
    void SetOpen(bool open) override;
    void SetFocus(bool on) override { SetOpen(on); }
    void SetMode(std::int32_t mode) override { mode_ = mode; }
    void Refresh() override { ++refreshCount_; }

    MenuFrame* frame() const { return frame_; }
    std::int32_t mode() const { return mode_; }
    int refreshCount() const { return refreshCount_; }

    std::string TypeName() const override { return "MenuPageLayer"; }

private:
    MenuFrame* frame_ = nullptr;
    std::int32_t mode_ = 0;
    int refreshCount_ = 0;
};

// The frame's side part: set up once, refreshed with the current page and stepped every frame by the frame's
// Tick. This form shows nothing; the side information panel derives from it.
class MenuSidePart : public eng::MonoBehaviour {
public:
    virtual void Initialize() {}
    virtual void Refresh() {}
    virtual void TickTimer() {}

    std::string TypeName() const override { return "MenuSidePart"; }
};

}  // namespace game::items
