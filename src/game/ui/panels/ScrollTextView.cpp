/*
 * Turns a text into a stack of labels, one per paragraph, and styles them together. SetText throws
 * away the old labels, splits the text, makes as many copies of the template as there are
 * paragraphs and fills them in order. The style setters walk the labels present at that moment, so
 * they have to be called again after each SetText.
 */
#include "game/ui/panels/ScrollTextView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

// Gathers lines into an open paragraph until an empty line closes it. "a\nb\n\nc" gives "a\nb\n"
// and "c\n": every line keeps a separator, the last one too.
std::vector<std::string> ScrollTextView::SplitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::string open;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.empty()) {
            paragraphs.push_back(open);
            open.clear();
        } else {
            open += line;
            open += kLineSeparator;
        }
        if (end == std::string::npos)
            break;
        // May equal the text's length when it ends in a line break; substr accepts that and
        // returns an empty line.
        start = end + 1;
    }
    // Adds what is still open even if it is empty, so the result is never empty: an empty text
    // gives two empty paragraphs, one from the loop and one from here.
    paragraphs.push_back(open);
    return paragraphs;
}

void ScrollTextView::ClearLines() {
    for (const eng::Ref<eng::Text>& line : lines)
        if (line)
            eng::Object::Destroy(line->gameObject());
    lines.clear();
}

void ScrollTextView::AddLines(std::size_t count) {
    if (!linePrefab)
        return;
    for (std::size_t index = 0; index < count; ++index) {
        eng::GameObject* copy = eng::Instantiate(linePrefab->gameObject(), contentParent.get());
        // Switched on explicitly, so a copy shows even if the template itself is kept inactive.
        copy->SetActive(true);
        auto* label = copy->GetComponent<eng::Text>();
        UiExtensions::SetTextSafe(label, "");
        UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
        lines.emplace_back(label);
    }
}

void ScrollTextView::SetText(const std::string& text) {
    ClearLines();
    const std::vector<std::string> paragraphs = SplitParagraphs(text);
    AddLines(paragraphs.size());
    // Bounded by both lists, because without a template no labels were made although there are
    // paragraphs.
    for (std::size_t index = 0; index < lines.size() && index < paragraphs.size(); ++index)
        UiExtensions::SetTextSafe(lines[index].get(), paragraphs[index]);
}

void ScrollTextView::SetFontSize(std::int32_t size) {
    for (const eng::Ref<eng::Text>& line : lines)
        if (line)
            line->set_fontSize(size);
}

void ScrollTextView::SetColor(std::uint32_t packedColour) {
    for (const eng::Ref<eng::Text>& line : lines)
        UiExtensions::SetColorSafe(line.get(), UiColorTable::Unpack(packedColour));
}

void ScrollTextView::SetAlignment(std::int32_t alignment) {
    for (const eng::Ref<eng::Text>& line : lines)
        if (line)
            line->set_alignment(static_cast<eng::TextAnchor>(alignment));
}

void ScrollTextView::SetOffsets(float a, float b, float c, float d) {
    eng::RectTransform* rect = offsetsRect.get();
    if (rect == nullptr)
        return;
    // Both corners at once: the size spans them, the pivot keeps its place between them.
    const eng::Vector2 lower{a, d};
    const eng::Vector2 upper{c, b};
    // For a = 10, b = -20, c = -30, d = 40 the size is (-40, -60); with a pivot of 0.5 on both
    // axes the anchored position becomes (-10, 10).
    const eng::Vector2 size{upper.x - lower.x, upper.y - lower.y};
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition({lower.x + size.x * rect->pivot().x, lower.y + size.y * rect->pivot().y});
}

void ScrollTextView::ShowLines() {
    for (const eng::Ref<eng::Text>& line : lines)
        UiExtensions::SetComponentActive(line.get(), true);
}

}  // namespace game
