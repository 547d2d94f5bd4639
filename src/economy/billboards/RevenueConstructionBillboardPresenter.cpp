/*
 * Assembles the billboard of an earning place as a template: the revenue board, a fare pill on its
 * panel and a money particle under the collection animation.
 */
#include "economy/billboards/RevenueConstructionBillboardPresenter.h"

#include "core/kit/Kit.h"
#include "economy/effects/MoneyParticlePresenter.h"

namespace {

void BuildRevenueBillboard(engine::Object& root)
{
    using namespace kit;
    auto& presenter = root.Add<RevenueConstructionBillboardPresenter>();
    // Comes first, since the fare and the bubbles attach to parts that only a board with rows has.
    auto& board = RevenueBillBord::Build(root);
    presenter.billBord = board;
    presenter.revenueGroup = board.layoutGroup->Self();

    const IconText fare = Pill(board.bgImage, "Fare", Top(0, -50, 170, 44), "Ticket");
    presenter.fare = fare.rect.Self();
    presenter.fareText = fare.label;

    // Placed under the animation's object, outside the board, so the sign does not vanish when a
    // drained board hides itself.
    presenter.bubbles = board.collectionAnimationPresenter->Self().AddChild("Bubbles");
    presenter.coinParticle = MoneyParticlePresenter::Build(*presenter.bubbles, {0, 2, 0});
}

const engine::Template REVENUE_BILLBOARD(RevenueConstructionBillboardPresenter::ADDRESS, BuildRevenueBillboard);

} // namespace

void RevenueConstructionBillboardPresenter::OnStart()
{
    ConstructionBillboardPresenter::OnStart();
    // The sign stays off until other code finds money waiting and switches it on.
    coinParticle->SetActive(false);
    revenueGroup->SetActive(true);
}
