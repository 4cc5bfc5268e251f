#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/ui/managers/NameEntryView.h"

namespace game {

// The name-entry window a script's rename opens: the game's text input (TextInputService: the platform's
// keyboard, else the keyboard popup) with the character's name to edit, at most 12 width units. The text
// finished there goes to the finish callback once; a cancel of the input goes to the cancel callback. When no
// input can be opened the window says so in one error and answers with a cancel on its next frame, so the
// flow that waits on it ends with the name kept. Close drops a request still open: its answer is then heard
// by nobody. A component of the rename flow's object; main thread only.
class NameEntryWindow : public eng::MonoBehaviour, public NameEntryView {
public:
    static constexpr std::size_t kNameWidth = 12;

    void Setup(const OwnedCharacter& character, const std::string& name) override;
    void SetTitle(const std::string& title) override;
    void SetCallbacks(std::function<void(const std::string&)> onFinished,
                      std::function<void()> onCancel) override;
    void Show() override;
    void Close() override;
    void Update() override;

    bool IsShown() const { return shown_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetTitle() const { return title_; }

    std::string TypeName() const override { return "NameEntryWindow"; }

private:
    void Answer(bool finished, const std::string& text);

    std::string name_;
    std::string title_;
    std::function<void(const std::string&)> onFinished_;
    std::function<void()> onCancel_;
    bool shown_ = false;
    bool cancelPending_ = false;
    // Counts the requests, so an answer to one closed since is dropped.
    std::size_t request_ = 0;
};

}  // namespace game
