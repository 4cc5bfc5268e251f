#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/debug/DebugMenuPages.h"
#include "game/ui/debug/DebugPageBase.h"

namespace game {

class DebugCharacterEditor;
class DebugListPanel;

// A command of the four-way list: its packed code, decoded on both command pages when it is confirmed.
class DebugCommandEntry : public DebugMenuEntry {
public:
    std::int32_t code = 0;

    // "Commands A: kind K, index I; Commands B: kind K', index I".
    static std::string Describe(std::int32_t code);
    std::string TypeName() const override { return "DebugCommandEntry"; }
};

// The page list's entry that opens the character editor: while it is open it holds the input, up and down
// move the editor's focus, left and right step the focused value, confirm applies it and cancel closes the
// editor. Opening reads the owned characters again.
class DebugEditorEntry : public DebugMenuEntry {
public:
    eng::Ref<DebugCharacterEditor> editor;

    void Open() override;
    void MoveUp() override;
    void MoveDown() override;
    void MoveLeft() override;
    void MoveRight() override;
    void Confirm() override;
    void Cancel() override;
    bool IsBusy() override { return open_; }
    std::string TypeName() const override { return "DebugEditorEntry"; }

private:
    bool open_ = false;
};

// The page list's entry that opens the four-way list in its panel: while it is open it holds the input, a
// held direction steps the list (wrapping, with the cursor sound), confirm writes the current command's
// decoded code into the panel's result line and cancel closes the panel.
class DebugFourWayEntry : public DebugMenuEntry {
public:
    eng::Ref<DebugListPanel> panel;

    void Open() override;
    void MoveUp() override { Step(); }
    void MoveDown() override { Step(); }
    void MoveLeft() override { Step(); }
    void MoveRight() override { Step(); }
    void Confirm() override;
    void Cancel() override;
    bool IsBusy() override { return open_; }
    std::string TypeName() const override { return "DebugFourWayEntry"; }

private:
    void Step();
    bool open_ = false;
};

class DebugMenuPage;

// The page list's entry that resets every save slot, after a question on its page.
class DebugResetEntry : public DebugMenuEntry {
public:
    eng::Ref<DebugMenuPage> page;

    void Open() override;
    std::string TypeName() const override { return "DebugResetEntry"; }
};

// The debug overlay's "Debug" page: the page list over its three entries (the character editor, the
// four-way list, the reset of every save slot). The page steps the list itself (the list's component is
// kept disabled so that the frame loop does not step it a second time, or before the page switcher has
// read whether the page is busy). The page is busy while an entry holds the input or its question is up;
// while the question is up it is the page list's child panel. A developer tool: the reset loses every save
// and the editor writes typed values into saved characters. Main thread only.
class DebugMenuPage : public DebugPageBase {
public:
    static constexpr const char* kTitle = "Debug";
    static constexpr const char* kResetQuestion = "Reset every save slot? Every save is lost.";
    static constexpr const char* kResetCaption = "Save slots";

    eng::Ref<DebugPageList> pageList;

    std::string GetTitle() override { return kTitle; }
    // Fills the page list.
    void Initialize() override;
    // Steps the question while it is up (and nothing else that frame), else the page list. The list's entry
    // at its cursor is its current one from the first step on.
    void UpdatePage() override;
    // A shown page's list takes the entry at its cursor as its current one (the entries can be selected only
    // once they are shown); a hidden page closes its open entry and its question.
    void SetShown(bool shown) override;
    bool IsBusy() override;

    // Asks whether to reset every save slot; yes resets them.
    void AskReset();
    // How many times the slots were reset.
    std::int32_t GetResetCount() const { return resets_; }
    std::string TypeName() const override { return "DebugMenuPage"; }

private:
    std::int32_t resets_ = 0;
};

}  // namespace game
