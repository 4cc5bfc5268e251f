#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace game {

class DebugDirectionalList;
class DebugMenuEntry;

// The panel a debug list shows in: its entries with their labels (both lists empty until entries are
// added), and four parts read through accessors: the title, the result line, the list that steps over the
// entries and the content the entries sit under. It has no logic of its own. Main thread only.
class DebugListPanel : public eng::MonoBehaviour {
public:
    // The four parts, set once by whoever puts the panel together.
    void Bind(eng::Text* title, eng::Text* result, DebugDirectionalList* list, eng::Transform* content);
    // An entry and its label, in list order (either may be null).
    void Add(DebugMenuEntry* entry, eng::Text* label);

    eng::Text* GetTitle() const { return title_.get(); }
    eng::Text* GetResult() const { return result_.get(); }
    DebugDirectionalList* GetList() const { return list_.get(); }
    eng::Transform* GetContent() const { return content_.get(); }
    const std::vector<eng::Ref<DebugMenuEntry>>& GetEntries() const { return entries_; }
    const std::vector<eng::Ref<eng::Text>>& GetLabels() const { return labels_; }

    std::string TypeName() const override { return "DebugListPanel"; }

private:
    std::vector<eng::Ref<DebugMenuEntry>> entries_;
    std::vector<eng::Ref<eng::Text>> labels_;
    eng::Ref<eng::Text> title_;
    eng::Ref<eng::Text> result_;
    eng::Ref<DebugDirectionalList> list_;
    eng::Ref<eng::Transform> content_;
};

// Marks the root of a debug menu page's objects, so that tools (and the host's report) find the debug
// pages among the overlay's parts. No members of its own.
class DebugMenuMarker : public eng::MonoBehaviour {
public:
    std::string TypeName() const override { return "DebugMenuMarker"; }
};

}  // namespace game
