/*
 * Looks up the font record for an id and carries its settings over to a text component. Awake must
 * find the text before it calls SetFontId, because both SetFontId and Apply do nothing without a
 * living text. Apply sets the font and line spacing, then lets the record's font kind decide about
 * the effect and the overflow.
 */
#include "game/ui/widgets/FontApplier.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/fonts/TextMetrics.h"

namespace game {

namespace {
// The font id of the engine's built-in font, applied as the first language's.
constexpr std::int32_t kBuiltinFontId = 7;
// The font kind whose lines may run over their label.
constexpr std::int32_t kOverflowKind = 11;

bool DrawsWithoutEffect(std::int32_t fontKind) {
    return (fontKind >= 2 && fontKind <= 6) || fontKind == 12;
}
}  // namespace

void FontApplier::Awake() {
    text = GetComponent<eng::Text>();
    if (!FontManager::HasInstance())
        return;
    // The field itself is rewritten, so later readers see 0. The mapping happens in Awake alone;
    // SetFontId looks up the id as given.
    if (fontId == kBuiltinFontId)
        fontId = 0;
    SetFontId(fontId);
}

void FontApplier::SetFontId(std::int32_t id) {
    // The id is kept even when nothing can be applied yet, so one set before Awake is picked up
    // there.
    fontId = id;
    if (eng::Alive(text.get()) && FontManager::HasInstance())
        Apply(FontManager::Instance()->GetFont(id));
}

void FontApplier::Apply(const TextMetrics* record) {
    if (record == nullptr || record->font == nullptr || !eng::Alive(text.get()))
        return;
    text->set_font(record->font);
    // The sum starts from the base, not from the text's current spacing, so repeated calls do not
    // add up: base 1.0 and record 0.2 give 1.2 each time.
    text->set_lineSpacing(baseLineSpacing + record->lineSpacing);
    DisableEffectForKind(record);
    if (record->layoutKind == 3 || record->layoutKind == 4)
        return;
    ApplyOverflowForKind(record);
}

void FontApplier::DisableEffectForKind(const TextMetrics* record) {
    if (record == nullptr || !DrawsWithoutEffect(record->fontKind) || !eng::Alive(text.get()))
        return;
    if (eng::Shadow* effect = text->GetComponent<eng::Shadow>())
        effect->set_enabled(false);
}

void FontApplier::ApplyOverflowForKind(const TextMetrics* record) {
    if (record == nullptr || record->fontKind != kOverflowKind || keepOverflow)
        return;
    ApplyOverflow();
}

void FontApplier::ApplyOverflow() {
    // keepOverflow is tested again because this method can be called directly, without the font
    // kind check.
    if (keepOverflow || !eng::Alive(text.get()))
        return;
    text->set_horizontalOverflow(eng::HorizontalWrapMode::Overflow);
    text->set_verticalOverflow(eng::VerticalWrapMode::Overflow);
}

}  // namespace game
