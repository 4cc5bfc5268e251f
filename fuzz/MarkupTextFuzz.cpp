// A message text as the message window and the labels read it: its markup tags, its plain text, its text
// without tags, and the tokens the line wrappers place (labels, and messages in English and in French).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/system/text/MarkupText.h"
#include "game/system/text/TextLineWrapper.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string text(fuzz::AsText(data, size));
    // None of these throws on a text's content: a throw is a finding too.
    for (const game::MarkupSegmentPtr& segment : game::MarkupText::Parse(text))
        if (segment == nullptr)
            __builtin_trap();
    game::MarkupText::ToPlainText(text);
    game::MarkupText::StripTags(text);
    game::TextLineWrapper::GetTokens(text);
    game::TextLineWrapper::GetLanguageTokens(text, 2);
    game::TextLineWrapper::GetLanguageTokens(text, 3);
    return 0;
}
