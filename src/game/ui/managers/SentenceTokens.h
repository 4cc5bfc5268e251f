#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Text;
}

namespace game {

// What the composed message lines share: a message template cut into its plain parts and its tokens (tags
// such as "[name]" that mark where a name or an item's text goes), the particle of a plain part chosen for
// the word shown before it, and the row laid out in template order by sibling index with up to three plain
// labels. Main thread only.
class SentenceTokens {
public:
    struct Segment {
        std::int32_t kind = 0;
        std::string text;
    };
    // Token kind and its tag, in table order.
    using TokenTable = std::vector<std::pair<std::int32_t, std::string>>;
    using Labels = std::array<eng::Text*, 3>;
    // Fills the token of a kind placed at the sibling index; answers the text now shown before what follows,
    // or none for a kind it does not fill.
    using TokenFill = std::function<std::optional<std::string>(std::int32_t kind, std::int32_t sibling)>;

    SentenceTokens() = delete;

    // The raw template the alias names, cut at its tokens (the earlier first, the table's order on a tie);
    // none without the message table.
    static std::optional<std::vector<Segment>> Tokenize(const std::string& aliasKey, const TokenTable& tokens,
                                                        std::int32_t plainKind);
    // The text cut at its tokens; one plain part of the whole text when it has none (the empty text too).
    static std::vector<Segment> Cut(const std::string& text, const TokenTable& tokens,
                                    std::int32_t plainKind);
    // Every start of the tag in the text, left to right.
    static std::vector<std::size_t> FindMatches(const std::string& tag, const std::string& text);
    // Every copy of the text's first particle tag replaced by its form after `previous` (its first form when
    // nothing comes before it).
    static std::string ResolveParticles(const std::string& text, const std::string& previous);
    static void ClearVariables(const std::vector<const char*>& names);
    // The row in template order: plain parts into the labels in turn (a missing label drops its part and the
    // next part tries it again), tokens through `fill`. A template with more plain parts than labels is one
    // error naming it, and the extra parts are left out before anything changes.
    static void Compose(const std::string& templateKey, const std::vector<Segment>& segments,
                        std::int32_t plainKind, const Labels& labels, const TokenFill& fill);
};

}  // namespace game
