#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/InputBinding.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::options {

// The keyboard list of the key configuration: one row per input action (decide, cancel, the two auxiliary
// actions, the four directions, previous and next, page up and down, toggle), each with its caption and the
// name of its keyboard key. Up and Down move the cursor (a fresh press wraps); Decide starts the capture of
// a new key, which the next key pressed becomes (the action that had it takes the row's old key; the
// bindings are applied and the options file written; Escape ends a capture unchanged); Cancel closes the
// panel. Main thread only.
class KeyConfigPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    // The rows' actions by position (1 to 15) and their caption places.
    struct RowDef {
        int slot;
        std::int32_t captionPlace;
    };
    static const std::vector<RowDef>& KeyboardRows();

    // Prefab settings: where the rows go.
    eng::Ref<eng::GameObject> rowParent;
    std::function<void()> closed;

    // Builds the rows (once), reads the live keyboard bindings and shows the list with the cursor on row 0.
    void Open();
    void Close();
    void Tick();

    bool isOpen() const { return open_; }
    bool isCapturing() const { return capturing_; }
    std::int32_t cursorIndex() const { return cursor_; }
    // The key name a row shows.
    std::string ValueText(std::int32_t row) const;

    std::string TypeName() const override { return "options::KeyConfigPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    struct RowView {
        eng::Ref<eng::Text> caption;
        eng::Ref<eng::Text> value;
    };
    void BuildRows();
    void ReadTable();
    void RefreshRows();
    void Capture();

    std::vector<RowView> rows_;
    KeyTable table_;
    std::int32_t cursor_ = 0;
    bool open_ = false;
    bool capturing_ = false;
};

}  // namespace game::options
