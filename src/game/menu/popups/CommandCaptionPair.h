#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

// Two captions: the name of menu command 2 and a fixed caption text. A command table without command 2
// shows an empty first caption. Main thread only.
class CommandCaptionPair : public eng::MonoBehaviour {
public:
    // The command whose name the first caption shows, and the message key of the second.
    static constexpr std::int32_t kCommandId = 2;
    static constexpr const char* kCaptionKey = "menu.help.caption";

    // Prefab settings.
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;

    // Each label hidden, in the normal text colour and empty.
    void Reset();
    // Both labels shown: the command's name and the caption's text.
    void Show();
    void Initialize();
    void SetFirstText(const std::string& text);
    void SetSecondText(const std::string& text);

    std::string TypeName() const override { return "CommandCaptionPair"; }
};

}  // namespace game
