#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/MessageRequest.h"

namespace game {

class ClickRelay;
class KeyGuideBar;
class RepeatTimer;

// A key guide with two layouts, A without and B with a decide entry, and a clickable part that runs the
// owner's handler. The owner ticks it and names the layout every frame; a layout is built on its first use
// and kept until the next Setup, so a later change of the page entry shows only after Setup. Main thread
// only.
class SwitchableGuideView : public eng::MonoBehaviour {
public:
    using Layout = std::vector<MessageRequest>;

    // Prefab parts.
    eng::Ref<KeyGuideBar> keyGuideBar;
    eng::Ref<ClickRelay> clickTarget;

    SwitchableGuideView();
    ~SwitchableGuideView() override;

    // Stores the handler, drops both layouts, clears the bar and forgets the layout shown.
    void Setup(std::function<void()> handler);
    // Whether both layouts begin with the page-switch entry (read when a layout is built).
    void SetPageEntry(bool on) { pageEntry_ = on; }
    void ShowLayoutA();
    void ShowLayoutB();
    // Shows the layout with (or without) the decide entry unless it is the one remembered.
    void SetLayout(bool withDecide);
    void ResetLayout();
    // Advances the repeat timer; nothing visible changes.
    void Tick();
    void Dispose();

    bool withDecide() const { return withDecide_; }
    const std::optional<Layout>& layoutA() const { return layoutA_; }
    const std::optional<Layout>& layoutB() const { return layoutB_; }
    const RepeatTimer* timer() const { return timer_.get(); }

    std::string TypeName() const override { return "SwitchableGuideView"; }

private:
    Layout BuildLayout(bool withDecide) const;
    void ShowLayout(std::optional<Layout>& cached, bool withDecide);

    std::unique_ptr<RepeatTimer> timer_;
    bool withDecide_ = false;
    std::optional<Layout> layoutA_;
    std::optional<Layout> layoutB_;
    bool pageEntry_ = false;
    std::function<void()> handler_;
};

}  // namespace game
