/*
 * Adds up unscaled frame time until `LENGTH` is reached, then closes once and reports whether the
 * video was watched through.
 */
#include "sdk/local/VideoScreen.h"

#include "engine/scene/Object.h"

namespace sdk {

void VideoScreen::Close()
{
    if (std::exchange(closed, true))
        return;
    Self().SetActive(false);
    engine::Destroy(&Self());
    onClosed(watched >= LENGTH);
}

void VideoScreen::OnUpdate()
{
    watched += engine::Seconds(engine::UnscaledDeltaTime());
    if (watched >= LENGTH)
        Close();
}

} // namespace sdk
