#include "game/app/BattleScene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/SampleBattleHudPrefab.h"
#include "game/app/SampleBattleMenuPrefab.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleModeAdapter.h"
#include "game/core/log/Log.h"
#include "game/menu/lists/BattleKeyGuideStrip.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/menu/lists/BattleMenuRootCopies.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/system/scenes/BackdropBattleModeController.h"
#include "game/system/scenes/BattleBackdropStage.h"
#include "game/system/scenes/BattleModeController.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/BattlePopupSpawner.h"
#include "game/ui/managers/CanvasScreenSize.h"
#include "game/ui/managers/MenuSceneRoot.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/PanelPrefabCopies.h"
#include "game/ui/managers/ResultWindowHost.h"

namespace game {

namespace {

using lists::BattleMenuLayout;

// The knock-out: a foe holding it has fallen, whatever HP it has left.
constexpr std::int32_t kKnockedOutCondition = 5;

// One log line each time the command menu opens for a member; the menu scene's root steps the host.
class BattleMenuLog final : public eng::MonoBehaviour {
public:
    eng::Ref<MenuWindowHost> host;

    void Update() override {
        if (!host || !host->IsReady())
            return;
        BattleUnit* shown = host->GetCurrentView();
        if (shown != nullptr && shown != shown_)
            Log::Instance().Write(LogLevel::General, "Battle menu: the command menu opens for " +
                                                         BattleCommandFlow::DescribeUnit(shown));
        shown_ = shown;
    }
    std::string TypeName() const override { return "BattleMenuLog"; }

private:
    BattleUnit* shown_ = nullptr;
};

}  // namespace

void BattleScene::RegisterPrefabs() {
    // The battle menu and its guide panel are copied from the loaded prefabs.
    lists::RegisterBattleMenuRootCopier();
    RegisterPanelPrefabCopiers();
    if (!eng::PrefabCatalog::Contains(kMenuPrefabAddress))
        eng::PrefabCatalog::Register(kMenuPrefabAddress, SampleBattleMenuPrefab::Build);
    if (!eng::PrefabCatalog::Contains(kHudPrefabAddress))
        eng::PrefabCatalog::Register(kHudPrefabAddress, SampleBattleHudPrefab::Build);
    if (!eng::PrefabCatalog::Contains(kGuidePanelAddress))
        eng::PrefabCatalog::Register(
            kGuidePanelAddress, [](eng::GameObject* object) { object->AddComponent<BattleGuidePanel>(); });
    lists::BattleKeyGuideStrip::RegisterCopier();
    if (!eng::PrefabCatalog::Contains(kGuideStripAddress))
        eng::PrefabCatalog::Register(
            kGuideStripAddress, [](eng::GameObject* object) { BattleMenuLayout::BuildGuideStrip(object); });
}

bool BattleScene::FoeStands(const BattleUnitStatus* status) {
    // A foe knocked out with HP left (a countdown's end) has fallen; one that escaped (condition 3, out of
    // the battle) has left it, and with HP left it would keep the battle going for good.
    return status != nullptr && status->GetCurrentHp() > 0 &&
           !BattleUtility::HasCondition(status->Conditions(), kKnockedOutCondition) &&
           !ConditionRules::HasConditionId3(*status);
}

BattleController* BattleScene::BuildBattle(eng::GameObject* root) {
    RegisterPrefabs();
    // Until the battle's script runs, its main context is the plain one: it runs while a foe stands, so a
    // battle whose foes have all fallen or left is won.
    BattleLoopSeams& loop = BattleLoopSeams::Current();
    if (!loop.mainContextRunnable)
        loop.mainContextRunnable = [] {
            const std::vector<BattleUnit*> foes = BattleManager::Instance().GetEnemyUnits();
            return std::any_of(foes.begin(), foes.end(), [](const BattleUnit* foe) {
                return FoeStands(foe == nullptr ? nullptr : foe->GetParameters());
            });
        };
    eng::GameObject* battleObject = eng::GameObject::Create("Battle");
    battleObject->transform()->SetParent(root->transform(), false);
    auto* controller = battleObject->AddComponent<BattleController>();
    // The stage the units stand on (mirrored for the back-row opening).
    eng::GameObject* stage = eng::GameObject::Create("Stage");
    stage->transform()->SetParent(battleObject->transform(), false);
    controller->stageRoot = eng::Ref<eng::Object>(stage);

    eng::GameObject* ui = BattleMenuLayout::Child(root, "BattleUi");
    ui->AddComponent<eng::Canvas>();

    // The popups over the units; the battle's start runs the spawner's ready routine.
    eng::GameObject* popups = BattleMenuLayout::Child(ui, "PopupLayer");
    popups->AddComponent<BattlePopupSpawner>()->popupParent = eng::Ref<eng::GameObject>(popups);

    eng::GameObject* results = BattleMenuLayout::Child(ui, "ResultHost");
    auto* resultHost = results->AddComponent<ResultWindowHost>();
    eng::GameObject* windowRoot = BattleMenuLayout::Child(results, "ResultWindowRoot");
    windowRoot->SetActive(false);
    resultHost->windowRoot = eng::Ref<eng::GameObject>(windowRoot);
    return controller;
}

void BattleScene::Build(eng::GameObject* root) {
    BattleController* controller = BuildBattle(root);
    auto* mode = root->AddComponent<BattleModeController>();
    mode->battle = std::make_shared<BattleModeAdapter>(eng::Ref<BattleController>(controller));
}

void BattleScene::BuildBackdropScene(eng::GameObject* root) {
    BattleController* controller = BuildBattle(root);
    auto* mode = root->AddComponent<BackdropBattleModeController>();
    mode->battle = std::make_shared<BattleModeAdapter>(eng::Ref<BattleController>(controller));
    // The stage picture behind the battle, with the anchor the live camera display is built under.
    auto stage = std::make_shared<BattleBackdropStage>();
    eng::GameObject* picture = eng::GameObject::Create("StagePicture");
    picture->transform()->SetParent(root->transform(), false);
    stage->stageActor = eng::Ref<eng::GameObject>(picture);
    stage->renderer = eng::Ref<eng::Renderer>(picture->AddComponent<eng::MeshRenderer>());
    stage->stageMaterial = eng::Ref<eng::Material>(eng::Material::Create("BattleStage", "BattleStage"));
    stage->secondMaterial = eng::Ref<eng::Material>(eng::Material::Create("BattleStage", "BattleBackdrop"));
    stage->renderer->set_sharedMaterial(stage->stageMaterial.get());
    eng::GameObject* anchor = eng::GameObject::Create("BackdropAnchor");
    anchor->transform()->SetParent(picture->transform(), false);
    stage->anchor = eng::Ref<eng::Transform>(anchor->transform());
    mode->stage = std::move(stage);
}

void BattleScene::BuildMenuScene(eng::GameObject* root) {
    RegisterPrefabs();
    root->AddComponent<MenuSceneRoot>();
    eng::GameObject* ui = BattleMenuLayout::Child(root, "BattleMenuUi");
    auto* menu = ui->AddComponent<MenuWindowHost>();
    menu->canvas = ui->AddComponent<eng::Canvas>();
    // The menu's canvas is the screen at the 1080-unit reference height: the rectangle whose shape the host
    // tracks and in which the battle windows place their buttons and markers over the units. Its group is
    // what hiding the interface fades.
    ui->AddComponent<CanvasScreenSize>();
    menu->screenRect = eng::Ref<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(ui->transform()));
    menu->canvasGroup = ui->AddComponent<eng::CanvasGroup>();
    menu->controllerRoot = BattleMenuLayout::Child(ui, "ControllerRoot");
    menu->panelsRoot = BattleMenuLayout::Child(ui, "PanelsRoot");
    menu->prefabSource = [](const std::string&, const std::string& key) {
        MenuWindowHost::PrefabLookup found;
        const bool controllerKey = key == MenuWindowHost::kControllerKey;
        const bool buttons = InterfaceFamily::IsPointerDriven();
        // The pause panel is the battle's guide strip; the hold panel is still the bare guide panel.
        const bool pauseKey = key == MenuWindowHost::kPausePanelKey;
        found.name = controllerKey ? (buttons ? "battle_hud" : "battle_menu")
                     : pauseKey    ? "battle_guide_strip"
                                   : "battle_guide_panel";
        found.prefab = eng::Engine::Current().assets().LoadPrefab(
            controllerKey ? (buttons ? kHudPrefabAddress : kMenuPrefabAddress)
            : pauseKey    ? kGuideStripAddress
                          : kGuidePanelAddress);
        return found;
    };
    ui->AddComponent<BattleMenuLog>()->host = eng::Ref<MenuWindowHost>(menu);
}

}  // namespace game
