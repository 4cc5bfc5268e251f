#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of the member command screen's status block: the name and record-name lines, the first value,
// the HP and MP groups (the MP separator, current and maximum MP optional), two label lists, the capped
// value, a frame, the member-switch part and the linked item's name. It clears them, shows their fixed
// captions and sets single parts; what the values say is the panel's business. A missing part is skipped.
// Main thread only.
class MemberStatusView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Component> reservedPart;
    eng::Ref<eng::Text> recordNameLabel;
    eng::Ref<eng::GameObject> recordNameExtra;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> hpCaption;
    eng::Ref<eng::Text> hpSeparator;
    eng::Ref<eng::Text> currentHp;
    eng::Ref<eng::Text> maxHp;
    eng::Ref<eng::Text> mpCaption;
    eng::Ref<eng::Text> mpSeparator;
    eng::Ref<eng::Text> currentMp;
    std::vector<eng::Ref<eng::Text>> labelList1;
    std::vector<eng::Ref<eng::Text>> labelList2;
    eng::Ref<eng::Text> maxMp;
    eng::Ref<eng::Text> firstValueCaption;
    eng::Ref<eng::Text> firstValue;
    eng::Ref<eng::Text> cappedValueCaption;
    eng::Ref<eng::Text> cappedValue;
    eng::Ref<eng::Component> frame;
    eng::Ref<eng::GameObject> switchPart;
    eng::Ref<eng::Text> linkedItemLabel;

    // Every text hidden and empty in its colour (captions 3, the rest 0), the lists likewise, the record-name
    // extra, frame and member-switch part hidden, the linked item label reset.
    void Clear();
    void ClearLabelLists();
    // Clear, then every caption group shown with its caption text, the name, the record name, the
    // member-switch part and the linked item label shown.
    void ShowCaptions();
    void ShowHpGroup();
    void ShowMpGroup();
    void ShowFirstValueGroup();
    void ShowCappedValueGroup();
    // The labels of list 1 shown, those of list 2 shown with the separator text.
    void ShowSeparators();
    // Shows or hides the MP caption, current MP, MP separator and maximum MP together.
    void SetMpGroupVisible(bool visible);

    void SetNameText(const std::string& text);
    void SetRecordNameText(const std::string& text);
    void SetFirstValueText(const std::string& text);
    void SetCappedValueText(const std::string& text);
    void SetHpPair(const std::string& current, const std::string& maximum);
    void SetMpPair(const std::string& current, const std::string& maximum);
    // Packed colours (red in the low byte).
    void SetCurrentHpColor(std::uint32_t packed);
    void SetCurrentMpColor(std::uint32_t packed);
    void SetHpSeparatorAndMaxHpColor(std::uint32_t packed);
    // The HP separator together with maximum MP.
    void SetHpSeparatorAndMaxMpColor(std::uint32_t packed);
    void SetListsColor(std::uint32_t packed);
    void SetRecordNameVisible(bool visible);
    // The record-name label and its extra shown.
    void ShowRecordName();
    void SetRecordNameExtraVisible(bool visible);
    void SetFrameVisible(bool visible);
    void SetSwitchPartVisible(bool visible);
    void ShowSwitchPart();
    void ShowName();

    std::string TypeName() const override { return "MemberStatusView"; }
};

}  // namespace game
