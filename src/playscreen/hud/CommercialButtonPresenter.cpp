/*
 * Switches a side button between plain, shaking, active and hidden by driving its presenter and
 * the two optional markers together.
 */
#include "playscreen/hud/CommercialButtonPresenter.h"

void CommercialButtonPresenter::SetState(State state)
{
    if ((state == State::shake && !shake) || (state == State::active && !active))
        return;
    if (state == State::shake) {
        hidableButtonPresenter->StartShake();
    } else {
        state == State::hide ? hidableButtonPresenter->Hide() : hidableButtonPresenter->Show();
        hidableButtonPresenter->StopShake();
    }
    // Normal and hide match neither test, so both markers go out.
    if (shake)
        shake->SetActive(state == State::shake);
    if (active)
        active->SetActive(state == State::active);
}

void CommercialButtonPresenter::SetText(std::string_view caption)
{
    if (text)
        text->SetText(caption);
}
