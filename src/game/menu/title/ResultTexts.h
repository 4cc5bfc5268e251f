#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Component;
class Text;
}  // namespace eng

namespace game::title {

// The result screens' text helpers. Every read gives the empty text while the message table is missing.
// The message of the key, with its variables substituted when asked.
std::string MessageText(const std::string& key, bool substitute = true);
// The message of a message-key place (substituted).
std::string PlaceText(std::int32_t place);
// Sets a message variable (nothing without the message table).
void SetMessageVariable(const std::string& name, const std::string& value);
// Shows or hides a part; a missing or destroyed part is skipped.
void SetShown(eng::Component* part, bool shown);
// The label's text and colour (a colour table entry), shown.
void ShowText(eng::Text* label, const std::string& text, std::int32_t colourEntry);
// Hidden, emptied, in the colour.
void ResetText(eng::Text* label, std::int32_t colourEntry);

}  // namespace game::title
