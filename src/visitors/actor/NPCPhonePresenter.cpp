/*
 * Gives a visitor's phone its model and a random colour at start, then shows, hides and flashes
 * it. Showing and hiding scale the whole object over 0.1 seconds.
 */
#include "visitors/actor/NPCPhonePresenter.h"

#include "core/helpers/GameHelper.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"

using namespace engine;

void NPCPhonePresenter::OnStart()
{
    constexpr int COLOR_COUNT = 4;
    AddModel(Self(), "Models/Things/Phone");
    // The last colours are the rarer ones.
    int color = KRGame::GameHelper::random().Next(COLOR_COUNT);
    // A first roll of 2 or 3 is thrown again, so 0 and 1 each come up 3 times in 8, and 2 and 3
    // once in 8 each.
    if (color > 1)
        color = KRGame::GameHelper::random().Next(COLOR_COUNT);
    Self().At("Body").Require<MeshRenderer>().SetMaterial(LoadMaterial("Materials/Phone" + std::to_string(color + 1)));
    light = Self().FindDescendant("Flash");
    SetFlash(false);
}

void NPCPhonePresenter::ShowPhone()
{
    ScaleTo(Self().SetActive(true).SetLocalScale(0), 1, 0.1s);
}

void NPCPhonePresenter::HidePhone()
{
    // It is switched off after the shrinking, which would otherwise not be seen.
    ScaleTo(Self().SetLocalScale(1), 0, 0.1s).OnComplete([this] { Self().SetActive(false); });
}

void NPCPhonePresenter::TakePicture(Seconds delay, Action call)
{
    After(*this, delay, [this, call] {
        SetFlash(true);
        if (call)
            call();
    });
    After(*this, delay + 0.1s, [this] { SetFlash(false); });
}

void NPCPhonePresenter::SetFlash(bool on)
{
    if (light)
        light->SetActive(on);
}
