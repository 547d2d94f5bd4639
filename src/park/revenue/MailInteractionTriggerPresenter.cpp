/*
 * Clears the sprite on the mail building's interaction zone once, at start, and does nothing if
 * there is no such zone or it carries no mark.
 */
#include "park/revenue/MailInteractionTriggerPresenter.h"

#include "park/constructions/ConstructionInteractionTriggerColorPresenter.h"
#include "park/constructions/ConstructionManager.h"

void ZOKA::Game::PlayRoom::MailInteractionTriggerPresenter::OnStart()
{
    const engine::Object* zone = Constructions().InteractionTriggerForType(ConstructionItemModel::FunctionType::Mail);
    if (const auto* mark = zone ? zone->Get<ConstructionInteractionTriggerColorPresenter>() : nullptr)
        mark->spriteRenderer->SetSprite(nullptr);
}
