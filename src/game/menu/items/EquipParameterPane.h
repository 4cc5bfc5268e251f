#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {
class OwnedItem;
}

namespace game::items {

// One parameter of the shown piece: the parameter's name and its signed value (green and "+" above 0, red
// and "-" below, plain at 0; the number is the absolute value).
class EquipParameterRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    std::int32_t type = 0;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> unitText;
    eng::Ref<eng::Text> signText;
    eng::Ref<eng::Text> valueText;

    void Reset();
    // Ignored on a row of type 0.
    void SetValue(std::int32_t value);

    std::string TypeName() const override { return "EquipParameterRow"; }
};

// A property of the piece: its name (type 1, 2 or 3) and a mark whose colour tells whether it applies.
class EquipFlagRow : public eng::MonoBehaviour {
public:
    std::int32_t type = 0;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> markText;

    void Reset();
    void SetEnabledLook(bool on);
    bool enabledLook() const { return enabledLook_; }

    std::string TypeName() const override { return "EquipFlagRow"; }

private:
    bool enabledLook_ = false;
};

// A linked record's name and value with a fixed unit text.
class EquipProviderRow : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> unitText;

    void Reset();
    void SetTexts(const std::string& name, const std::string& value);

    std::string TypeName() const override { return "EquipProviderRow"; }
};

// A row of element-style icons (type 1 to 4), each icon with its own index; a lit icon is white, an unlit
// one dimmed.
class EquipIconRow : public eng::MonoBehaviour {
public:
    struct Icon {
        std::int32_t index = 0;
        eng::Ref<eng::Image> image;
        bool lit = false;
    };

    std::int32_t type = 0;
    eng::Ref<eng::Text> label;
    std::vector<Icon> icons;

    void Reset();
    void SetAll(bool lit);
    // Lights the icons whose index equals the value (none for an index no icon has).
    void Light(std::int32_t index);
    bool IsLit(std::int32_t index) const;

    std::string TypeName() const override { return "EquipIconRow"; }
};

// The four row lists of the parameter pane, placed in the prefab.
class EquipParameterRows : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<EquipParameterRow>> parameterRows;
    std::vector<eng::Ref<EquipFlagRow>> flagRows;
    std::vector<eng::Ref<EquipProviderRow>> providerRows;
    std::vector<eng::Ref<EquipIconRow>> iconRows;

    void HideAll();
    void ResetParameterRows();
    void ResetFlagRows();
    void ResetProviderRows();
    void ResetIconRows();
    void ResetAll();
    // The first row of the type; null when none has it.
    EquipIconRow* FindIconRow(std::int32_t type) const;
    // The first icon row the test accepts; null when none does.
    EquipIconRow* FindIconRow(const std::function<bool(const EquipIconRow&)>& accepts) const;
    EquipFlagRow* FindFlagRow(std::int32_t type) const;
    // The provider rows for a piece: hidden when `linkedRecord` is 0, else shown with the linked record's
    // name and the hub's linked value of `masterId`.
    void ShowProviderRows(std::int32_t linkedRecord, std::int32_t masterId);

    std::string TypeName() const override { return "EquipParameterRows"; }
};

// The parameter page of the equipment detail: the piece's parameter values, its element icons, the rows of
// its linked record and its three property rows. Main thread only.
class EquipParameterPane : public eng::MonoBehaviour {
public:
    // The flag rows' types: A, B and C.
    static constexpr std::int32_t kFlagRowA = 1;
    static constexpr std::int32_t kFlagRowB = 2;
    static constexpr std::int32_t kFlagRowC = 3;
    // The animation routines stop waiting for their state after this many frames.
    static constexpr int kAnimationWaitFrames = 120;
    // The five animations: the trigger fired and the state waited on.
    static constexpr const char* kTriggers[5] = {"Show", "Hide", "PageIn", "PageOut", "Refresh"};
    static constexpr const char* kStates[5] = {"Showing", "Hiding", "PagingIn", "PagingOut", "Refreshing"};

    // Prefab settings.
    eng::Ref<EquipParameterRows> rows;
    eng::Ref<eng::Animator> animator;

    void Fill(const OwnedItem& item);
    void Reset();
    // The value of a parameter kind the piece gives (the same values its description lists); 0 for a kind
    // it does not list or an item that is no equipment.
    static std::int32_t ParameterOf(const OwnedItem& item, std::int32_t type);
    // The icon row of an element set member's kind (1 to row type 2, 2 to 5, 3 to 4, 4 to 3; others none).
    static std::int32_t IconRowTypeOfKind(std::int32_t elementKind);

    // Fires animation n's trigger, then waits while its state plays (at most kAnimationWaitFrames frames,
    // then goes on with a warning naming the state).
    eng::Routine Animate(int n);

    std::string TypeName() const override { return "EquipParameterPane"; }

private:
    void FillIconRows(const OwnedItem& item);
    void FillProviderRows(const OwnedItem& item);
    EquipIconRow* FindIconRow(std::int32_t type) const;
    EquipFlagRow* FindFlagRow(std::int32_t type) const;
};

}  // namespace game::items
