#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/message/MessageWindowParts.h"

namespace game {

// One message window view (one per window type): the text of the current page so far, how much of it is
// revealed, and its parts. The window decides what the label shows; the view keeps the page text and its
// reveal position (a byte offset into `text`, always at a character's start).
class MessageWindowView final : public eng::MonoBehaviour {
public:
    std::string text;
    eng::Ref<MessageWindowParts> parts;
    // Lines a page holds; set in the prefab.
    int linesPerPage = 3;
    // Whether the text label is resized to its text.
    bool fitToText = false;
    // Seconds per revealed character.
    float interval = 0.03f;
    int revealIndex = 0;
    bool viewOpen = false;
    RepeatTimer revealTimer;

    // Resets the parts, empties the text and leaves the view closed.
    void Initialize();
    void Open();
    void Close();
    // Empties the page text, the reveal position and the label.
    void ResetText();
    // Reveals one more character every `interval` seconds while open and behind its text, never past its end.
    // Answers whether the reveal position moved.
    bool TickReveal();
    // With fitToText: the text label's rectangle takes the text's preferred width and height.
    void FitToText();
    // The label's text; nothing without a label.
    void SetLabelText(std::string value);
    eng::Text* textLabel() const { return parts ? parts->textLabel.get() : nullptr; }
    // Whether the parts are there, active and enabled.
    bool ArePartsShown() const;

    std::string TypeName() const override { return "MessageWindowView"; }
};

}  // namespace game
