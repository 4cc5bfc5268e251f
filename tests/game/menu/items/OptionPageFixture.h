#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionRow.h"

namespace option_page_test {

// A page of the given type on a new object with one sample row per kind and a help line in its box.
template <class Page>
Page* MakeRowsPage(const std::vector<std::int32_t>& kinds) {
    eng::GameObject* root = eng::GameObject::CreateUI("Page");
    auto* page = root->AddComponent<Page>();
    for (std::int32_t kind : kinds) {
        eng::GameObject* rowObject = eng::GameObject::CreateUI("Row");
        rowObject->transform()->SetParent(root->transform(), false);
        game::items::MenuFramePrefabs::BuildOptionRow(rowObject);
        auto* row = rowObject->GetComponent<game::items::OptionRow>();
        row->kindTag.kind = kind;
        page->rows.emplace_back(row);
    }
    eng::GameObject* box = eng::GameObject::CreateUI("HelpBox");
    page->helpText = eng::GameObject::CreateUI("Help")->AddComponent<eng::Text>();
    page->helpText->transform()->SetParent(box->transform(), false);
    return page;
}

// Set up as the options screen sets a page up (Setup, then each row's texts), its rows' callbacks wired to
// the page and each row showing its value.
inline void SetUpAndWire(game::items::OptionPage* page) {
    page->Setup(nullptr);
    for (const auto& row : page->rows) {
        page->SetupRowTexts(row.get());
        game::items::OptionPage* owner = page;
        game::items::OptionRow* target = row.get();
        row->toggleCallback = [owner, target](game::items::OptionKindTag, std::int32_t side) {
            owner->OnToggleChosen(target, side);
            owner->RefreshRowValue(target);
        };
        row->selectorCallback = [owner, target](std::int32_t index) {
            owner->OnSelectorChanged(target, index);
        };
        row->sliderCallback = [owner, target](float value) { owner->OnSliderChanged(target, value); };
        page->RefreshRowValue(row.get());
    }
}

}  // namespace option_page_test
