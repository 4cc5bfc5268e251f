#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two readers behind Document::Parse side by side, for the checks that hold them to each other: a text
// the fast reader takes must give the tree the reference reader gives. A listing spells a tree out: each
// value's kind and value as read (integers as numbers, other numbers as written), member names in document
// order, and for an object the member each of its names finds.
namespace eng::Json::Readers {

// The fast reader's listing of a text, or nothing when it leaves the text to the reference reader.
std::optional<std::string> FastListing(std::string_view text);
// The reference reader's listing of a text, or "error: " and its message.
std::string ReferenceListing(std::string_view text);

}  // namespace eng::Json::Readers
