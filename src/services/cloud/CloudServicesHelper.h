#pragma once

#include "engine/time/Task.h"

/// Starts the cloud platform, which event analytics, crash reports, remote flags and push messaging wait for.
class CloudServicesHelper {
public:
    /// Later calls do nothing.
    static void Init();
    static engine::WaitUntil WaitInitFinish();
    static bool IsInitFinish();
    static bool IsAvailable();
};
