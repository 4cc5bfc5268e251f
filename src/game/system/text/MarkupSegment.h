#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// One piece of a marked-up text, in text order: plain text (kind 0) or a token made from a tag. Each kind
// is a class of its own; Kind answers the class's fixed kind, and Parse reads a token's data from the text
// of the tag it was made from.
//
// Kinds: 0 text, 1 a scale value (the message window's timed pause, in seconds), 3 a page break, 4 a page
// break that lets the message run by itself, 5 a centred message, 6 a particle (resolved to text while
// parsing, never kept), 7 a highlighted span with its colour and sound, 8 a wait for a key.
class MarkupSegment {
public:
    virtual ~MarkupSegment() = default;

    virtual std::int32_t Kind() const = 0;
    virtual void Parse(std::string_view tag) = 0;

    // The plain text of a text segment, the span text of a highlighted span; empty otherwise.
    std::string text;

protected:
    MarkupSegment() = default;
};

using MarkupSegmentPtr = std::shared_ptr<MarkupSegment>;

}  // namespace game
