#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One entry of an information page, read from a text: a first line "# ..." is a heading (kind 0), "- ..."
// an item (kind 1), anything else a paragraph (kind 2); the marker and one space are not shown, nor the
// line breaks at its end.
class InfoPageRecord {
public:
    static InfoPageRecord FromText(const std::string& text);
    virtual ~InfoPageRecord() = default;
    virtual std::int32_t Kind() const { return kind_; }
    const std::string& body() const { return text_; }

protected:
    std::int32_t kind_ = 2;
    std::string text_;
};

// The information panel: pages of entries made from the templates of their kinds under the content object,
// at most kEntriesPerFrame a frame. Its state (0 idle; 1 to 3 showing) and mode value tell its host whether
// it is busy.
class InfoPanel : public eng::MonoBehaviour {
public:
    static constexpr int kEntriesPerFrame = 5;

    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::GameObject> content;
    // The entry templates of kinds 0, 1 and 2; each carries a label (a Text on the template itself).
    eng::Ref<eng::GameObject> headingTemplate;
    eng::Ref<eng::GameObject> itemTemplate;
    eng::Ref<eng::GameObject> paragraphTemplate;
    std::int32_t state = 0;
    std::int32_t mode = 0;

    void Reset();
    // The canvas group's alpha 1 or 0, when there is one.
    void SetVisible(bool visible);
    void ClearEntries();
    eng::GameObject* CreateEntryKind0(const InfoPageRecord& record) { return CreateEntry(0, record); }
    eng::GameObject* CreateEntryKind1(const InfoPageRecord& record) { return CreateEntry(1, record); }
    eng::GameObject* CreateEntryKind2(const InfoPageRecord& record) { return CreateEntry(2, record); }
    eng::Routine BuildEntriesRoutine(std::vector<InfoPageRecord> records);

    const std::vector<eng::Ref<eng::GameObject>>& entries() const { return entries_; }

    std::string TypeName() const override { return "InfoPanel"; }

private:
    eng::GameObject* CreateEntry(std::size_t kind, const InfoPageRecord& record);

    std::vector<eng::Ref<eng::GameObject>> entries_;
};

// The information panel's host: loads the text group and its own group, makes the panel from the group's
// prefab under `parent`, registers the texts' message variables and shows pages of text keys. A text key
// the text group lacks reads as the empty text. Main thread only.
class InfoPanelHost : public MonoSingleton<InfoPanelHost> {
public:
    // The panel's texts, and the key of the key=value text of message variables in it ("\n" in a value
    // is the line break).
    static constexpr const char* kTextGroup = "ui_info_texts";
    static constexpr const char* kVariablesKey = "info_variables";
    static constexpr const char* kLineBreakEscape = "\\n";
    static constexpr const char* kPanelName = "info_panel";
    static constexpr const char* kDefaultGroup = "ui_info_panel";

    std::string group = kDefaultGroup;
    eng::Ref<eng::GameObject> parent;

    eng::Routine LoadRoutine(std::function<void()> onLoaded);
    eng::Routine ShowPagesRoutine(std::vector<std::string> keys);
    void CreatePanel();
    void RegisterTextVariables();
    std::string ReadText(const std::string& key) const;
    bool IsBusy() const;

    InfoPanel* panel() const { return panel_.get(); }

    std::string TypeName() const override { return "InfoPanelHost"; }

private:
    eng::Ref<InfoPanel> panel_;
};

// The door the scripts use to the information panel. `armed` is cleared when a load starts and set when it
// finished; pages show only while it is set and the panel is not busy.
class InfoPanelFacade {
public:
    static InfoPanelFacade& Instance();

    // The host's load; its end arms the facade, then runs onLoaded.
    eng::Routine Load(std::function<void()> onLoaded);
    eng::Routine ShowPages(std::vector<std::string> keys, std::function<void()> onDone) {
        return ShowPagesRoutine(std::move(keys), std::move(onDone));
    }
    eng::Routine ShowPagesRoutine(std::vector<std::string> keys, std::function<void()> onDone);
    void ArmAndContinue(const std::function<void()>& onLoaded);

    bool armed = false;
};

}  // namespace game
