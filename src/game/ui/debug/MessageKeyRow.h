#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class FontApplier;
class MessageKeyRowView;

// One row of the message key checker's list: it shows its key in the current language's font, and its
// button hands the key to the row's callback. Main thread only.
class MessageKeyRow : public eng::MonoBehaviour {
public:
    using Callback = std::function<void(const std::string& key)>;

    eng::Ref<MessageKeyRowView> rowView;
    // Applies the current language's font to the label.
    eng::Ref<FontApplier> fontAdapter;

    // The label reset and showing the key; a click of the row's button runs the callback with it.
    void Setup(const std::string& key, Callback callback);
    // The row's button and selection part take the state.
    void SetInteractable(bool interactable);
    const std::string& key() const { return key_; }

    std::string TypeName() const override { return "MessageKeyRow"; }

private:
    std::string key_;
    Callback callback_;
};

}  // namespace game
