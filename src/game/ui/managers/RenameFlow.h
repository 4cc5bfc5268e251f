#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StateMachine.h"

namespace game {

class ChoicePopup;
class NameEntryView;
class OwnedCharacter;

// Lets the player rename an owned character: the name-entry window opens with the character's name; an
// empty entry brings back the default name (the starting name, or the record's name) and returns to the
// entry; any other name is cut to 12 width units and shown for confirmation; accepting writes it into the
// character's saved data and ends the flow. Cancelling the entry ends the flow with the old name kept. Either
// ending clears Running and runs the completion once. States: 0 name emptied, 1 entry, 2 confirmation,
// 3 empty name, 4 commit, 5 cancelled. A flow that cannot make its name-entry window says so and ends as a
// cancel, so nothing waits on it for ever. Main thread only.
class RenameFlow : public MonoSingleton<RenameFlow> {
public:
    using Callback = std::function<void()>;

    static constexpr std::size_t kNameWidth = 12;
    // Message keys of the texts the flow shows.
    static constexpr const char* kEntryTitleA = "rename.entry.title";
    static constexpr const char* kEntryTitleB = "rename.entry.title_note";
    static constexpr const char* kConfirmTitleA = "rename.confirm.title";
    static constexpr const char* kConfirmTitleB = "rename.confirm.title_note";
    static constexpr const char* kEmptyTitle = "rename.empty.title";
    static constexpr const char* kAcceptOption = "rename.option.accept";
    static constexpr const char* kReenterOption = "rename.option.reenter";
    static constexpr const char* kOkOption = "rename.option.ok";
    static constexpr const char* kGuideSelect = "guide.select";
    static constexpr const char* kGuideDecide = "guide.decide";
    static constexpr const char* kGuideBack = "menu.back";
    static constexpr std::int32_t kDecideSound = 2;

    // The engine's start (the flow has none of its own) stays reachable beside the flow's.
    using eng::MonoBehaviour::Start;
    void Start(const std::shared_ptr<OwnedCharacter>& character, Callback onFinished,
               bool keepStartNameAsDefault);
    void RequestState(std::int32_t state);
    void Update() override;

    bool IsRunning() const { return running_; }
    std::int32_t RequestedState() const { return requestedState_; }
    std::int32_t CurrentState() const;
    const std::string& GetName() const { return name_; }
    const std::string& GetStartName() const { return startName_; }
    ChoicePopup* popup() const { return popup_.get(); }
    NameEntryView* nameEntry() const { return entryComponent_ ? entry_ : nullptr; }

    std::string TypeName() const override { return "RenameFlow"; }

protected:
    // The choice popup, made through the prefab factory; null when it cannot be made.
    virtual ChoicePopup* MakePopup();
    // The name-entry window (NameEntryWindow, a component of the flow's object); null when none can be made.
    virtual NameEntryView* MakeNameEntry();

private:
    void SetupStates();
    void ClearedEnter();
    void EntryEnter();
    void ConfirmEnter();
    void EmptyNameEnter();
    void CommitEnter();
    void CancelledEnter();
    void PopupUpdate();
    void OnEntryFinished(const std::string& text);
    void OnEntryCancelled();
    ChoicePopup& RequirePopup();
    void ClosePopup();
    void End();
    std::string DefaultName() const;

    bool running_ = false;
    std::int32_t requestedState_ = 0;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    Callback onFinished_;
    std::shared_ptr<OwnedCharacter> character_;
    std::string name_;
    std::string startName_;
    bool keepStartNameAsDefault_ = false;
    eng::Ref<ChoicePopup> popup_;
    NameEntryView* entry_ = nullptr;
    eng::Ref<eng::Component> entryComponent_;
};

}  // namespace game
