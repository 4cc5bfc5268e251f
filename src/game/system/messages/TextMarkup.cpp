/*
 * Finds an icon tag in a display text, cuts it out and looks up the sprite it stands for.
 * SetTextStripped joins these steps for a label, while the other methods offer them singly. The
 * installed sprite source and the sprite cache live in one service of the current engine, so every
 * call shares them.
 */
#include "game/system/messages/TextMarkup.h"

#include <regex>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "game/core/common/RegexCache.h"

namespace game {

namespace {
// A word of lower-case letters, digits and underscores between two colons; rich text never holds one.
const std::string kTagPattern = ":[a-z][a-z0-9_]*:";

struct MarkupState {
    std::unique_ptr<ITagSpriteSource> source;
    // Tag -> sprite, filled on demand; a tag the atlas had no sprite for is kept as null.
    std::map<std::string, eng::Ref<eng::Sprite>> spriteCache;
};

MarkupState& State() {
    return eng::Engine::Current().Service<MarkupState>();
}

// The tag must not be empty: an empty one is found at every position and erases nothing, so the
// loop would not end. Both callers check this.
void RemoveAll(std::string& text, const std::string& tag) {
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
        text.erase(at, tag.size());
}
}  // namespace

// A letter must follow the first colon, so '12:30:45' holds no tag.
const std::string& TextMarkup::GetPattern() {
    return kTagPattern;
}

TextMarkup::Match TextMarkup::MatchPattern(const std::string& pattern, std::string_view text) {
    const std::regex* expression = nullptr;
    try {
        // Expressions come from a shared cache. Only this step is inside the try, so an error
        // raised by the search itself is not turned into an ArgumentException.
        expression = &RegexCache::Get(pattern);
    } catch (const std::regex_error& e) {
        throw eng::ArgumentException(
            fmt::format("TextMarkup: the pattern '{}' does not compile: {}", pattern, e.what()));
    }
    std::match_results<std::string_view::const_iterator> found;
    Match match;
    if (std::regex_search(text.begin(), text.end(), found, *expression)) {
        match.success = true;
        match.value = found.str(0);
        match.index = static_cast<std::size_t>(found.position(0));
    }
    return match;
}

std::string TextMarkup::FindTag(std::string_view text) {
    return MatchPattern(kTagPattern, text).value;
}

// For 'Get :tonic: or :herb:' the first tag is ':tonic:', and the result is 'Get  or :herb:' with
// both spaces kept.
std::string TextMarkup::StripTags(std::string_view text) {
    std::string result(text);
    const std::string tag = FindTag(text);
    if (!tag.empty())
        RemoveAll(result, tag);
    return result;
}

eng::Sprite* TextMarkup::GetTagSprite(const std::string& tag) {
    MarkupState& state = State();
    if (state.source == nullptr)
        return nullptr;
    // The source is asked for the name on every call, before the cache, so a tag it does not list
    // never gets a cache entry.
    const std::optional<std::string> name = state.source->SpriteNameOf(tag);
    if (!name)
        return nullptr;
    auto cached = state.spriteCache.find(tag);
    if (cached == state.spriteCache.end())
        cached = state.spriteCache.emplace(tag, eng::Ref<eng::Sprite>(state.source->LoadSprite(*name))).first;
    return cached->second.get();
}

void TextMarkup::SetTextStripped(ITagLabel* view, std::string_view text, bool hideIconWhenNone) {
    const std::string tag = FindTag(text);
    std::string shown(text);
    if (!tag.empty())
        RemoveAll(shown, tag);
    // Looked up before the view is tested, so a call without a view still fills the cache. A text
    // without a tag passes the empty string here.
    eng::Sprite* sprite = GetTagSprite(tag);
    if (view == nullptr)
        return;
    view->SetLabelText(shown);
    view->SetIcon(sprite);
    if (hideIconWhenNone && sprite == nullptr)
        view->HideIcon();
}

void TextMarkup::InstallSpriteSource(std::unique_ptr<ITagSpriteSource> source) {
    State().source = std::move(source);
}

const ITagSpriteSource* TextMarkup::SpriteSource() {
    return State().source.get();
}

std::size_t TextMarkup::CachedTagCount() {
    return State().spriteCache.size();
}

}  // namespace game
