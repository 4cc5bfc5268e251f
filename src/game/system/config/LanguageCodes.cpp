/*
 * Answers language questions from a fixed switch over the engine's system language and from rule
 * texts read again at each call. FromName searches by asking GetName for one code after another,
 * and IsKnownName reads the found code's name back to confirm the match. Display names need one
 * step more, through the installed text source, which must be set before they are asked for.
 */
#include "game/system/config/LanguageCodes.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/system/config/GameLanguage.h"

namespace game {

namespace {

LanguageCodes::TextSource& LanguageCodesTextSource() {
    static LanguageCodes::TextSource source;
    // The reset lets go of the installed function and whatever it captured; display names are
    // empty until another is installed.
    ENG_REGISTER_STATIC_RESET([] { source = nullptr; });
    return source;
}

LanguageId FromSystem(eng::SystemLanguage language) {
    switch (language) {
        case eng::SystemLanguage::French:
            return LanguageId::French;
        case eng::SystemLanguage::German:
            return LanguageId::German;
        case eng::SystemLanguage::Italian:
            return LanguageId::Italian;
        case eng::SystemLanguage::Japanese:
            return LanguageId::Japanese;
        case eng::SystemLanguage::Korean:
            return LanguageId::Korean;
        case eng::SystemLanguage::Portuguese:
            return LanguageId::Portuguese;
        case eng::SystemLanguage::Russian:
            return LanguageId::Russian;
        case eng::SystemLanguage::Spanish:
            return LanguageId::Spanish;
        case eng::SystemLanguage::Thai:
            return LanguageId::Thai;
        case eng::SystemLanguage::ChineseSimplified:
            return LanguageId::ChineseSimplified;
        case eng::SystemLanguage::ChineseTraditional:
            return LanguageId::ChineseTraditional;
        default:
            return LanguageId::English;
    }
}

}  // namespace

std::int32_t LanguageCodes::FromSystemLanguage() {
    return static_cast<std::int32_t>(FromSystem(eng::Application::systemLanguage()));
}

std::int32_t LanguageCodes::FromName(const std::string& name) {
    for (std::int32_t code = GameLanguage::kFirst; code <= GameLanguage::kLast; ++code) {
        const std::string listName = GetName(code);
        // Without the empty test, a code whose rule text is blank would match an empty name and be
        // returned instead of the default.
        if (!listName.empty() && listName == name)
            return code;
    }
    return GameLanguage::kDefault;
}

std::string LanguageCodes::GetName(std::int32_t code) {
    if (!GameLanguage::IsValid(code))
        return std::string();
    // Code 5 reads text 201 + 5 - 1 = 205.
    return RuleDataTables::GetText(kNameTextBase + code - GameLanguage::kFirst);
}

bool LanguageCodes::IsKnownName(const std::string& name) {
    // FromName answers 2 both for that code's own name and for no match, so its answer alone
    // proves nothing; an unknown name fails when code 2's name is compared with it.
    return !name.empty() && GetName(FromName(name)) == name;
}

std::string LanguageCodes::GetDisplayName(std::int32_t code) {
    const TextSource& source = LanguageCodesTextSource();
    if (!GameLanguage::IsValid(code) || !source)
        return std::string();
    // The rule text is only a key, which the source turns into the shown text: code 5 uses rule
    // text 225.
    return source(RuleDataTables::GetText(kDisplayKeyTextBase + code - GameLanguage::kFirst));
}

void LanguageCodes::SetTextSource(TextSource source) {
    LanguageCodesTextSource() = std::move(source);
}

}  // namespace game
