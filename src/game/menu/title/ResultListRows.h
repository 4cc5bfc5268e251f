#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {
class IconLabelView;
class IdPairRecord;
class MasterRecord;
class OwnedCharacter;
struct MemberChange;
}  // namespace game

namespace game::title {

// The message variables the result rows fill just before they read the text that names them.
struct ResultRowVariables {
    static constexpr const char* kEntry = "result_entry";
    static constexpr const char* kKind = "result_kind";
    static constexpr const char* kMember = "result_member";
    static constexpr const char* kGrade = "result_grade";
};

// The labels of a growth line: the member's name, an icon label and the sentence.
class GrowthTextRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<IconLabelView> iconLabel;
    eng::Ref<eng::Text> textLabel;

    eng::Text* GetNameLabel() const { return nameLabel.get(); }
    IconLabelView* GetIconLabel() const { return iconLabel.get(); }

    // The icon label cleared; both labels reset to the normal colour and shown.
    void Clear();
    // Both labels reset to the normal colour, not shown.
    void ResetLabels();
    void ShowLabels();
    // The three sentences from ready texts: an entry gained, a kind raised, the grade raised.
    void SetEntryLine(const std::string& name, const std::string& entryText);
    void SetKindLine(const std::string& name, const std::string& kindText);
    void SetGradeLine(const std::string& name, const std::string& valueText);

    std::string TypeName() const override { return "GrowthTextRowView"; }
};

// One line about a member's growth: an entry gained, a kind raised, or the grade raised.
class GrowthTextRow : public eng::MonoBehaviour {
public:
    // The rule that gives a character's grade from its progress and entry count.
    static constexpr std::int32_t kGradeRule = 101;

    eng::Ref<GrowthTextRowView> view;

    void Clear();
    void SetGainedEntry(const OwnedCharacter& member, const IdPairRecord& entry);
    void SetRaisedKind(const OwnedCharacter& member, std::int32_t kind);
    // The name is part of the sentence: the name label is hidden.
    void SetGradeRaised(const OwnedCharacter& member);
    // The name of a kind (0 to 6; any other kind has one shared name).
    static std::string KindName(std::int32_t kind);
    static std::int32_t KindNamePlace(std::int32_t kind);
    // The grade of a character (rule 101 over its progress and its entry count).
    static std::int32_t GradeOf(const OwnedCharacter& member);

    std::string TypeName() const override { return "GrowthTextRow"; }
};

// The labels of a gained-entry line, laid out by a message template: the name, three literal pieces and the
// entry's icon label.
class GainedEntryRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> literal1;
    eng::Ref<eng::Text> literal2;
    eng::Ref<IconLabelView> iconLabel;
    eng::Ref<eng::Text> literal3;

    // The icon label cleared; the four labels emptied in the normal colour and shown.
    void Clear();
    // The same without showing.
    void ResetLabels();
    // Fills the labels from the template (its `{name}` and `{entry}` marks: the name and the entry's name;
    // the text around them, in order, the literal labels) and orders the parts as the template does.
    void ApplyTemplate(const std::string& templateText, const std::string& name,
                       const std::string& entryName);
    // The row as it reads once filled: the template with its marks replaced (the entry's markup stripped);
    // empty while the row is cleared.
    const std::string& GetShownText() const { return shownText_; }

    std::string TypeName() const override { return "GainedEntryRowView"; }

private:
    std::string shownText_;
};

// A member and an entry it gained. An entry of a group marked shared (int 4 = 504) is listed once for the
// whole party.
class GainedEntryRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kSharedGroup = 504;

    std::int32_t id = 0;
    bool shared = false;
    eng::Ref<GainedEntryRowView> view;

    void Clear();
    // The pair's second record is the entry (its id and name), its first the group.
    void Set(const OwnedCharacter& member, const IdPairRecord& entry);
    // The entry record of the id, when it is of kind 4 or 7, with its group; else the row stays as it is.
    void SetById(const OwnedCharacter& member, std::int32_t entryId);
    // The template row from any record's name; id and shared unchanged.
    void SetRecord(const OwnedCharacter& member, const MasterRecord& record);

    std::string TypeName() const override { return "GainedEntryRow"; }
};

}  // namespace game::title
