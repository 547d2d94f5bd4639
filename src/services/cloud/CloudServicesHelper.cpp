/*
 * Checks the cloud platform's dependencies once per run and keeps the outcome in a shared state.
 * Callers start it with Init, wait for the finish, then ask IsAvailable.
 */
#include "services/cloud/CloudServicesHelper.h"

#include "sdk/Phone.h"
#include "services/cloud/ExceptionHelper.h"

namespace {

struct CloudState : engine::Owner {
    bool initing = false;
    bool initFinish = false;
    bool isAvailable = false;
};

engine::Task<> Start(CloudState& state)
{
    state.initing = true;
    try {
        state.isAvailable = co_await sdk::Phone().cloud->CheckDependencies();
    } catch (...) {
        ZOKA::Global::ExceptionHelper::Handle(std::current_exception());
    }
    // Set after a failure too, or those waiting would never wake. Finished therefore does not mean
    // available.
    state.initFinish = true;
    state.initing = false;
}

} // namespace

void CloudServicesHelper::Init()
{
    if (auto& state = engine::Single<CloudState>(); !state.initing && !state.initFinish)
        Start(state);
}

engine::WaitUntil CloudServicesHelper::WaitInitFinish()
{
    return engine::WaitUntil(IsInitFinish);
}

bool CloudServicesHelper::IsInitFinish()
{
    return engine::Single<CloudState>().initFinish;
}

bool CloudServicesHelper::IsAvailable()
{
    return engine::Single<CloudState>().isAvailable;
}
