#include "core/dialogs/DialogManager.h"
#include "core/dialogs/TipDialog.h"
#include "core/localization/I18N.h"
#include "core/startup/SplashPresenter.h"
#include "engine/scene/Scene.h"
#include "sdk/Settings.h"

#include "support/UiTest.h"

using Splash = UiTest;

TEST_F(Splash, AFirstStartWithoutABackendOffersOnlyToRetry)
{
    auto settings = sdk::CurrentSettings();
    settings.apiHost = "https://backend.invalid";
    sdk::Install(settings);
    engine::LoadScene(ZOKA::Game::SplashPresenter::SCENE);
    for (int attempt = 0; attempt < 2; ++attempt) {
        RunFor(0.5s);
        EXPECT_FALSE(Dialogs().TipDialogLoaded());
        RunFor(90s);
        const TipDialog& tip = Dialogs().GetTipDialog();
        ASSERT_TRUE(tip.IsShowing());
        EXPECT_EQ(tip.errorDescription->GetText(), I18N::Text("network_error_retry"));
        EXPECT_TRUE(tip.networkErrorIcon->IsActive());
        EXPECT_FALSE(tip.closeButton->Self().IsActive());
        Tap(*tip.confirmButton);
    }
    EXPECT_FALSE(engine::IsSceneLoaded("ParkScene"));
}
