#pragma once

#include <string>

#include "engine/assets/PrefabCatalog.h"

namespace eng {
class GameObject;
}

namespace game {

// The pointer family's shop prefabs, built by code and laid out for the pointer on a 1920 x 1080 screen: the
// screen (`ui_popup_panels` / `pointer_shop`: its panel and header areas), and in the menu window group each
// shop type's goods panel (the command bar of Buy, Sell, Equipment and Leave along the top from (300, 950),
// 300 apart, its three guide panels, the list (its rows from (330, 800) down, 80 apart), the description with
// its toggle at (1500, 350) and decide at (1500, 200)) and goods row, the header (title, money, and the back
// button at (1700, 1030) with its help label), the count and purchase popups (up at (960, 640), down at (960,
// 440), cancel at (800, 300), decide at (1120, 300)), the yes/no popup (cancel and confirm in the same
// places), the member panels with their row list and member rows, and the equip target list (a row of three
// slots per party place from (700, 800) down, its decide at (1500, 200)).
class SamplePointerShopPrefabs {
public:
    SamplePointerShopPrefabs() = delete;

    // Coordinates the play scripts click.
    static constexpr float kCommandX = 300.0f;
    static constexpr float kCommandPitch = 300.0f;
    static constexpr float kCommandY = 950.0f;
    static constexpr float kDecideX = 1500.0f;
    static constexpr float kDecideY = 200.0f;
    static constexpr float kPopupUpY = 640.0f;
    static constexpr float kPopupDownY = 440.0f;
    static constexpr float kPopupArrowX = 960.0f;
    static constexpr float kPopupCancelX = 800.0f;
    static constexpr float kPopupDecideX = 1120.0f;
    static constexpr float kPopupAnswerY = 300.0f;
    // The goods list: the first row's centre, each next row a pitch below it.
    static constexpr float kGoodsRowX = 330.0f;
    static constexpr float kGoodsRowY = 800.0f;
    static constexpr float kGoodsRowPitch = 80.0f;

    static void BuildScreen(eng::GameObject* root);
    // The builder of one of the shop's menu window prefabs by its name-table key; null for any other key.
    static eng::PrefabCatalog::Builder PartBuilderOf(const std::string& group, const std::string& key);
};

}  // namespace game
