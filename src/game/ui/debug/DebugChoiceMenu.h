#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class CharacterParameter;
class NoticeQueue;

// The value a debug choice dialog picked (0 for none).
class DebugSelection : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "DebugSelection"; }
    std::int32_t value = 0;
};

// The three panels of a debug choice dialog and its three tab buttons (on the tab panel).
class DebugMenuPanels : public eng::MonoBehaviour {
public:
    void HideAll();
    void ShowResult();
    void ShowResultAfterList();
    void LockTabs();
    void UnlockTabs();
    void HideResult();
    void HideTabs();
    void SwapListForResult();
    void ShowResultOnly();

    std::string TypeName() const override { return "DebugMenuPanels"; }

    eng::Ref<eng::GameObject> tabPanel;
    eng::Ref<eng::GameObject> listPanel;
    eng::Ref<eng::GameObject> resultPanel;
    std::array<eng::Ref<eng::Button>, 3> tabButtons;

private:
    void SetTabsInteractable(bool interactable);
};

// One choice button of the dialog.
class DebugChoiceEntry : public eng::MonoBehaviour {
public:
    static constexpr const char* kPrefix = "> ";
    void SetLabel(const std::string& text);
    std::string TypeName() const override { return "DebugChoiceEntry"; }
    eng::Ref<eng::Text> label;
};

// A caption or data row of the dialog.
class DebugDataRow : public eng::MonoBehaviour {
public:
    void SetText(const std::string& value);
    std::string TypeName() const override { return "DebugDataRow"; }
    eng::Ref<eng::Object> item;
    eng::Ref<eng::Text> text;
};

// A unit row of the dialog: a title and the unit's two value pairs, each "current/maximum".
class DebugUnitRow : public eng::MonoBehaviour {
public:
    static constexpr char kPairSeparator = '/';
    void SetFirstPair(std::int32_t current, std::int32_t maximum);
    void SetSecondPair(std::int32_t current, std::int32_t maximum);
    void SetTitle(const std::string& value);
    void Release();
    static std::string FormatPair(std::int32_t current, std::int32_t maximum);
    std::string TypeName() const override { return "DebugUnitRow"; }
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> firstPair;
    eng::Ref<eng::Text> secondPair;
    const CharacterParameter* unit = nullptr;
};

// A developer dialog picking one value out of two fixed lists of twenty labelled choices, or none; it can
// also list units with their HP and MP and add caption and data rows. Its opener unlocks the tabs, then
// polls `chosen` and `cancelled` (never cleared by the dialog) and reads the pick from the selection holder.
// Tab 1 lists the first choices, tab 2 the second, tab 3 picks none; dismissing a posted notice cancels.
// Missing panels or buttons are programming errors. Main thread only.
class DebugChoiceMenu : public eng::MonoBehaviour {
public:
    static constexpr const char* kAssetGroup = "debug_menu";
    static constexpr const char* kCaptionTemplate = "DebugCaptionRow";
    static constexpr const char* kUnitRowTemplate = "DebugUnitRow";
    static constexpr const char* kCaption = "Choose a value";
    static constexpr const char* kUnitTitle = "Unit";
    static constexpr std::int32_t kChoiceCount = 20;

    void Setup(eng::Object* setupData);
    void FillChoices();
    void FillChoicesA();
    void FillChoicesB();
    void Wire();
    void EnableTabs();
    void LockTabs();
    void ShowChoicesA();
    void ShowChoicesB();
    void Pick(std::int32_t value);
    DebugSelection* PickNone();
    void Cancel();
    bool IsChosen() const { return chosen; }
    // Null without a selection holder.
    DebugSelection* GetSelection() const;
    // The selection without the presence test (a missing holder is a programming error).
    DebugSelection& RequireSelection() const;
    eng::Component* GetListComponent() const;
    eng::Component* GetDataRowComponent() const;
    eng::Component* GetUnitRowComponent() const;
    void ClearChoices();
    // ArgumentException for a key already listed.
    void MergeChoicesA(const std::map<std::int32_t, std::string>& entries);
    void MergeChoicesB(const std::map<std::int32_t, std::string>& entries);
    void AddCaptionRow();
    void AddDataRow(eng::Object* rowItem);
    void AddUnitRow(const CharacterParameter& listed);
    void PostNotice(const std::string& key, const std::string& text);
    // The notice queue under the scene root, looked up on first use (or once the kept one is gone).
    NoticeQueue* GetNotice();

    std::string TypeName() const override { return "DebugChoiceMenu"; }

    eng::Ref<DebugMenuPanels> panels;
    eng::Ref<NoticeQueue> notice;
    std::array<eng::Ref<eng::Button>, 3> tabButtons;
    eng::Ref<eng::GameObject> selectionHolder;
    eng::Ref<eng::GameObject> listHolder;
    eng::Ref<eng::GameObject> captionParent;
    eng::Ref<eng::GameObject> dataRowParent;
    eng::Ref<eng::GameObject> unitRowParent;
    eng::Ref<eng::GameObject> entryParent;
    eng::Ref<eng::GameObject> dataRowPrefab;
    std::map<std::int32_t, std::string> choicesA;
    std::map<std::int32_t, std::string> choicesB;
    eng::Ref<eng::Object> data;
    bool cancelled = false;
    bool chosen = false;
    std::string assetGroup = kAssetGroup;

protected:
    // A row template of the asset group (null when it is not loaded).
    virtual eng::GameObject* FindTemplate(const std::string& name) const;

private:
    void ShowChoices(const std::map<std::int32_t, std::string>& choices);
    void SetTabsInteractable(bool interactable);
    static void Merge(std::map<std::int32_t, std::string>& into,
                      const std::map<std::int32_t, std::string>& from);
};

// Keeps the debug menu panels found under the scene root.
class DebugMenuRoot : public MonoSingleton<DebugMenuRoot> {
public:
    // Looked up among the scene root's objects on first use, or once the kept one is gone.
    DebugMenuPanels* GetPanel();
    std::string TypeName() const override { return "DebugMenuRoot"; }

private:
    eng::Ref<DebugMenuPanels> panel_;
};

}  // namespace game
