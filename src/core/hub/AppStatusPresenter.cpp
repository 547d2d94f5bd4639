#include "core/hub/AppStatusPresenter.h"

#include "services/analytics/LogManager.h"

void AppStatusPresenter::OnCreate()
{
    engine::KeepAcrossScenes(Self());
}

void AppStatusPresenter::OnApplicationPause(bool paused)
{
    if (paused)
        LogManager::OnAppPause();
}
