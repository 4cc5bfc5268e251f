#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace eng {
class GameObject;
}

namespace game {

// A text page made of a text asset's lines, one label each.
class TextLinesView : public eng::MonoBehaviour {
public:
    static constexpr const char* kAssetGroup = "ui_text_pages";
    static constexpr const char* kSeparator = "\n";

    std::string assetGroup = kAssetGroup;
    std::vector<std::string> lines;

    // The page's asset name in the current message language: the base, "_" and the language's suffix.
    static std::string LanguagePageName(const std::string& base);
    // The text of the group's asset under the name; empty for a missing one.
    static std::string LoadText(const std::string& name);
    // Every part between separators (empty ones kept), then one more empty line.
    static std::vector<std::string> SplitLines(const std::string& text);
    // A copy of the label prefab under the parent per line, shown with the line in the normal colour; the
    // number of lines.
    static std::int32_t FillLabels(const std::vector<std::string>& lines, eng::GameObject* labelPrefab,
                                   eng::GameObject* parent);

    std::string TypeName() const override { return "TextLinesView"; }
};

}  // namespace game
