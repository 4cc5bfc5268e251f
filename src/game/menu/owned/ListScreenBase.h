#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/message/IChoiceListView.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace game {
class MenuCursor;
}

namespace game::owned {

class ChoiceRow;

// The answer panel an event script's question shows under the message window: one row per answer text, up
// to the rows of its prefab. Up and Down move the cursor over the shown rows (a fresh press wraps, a held key
// stops at the ends), Decide reports the row; there is no Cancel. Input is ignored while the panel fades
// (its alpha below 1). Main thread only.
class ListScreenBase : public eng::MonoBehaviour, public IChoiceListView {
public:
    static constexpr std::int32_t kMoveSound = 2;

    // Prefab settings.
    eng::Ref<eng::CanvasGroup> canvasGroup;
    std::vector<eng::Ref<ChoiceRow>> rows;
    eng::Ref<MenuCursor> cursor;

    // Set by the controller.
    IndexCallback onCursorMoved;
    IndexCallback onDecide;

    // Creates the cursor beside the first row when the prefab holds none.
    void Initialize() override;
    void Hide() override;
    void PlaceAtTarget(eng::GameObject* target) override;
    // Text i into row i; rows past the texts, and rows whose text is empty, are hidden. With more texts than
    // rows the first rows' worth is shown and the rest named in one warning, so the player never picks among
    // an earlier question's answers.
    void ShowEntries(const std::vector<std::string>& texts) override;
    // Every row's click target takes the row's position.
    void IndexRows() override;
    // Every row's click target acts on the panel (ClickRow), replacing the actions of an earlier call.
    void BindRowClicks() override;
    // Open (0).
    void Open() { Open(0); }
    // Selects the row and shows the panel.
    void Open(std::int32_t index) override;
    // The per-frame input the controller calls while the question waits.
    void UpdateInput() override;
    void Select(std::int32_t index);
    // A click on a row: the selected row decides, another is selected and reported.
    void ClickRow(std::int32_t index);
    std::int32_t SelectedIndex() const override { return selected_; }
    void SetCallbacks(IndexCallback cursorMoved, IndexCallback decided) override {
        onCursorMoved = std::move(cursorMoved);
        onDecide = std::move(decided);
    }
    void SetShown(bool shown);

    std::string TypeName() const override { return "owned::ListScreenBase"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // Whether the input is read this frame.
    virtual bool AcceptsInput() const;
    void CreateCursorAtFirstRow();

private:
    void StepCursor();
    std::int32_t ShownRowCount() const;

    RepeatTimer repeatTimer_;
    std::int32_t selected_ = 0;
};

}  // namespace game::owned
