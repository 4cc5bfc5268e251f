#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::items {

class MenuFrame;
class OptionPage;
class OptionPageDecor;
class OptionRow;

// The options screen's pages: sets them up, shows the one of a page kind (hiding the others) and wires every
// row's callbacks to the page that holds it. Main thread only.
class OptionPageSet : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<OptionPageDecor> decor;
    std::vector<eng::Ref<OptionPage>> pages;

    void Setup(MenuFrame* frame);
    // Every page set up with the frame, then each of its rows given its texts.
    void SetupPages(MenuFrame* frame);
    // The page of the kind shown with its rows' values (its first row selected); every other page hidden.
    void ShowPage(std::int32_t kind);
    void HideAllCursors();
    // Two-way, selector and slider callbacks to the row's page; a row's begin and end of interaction switch
    // the frame's input off and on.
    void WireRows();

    OptionPage* currentPage() const;
    const std::vector<eng::Ref<OptionRow>>& currentRows() const { return currentRows_; }
    MenuFrame* frame() const { return frame_; }

    std::string TypeName() const override { return "OptionPageSet"; }

private:
    std::vector<eng::Ref<OptionRow>> currentRows_;
    eng::Ref<OptionPage> currentPage_;
    MenuFrame* frame_ = nullptr;
};

}  // namespace game::items
