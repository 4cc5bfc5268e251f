#pragma once

#include <functional>
#include <string>

namespace game {

class OwnedCharacter;

// The name-entry window the rename flow opens: it shows a character and the name being edited, and answers
// with the text entered (finish) or a cancel. Main thread only.
class NameEntryView {
public:
    virtual ~NameEntryView() = default;

    virtual void Setup(const OwnedCharacter& character, const std::string& name) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetCallbacks(std::function<void(const std::string&)> onFinished,
                              std::function<void()> onCancel) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
};

}  // namespace game
