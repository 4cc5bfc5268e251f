#include "game/menu/items/ItemCommandBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/ui/widgets/LabeledButton.h"

namespace {

using game::items::ItemCommandBar;
using game::items::ItemTabData;

class RecordingBar : public ItemCommandBar {
public:
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

class ItemCommandBarTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        bar = eng::GameObject::CreateUI("Bar")->AddComponent<RecordingBar>();
        bar->commandChosen = [this](const ItemTabData& tab) { commands.push_back(tab.commandId); };
        bar->optionConfirmed = [this](std::int32_t kind) { confirmed.push_back(kind); };
        bar->Init();
    }
    static void Click(game::LabeledButton* button) { button->button->Click(); }

    RecordingBar* bar = nullptr;
    std::vector<std::int32_t> commands;
    std::vector<std::int32_t> confirmed;
};

TEST_F(ItemCommandBarTest, TheOptionsOfferTheReadingOrderOnlyForLanguageOne) {
    EXPECT_EQ(bar->options(), (std::vector<std::int32_t>{1, 3, 4, 5}));
    game::ConfigManager::Instance().SetLanguageId(1);
    bar->Init();
    EXPECT_EQ(bar->options(), (std::vector<std::int32_t>{1, 3, 4, 5, 6}));
}

TEST_F(ItemCommandBarTest, ArrangeNeverAsksAndASortIsAskedOnceAtATime) {
    bar->SetOptionListOpen(true);
    bar->OnOptionChosen(1);
    EXPECT_EQ(commands, std::vector<std::int32_t>{2});
    EXPECT_FALSE(bar->IsBusy());
    EXPECT_FALSE(bar->optionListOpen());

    bar->SetOptionListOpen(true);
    bar->OnOptionChosen(4);
    ASSERT_TRUE(bar->IsBusy());
    game::ButtonPopup* first = bar->confirmPopup();
    bar->OnOptionChosen(5);
    EXPECT_EQ(bar->confirmPopup(), first);

    // Declining keeps the list open and raises nothing; accepting closes it and raises the kind once.
    Click(first->secondButton.get());
    EXPECT_FALSE(bar->IsBusy());
    EXPECT_TRUE(bar->optionListOpen());
    EXPECT_TRUE(confirmed.empty());
    bar->OnOptionChosen(3);
    Click(bar->confirmPopup()->firstButton.get());
    EXPECT_EQ(confirmed, std::vector<std::int32_t>{3});
    EXPECT_FALSE(bar->optionListOpen());
    EXPECT_EQ(bar->sounds, (std::vector<std::int32_t>{2, 2, 2, 902, 2, 2}));
}

TEST_F(ItemCommandBarTest, ATabChosenAgainRaisesItsCommandAgain) {
    bar->SelectTab({3, "Key items"});
    bar->SelectTab({3, "Key items"});
    EXPECT_EQ(commands, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(bar->currentCommand(), 3);
    EXPECT_EQ(bar->sounds, (std::vector<std::int32_t>{2, 2}));
}

}  // namespace
