/*
 * Builds an endless linear turn on creation and, if autoPlay is set, plays it at the start.
 */
#include "core/widgets/ProgressIndicator.h"

void ProgressIndicator::OnCreate()
{
    rotateTween = engine::LocalRotateTo(Self(), rotateVector3, duration, engine::Turn::Whole)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(engine::ENDLESS);
}

void ProgressIndicator::OnStart()
{
    if (autoPlay)
        Play();
}
