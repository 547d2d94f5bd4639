/*
 * Averages the frame rate over windows a little longer than the set length: 121 frames in 2.01
 * seconds give about 60.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

/// Measures the frame rate.
class ShowFPS_OnGUI : public engine::Component {
public:
    /// Seconds.
    float fpsMeasuringDelta = 2;

    // Zero until the first window is over.
    float FPS() const { return fps; }

private:
    void OnUpdate() override
    {
        ++m_FrameCount;
        timePassed += engine::DeltaTime();
        if (timePassed > fpsMeasuringDelta)
            fps = static_cast<float>(std::exchange(m_FrameCount, 0)) / std::exchange(timePassed, 0.0f);
    }

    float timePassed = 0;
    int m_FrameCount = 0;
    float fps = 0;
};
