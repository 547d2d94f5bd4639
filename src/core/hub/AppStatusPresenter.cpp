#include "core/hub/AppStatusPresenter.h"

#include "engine/Engine.h"
#include "services/analytics/LogManager.h"

void AppStatusPresenter::OnCreate()
{
    engine::KeepAcrossScenes(Self());
    // After every component has heard of it, so that the one upload carries what they sent on the way out.
    engine::App().onBackgroundChanged.Add(*this, [](bool inBackground) {
        if (inBackground)
            LogManager::OnAppPause();
    });
}
