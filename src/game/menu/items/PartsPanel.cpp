#include "game/menu/items/PartsPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game::items {

void PartsPanel::HideAll() {
    for (eng::GameObject* part : {partA.get(), partB.get(), partC.get(), partD.get()})
        UiExtensions::SetObjectActive(part, false);
    for (const auto* group : {&groupE, &groupF})
        for (const eng::Ref<eng::GameObject>& part : *group)
            UiExtensions::SetObjectActive(part.get(), false);
    for (const eng::Ref<eng::GameObject>& part : otherParts)
        UiExtensions::SetObjectActive(part.get(), false);
}

void PartsPanel::ShowPartA() {
    UiExtensions::SetObjectActive(partA.get(), true);
}

void PartsPanel::ShowPartB() {
    UiExtensions::SetObjectActive(partB.get(), true);
}

void PartsPanel::ShowPartC() {
    UiExtensions::SetObjectActive(partC.get(), true);
}

void PartsPanel::ShowPartD() {
    UiExtensions::SetObjectActive(partD.get(), true);
}

void PartsPanel::ShowGroupE() {
    for (const eng::Ref<eng::GameObject>& part : groupE)
        UiExtensions::SetObjectActive(part.get(), true);
}

void PartsPanel::ShowGroupF() {
    for (const eng::Ref<eng::GameObject>& part : groupF)
        UiExtensions::SetObjectActive(part.get(), true);
}

}  // namespace game::items
