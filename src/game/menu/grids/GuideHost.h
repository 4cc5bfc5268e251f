#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/system/input/MessageRequest.h"

namespace eng {
class GameObject;
}

namespace game {

class FocusChain;
class GuideHostLayout;
class KeyGuideBar;
class OptionListPanel;
class SlotSaveConfirmPanel;
class StatusSummaryPanel;

// The frame of the field menu: its command column, its pages by page number, the info panel, the frame parts
// with the location caption, and the key guide every menu screen writes into (and may lift above its popups
// and give back). The state is the page on show, 0 the command column; pages ask for another page by
// writing the requested state, which takes effect at the end of the frame's step. Main thread only.
class GuideHost : public eng::MonoBehaviour, public MenuGuideHost {
public:
    using Handler = std::function<void()>;
    using Callbacks = StateMachine<int>::Callback;

    // The command whose availability Open is given.
    static constexpr std::int32_t kOpenerCommand = 9;
    static constexpr std::int32_t kArgumentPage = 4;
    static constexpr std::int32_t kOnlyCommand = 11;

    // Prefab settings.
    eng::Ref<GuideHostLayout> layout;
    eng::Ref<OptionListPanel> commandList;
    eng::Ref<StatusSummaryPanel> statusPanel;
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<SlotSaveConfirmPanel> rootController;
    std::map<int, eng::Ref<FocusChain>> pages;

    GuideHost();

    // Tokens tell handlers apart for removal.
    int AddClosedHandler(Handler handler);
    void RemoveClosedHandler(int token);
    int AddCancelHandler(Handler handler);
    void RemoveCancelHandler(int token);

    // The state of a page, with its enter, update and exit (the page builders add them).
    void AddState(int page, Callbacks enter = nullptr, Callbacks update = nullptr, Callbacks exit = nullptr);

    void SetKeyGuide(std::vector<MessageRequest> requests) override;
    eng::GameObject* GetKeyGuideObject() const override;
    // The key guide back under its slot, at (0, 0).
    void AttachGuide() override;
    void SetPartsVisible(bool visible);
    void SetFlag(bool flag) override;

    void Open(bool openerCommand);
    // Opens on the page; the callback runs once when the frame next closes.
    void OpenAtPage(int page, Handler onClosed);
    void OpenPageWithArgument(std::shared_ptr<void> argument, std::int32_t value);
    void Close();
    void Tick();

    void RestoreCommandList();
    void ShowOnlyCommand11();
    bool AreAllPagesIdle() const;

    int state() const { return states_.CurrentKey(); }
    int requestedState() const { return requestedState_; }
    void RequestState(int page) { requestedState_ = page; }
    bool isOpen() const { return open_; }

    std::string TypeName() const override { return "GuideHost"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void ChangeState(int page);
    void SetLocationCaption();
    static void Raise(const std::vector<std::pair<int, Handler>>& handlers);

    StateMachine<int> states_;
    std::vector<std::pair<int, Handler>> closedHandlers_;
    std::vector<std::pair<int, Handler>> cancelHandlers_;
    Handler closeCallback_;
    int nextToken_ = 1;
    int requestedState_ = 0;
    bool open_ = false;
    bool closeCallbackMode_ = false;
    bool openerCommand_ = false;
};

}  // namespace game
