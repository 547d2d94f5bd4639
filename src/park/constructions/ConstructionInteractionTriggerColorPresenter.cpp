/*
 * Gives the mark of a money zone its wide size and gold tint on start, after searching the zone's
 * ancestors for the presenter that owns it.
 */
#include "park/constructions/ConstructionInteractionTriggerColorPresenter.h"

#include "core/MarkSizes.h"
#include "park/ground/ZoneMark.h"
#include "park/revenue/BaseConsFunctionPresenter.h"

using ZOKA::Game::PlayRoom::BaseConsFunctionPresenter;

namespace {

constexpr auto GOLD = engine::Color::Hex(0xFFE600);

const BaseConsFunctionPresenter* OwnerOf(const engine::Object& zone)
{
    // The presenter may sit two or three levels above the zone; the nearer one wins.
    for (const int levels : {2, 3}) {
        const engine::Object* ancestor = zone.Ancestor(levels);
        if (const auto* presenter = ancestor ? ancestor->Get<BaseConsFunctionPresenter>() : nullptr)
            return presenter;
    }
    return nullptr;
}

bool IsIncomeBuilding(const ConstructionItemModel* model)
{
    return model && std::ranges::count(MarkSizes::GILDED_FUNCTION_TYPES, static_cast<int>(model->Function())) > 0;
}

} // namespace

void ConstructionInteractionTriggerColorPresenter::OnStart()
{
    const BaseConsFunctionPresenter* owner = OwnerOf(Self());
    // A nest needs an owner too, but its model is not looked at.
    if (!owner || !(isNest || IsIncomeBuilding(owner->CurrentItemModel())))
        return;
    WidenMarkedZone(Self(), *spriteRenderer, MarkSizes::GILDED);
    spriteRenderer->SetTint(GOLD);
}
