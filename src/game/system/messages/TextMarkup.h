#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {
class Sprite;
}

namespace game {

// Where the inline icons' sprites come from: the asset-name table's tag names and the loaded tag-icon atlas.
// Both sit above this folder, so the interface area installs the source when the game starts
// (TagSpriteSource); without one no tag has a sprite.
class ITagSpriteSource {
public:
    virtual ~ITagSpriteSource() = default;
    // The sprite name the tag stands for in the tag-icon atlas; none for a tag the table does not list.
    virtual std::optional<std::string> SpriteNameOf(const std::string& tag) const = 0;
    // The named sprite out of the loaded tag-icon atlas; null while the atlas is not loaded.
    virtual eng::Sprite* LoadSprite(const std::string& spriteName) const = 0;
};

// What SetTextStripped writes into: a label with an icon beside it (IconLabelView).
class ITagLabel {
public:
    virtual ~ITagLabel() = default;
    virtual void SetLabelText(const std::string& text) = 0;
    // Shows the icon for a sprite, hides it for none.
    virtual void SetIcon(eng::Sprite* sprite) = 0;
    virtual void HideIcon() = 0;
};

// Inline icon tags in display texts. A text may carry one icon tag, a lower-case word between colons
// (":tonic:"); before the text is shown the tag is cut out and the icon it names is shown beside the label.
// The tags are the keys of the asset-name table's tag names (data/README.md), so the pattern and that
// table's column go together. Rich-text spans ("<color=...>") are not tags: they stay for the label to
// render. Main thread only.
class TextMarkup {
public:
    TextMarkup() = delete;

    // One match of a pattern: whether it matched, the matched text and where it starts.
    struct Match {
        bool success = false;
        std::string value;
        std::size_t index = 0;
    };

    // The pattern of one icon tag.
    static const std::string& GetPattern();
    // The first match of the pattern in the text (a new expression each call). An expression that does not
    // compile throws ArgumentException naming it.
    static Match MatchPattern(const std::string& pattern, std::string_view text);
    // The first icon tag of the text, or the empty text.
    static std::string FindTag(std::string_view text);
    // The text with every copy of its first icon tag removed; other tags stay. The empty text for none.
    static std::string StripTags(std::string_view text);
    // The sprite of the tag: none for a tag the table does not list (not remembered); otherwise the atlas's
    // sprite, looked up once and then remembered, also when the atlas had none.
    static eng::Sprite* GetTagSprite(const std::string& tag);
    // Writes the text without its tag into the view and shows the tag's icon (hides it for none); with
    // hideIconWhenNone a text naming no icon hides the icon again. Without a view only the sprite is looked
    // up.
    static void SetTextStripped(ITagLabel* view, std::string_view text, bool hideIconWhenNone);

    // The running game's source of tag sprites; null: none (every tag without a sprite).
    static void InstallSpriteSource(std::unique_ptr<ITagSpriteSource> source);
    static const ITagSpriteSource* SpriteSource();
    // How many tags the cache remembers (a tag is looked up in the atlas once).
    static std::size_t CachedTagCount();
};

}  // namespace game
