/*
 * Runs a small notice whose two buttons share one stored action. Setup wires the buttons and
 * builds the states, Show stores the action and enters state 0, and Update then follows the
 * requested state. Hide drops the action, after which a click does nothing.
 */
#include "game/menu/items/NoticePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/NoticeCaption.h"
#include "game/menu/items/NoticeContentSelector.h"

namespace game::items {

void NoticePanel::Setup() {
    if (caption)
        caption->Refresh();
    BuildStates();
    if (content)
        content->Select(0);
    for (eng::Button* button : {captionButton.get(), secondButton.get()}) {
        if (button == nullptr)
            continue;
        // Clearing first keeps a repeated Setup from running the action twice per click.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = eng::Ref<NoticePanel>(this)] {
            if (const NoticePanel* panel = self.get())
                panel->RunAction();
        });
    }
}

void NoticePanel::Show(Action action, std::int32_t kind) {
    action_ = std::move(action);
    open_ = true;
    gameObject()->SetActive(true);
    if (content && kind >= 0 && kind < NoticeContentSelector::kPartCount) {
        content->Select(kind);
        // Exactly one part stays active: kind 1 turns part 1 on and parts 0 and 2 off.
        for (std::int32_t part = 0; part < NoticeContentSelector::kPartCount; ++part)
            UiExtensions::SetObjectActive(content->parts[part].get(), part == kind);
    }
    if (!states_)
        BuildStates();
    // The requested state is left alone, so if it is 1, the next Update moves on to state 1.
    states_->ChangeState(kShown);
}

void NoticePanel::Hide() {
    action_ = nullptr;
    open_ = false;
    gameObject()->SetActive(false);
}

void NoticePanel::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kShown, [this] {
        if (caption)
            caption->Refresh();
    });
    states_->AddState(kSecond);
}

void NoticePanel::Update() {
    if (!states_)
        return;
    states_->Update();
    // The first test guards CurrentKey, which is read only when there is a current state.
    if (!states_->HasCurrentState() || states_->CurrentKey() != requested_)
        states_->ChangeState(requested_);
}

std::int32_t NoticePanel::CurrentState() const {
    return states_ && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

void NoticePanel::RunAction() const {
    if (!action_)
        return;
    // A copy: the action may hide the panel, which forgets it.
    const Action run = action_;
    run();
}

}  // namespace game::items
