#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/party/StatefulListController.h"

namespace eng {
class Animator;
}

namespace game {

class KindEntryRow;
class OwnedCharacter;

// One entry an option teaches on the pointer option detail page. Its parts are the key-driven page's entry
// row (the view: name, progress, rate, captions and learned mark, cursor anchor and button) and the button's
// animator, whose highlight flag marks the row. Main thread only.
class OptionEntryRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kHighlightParameter = "Highlight";

    // Prefab settings.
    eng::Ref<KindEntryRow> view;
    eng::Ref<eng::Animator> animator;

    // The view cleared and its labels shown; the row button's clicks run the action (replacing those before).
    void Bind(std::function<void()> click);
    // Stores the data and shows it: name, progress, rate, and the learned mark once the progress reaches the
    // limit.
    void SetData(const OwnedCharacter* character, const EntryWithValue& rowData);
    void SetHighlighted(bool on);

    const EntryWithValue& data() const { return data_; }
    bool highlighted() const { return highlighted_; }
    eng::GameObject* Anchor() const;

    std::string TypeName() const override { return "OptionEntryRow"; }

private:
    EntryWithValue data_;
    bool highlighted_ = false;
};

}  // namespace game
