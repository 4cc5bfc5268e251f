#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/owned/PairEntryRow.h"

namespace eng {
class GameObject;
}

namespace game::owned {

class TextureImageView;

// The member a pair panel shows: the id of its character record and the text kept with it.
struct PairMemberData {
    std::int32_t id = 0;
    std::string text;
};

// One party member in the member pair grid: a portrait over two entries, the member's own text (entry 0)
// and the name of the record the member's character record links through its int 6 (entry 1). Init makes
// the two entries (the prefab's placed rows in order, else rows copied from the entry-row part); every other
// operation needs both. Main thread only.
class MemberPairPanel : public eng::MonoBehaviour {
public:
    // The part the entries are copied from when the prefab places none.
    static constexpr const char* kEntryRowKey = "PairEntryRow";
    // The portrait's sprite name inside the member's asset group.
    static constexpr const char* kPortraitName = "face";
    // The captions of the two entries (message key places).
    static constexpr std::int32_t kTextCaptionPlace = 32;
    static constexpr std::int32_t kRecordCaptionPlace = 376;

    // Prefab settings; each may be missing but the entries.
    std::vector<eng::Ref<PairEntryRow>> placedRows;
    eng::Ref<eng::GameObject> portraitObject;
    eng::Ref<TextureImageView> portrait;
    eng::Ref<eng::GameObject> entryParent;
    // A reference the grid collects with the panel's text; the panel itself never reads it.
    eng::Ref<eng::Object> reference;
    // The text the text entry starts with.
    std::string textEntryText;

    void Init();
    // A row copied from the entry-row part under the entry parent, given the data; null without the part.
    PairEntryRow* CreateEntry(const PairEntryData& data);
    // The portrait shown again from its start, the entries made again and captioned.
    void Reset();
    void SetCaptions();
    void SetData(const PairMemberData& member);
    void SetText(const std::string& text);
    void SetSecondText(const std::string& text);
    void SetSecondVisible(bool visible);
    // 1 highlights entry 0, 2 entry 1 (the other loses its highlight); other types change nothing.
    void HighlightEntry(std::int32_t type);
    // 1 shows and highlights entry 1 alone, 2 entry 0 alone; other types change nothing.
    void ShowOnly(std::int32_t type);
    // The portrait's object hidden and shown again, restarting what it plays.
    void RestartPortrait();

    const std::vector<eng::Ref<PairEntryRow>>& entries() const { return entries_; }
    const std::string& text() const { return text_; }
    const PairMemberData& member() const { return member_; }

    std::string TypeName() const override { return "owned::MemberPairPanel"; }

private:
    PairEntryRow& Entry(std::size_t index) const;

    std::vector<eng::Ref<PairEntryRow>> entries_;
    std::string text_;
    PairMemberData member_;
};

}  // namespace game::owned
