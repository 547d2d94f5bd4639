/*
 * Gives a built construction the presenter of its function and, where the layout has poses for
 * one, a billboard. AddFunction chooses by function type and hands a Site, which holds the root
 * and the poses for the length of the call, to the helpers. Billboards go under the zones'
 * container and presenters on the root, so the zones have to be there first. Rides and helipads
 * also search the placed models, so these have to be there as well.
 */
#include "playscreen/scene/ConstructionFunctions.h"

#include "core/helpers/GameHelper.h"
#include "dinos/research/ResearchCenterPresenter.h"
#include "economy/billboards/BankPresenter.h"
#include "economy/billboards/RevenueConstructionBillboardPresenter.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/management/ManagementBillboardPresenter.h"
#include "park/management/ManagementCenterPresenter.h"
#include "park/revenue/BusinessConsPresenter.h"
#include "park/revenue/MailInteractionTriggerPresenter.h"
#include "park/revenue/ResearchCenterBillboardPresenter.h"
#include "park/rides/EntertainmentObjPresenter.h"
#include "park/rides/RidePresenters.h"
#include "playscreen/costume/CosplayBuildingPresenter.h"
#include "visitors/places/ApronBillboardPresenter.h"
#include "visitors/places/GatePresenter.h"
#include "visitors/places/LandingFieldObjPresenter.h"
#include "visitors/places/LandingFieldPresenter.h"
#include "visitors/places/WharfPresenter.h"

namespace ConstructionAssembly {
namespace {

using namespace ZOKA::Game::PlayRoom;
using engine::Object;
using Names = ZOKA::KRGame::PlayRoom::ConstructionItemPresenter::Keys;

constexpr std::string_view REVENUE_BILLBOARD = "RevenueConstructionBillboard";

/// One construction that is being given its function.
struct Site {
    Object& root;
    const BillboardPoses& poses;

    // The object is named after its template unless another name is given, which lets several
    // functions share one template.
    template <class Billboard>
    Billboard& AddBillboard(std::string_view kind, std::string_view name = {}) const
    {
        Object& zones = root.At(Names::CONS_FUNC_TRIGGER_CONTAINER);
        Object& board = engine::Instantiate(fmt::format("Prefabs/BillBoard/{}", kind), &zones);
        ApplyPose(&board.SetName(name.empty() ? kind : name), poses.consBillboardObjModel);
        // A template may lack some of these parts: a null from the search goes straight to
        // ApplyPose, which ignores it.
        ApplyPose(board.Find("CollectionAnimation"), poses.consBillboardAnimationObjModel);
        ApplyPose(board.Find("Canvas"), poses.consBillboardCanvasObjModel);
        ApplyPose(board.FindDescendant("money"), poses.consBillboardMoneyObjModel);
        return board.Require<Billboard>();
    }

    // Joins the two through the presenter's billboardPresenter field, so a Presenter used here
    // must have a field of that name.
    template <class Presenter, class Billboard = RevenueConstructionBillboardPresenter>
    Presenter& Add(std::string_view kind, std::string_view name = {}) const
    {
        auto& billboard = AddBillboard<Billboard>(kind, name);
        auto& presenter = root.Add<Presenter>();
        presenter.billboardPresenter = billboard;
        return presenter;
    }

    // Searches only what stands in the model container, and gives null when no model there has a
    // T.
    template <class T>
    T* FindInModels() const
    {
        return root.At(Names::CONSTRUCTION_CONTAINER).GetInChildren<T>();
    }
};

// The billboard and the business presenter are added even when no model holds a ride; only the
// link is left out then.
void AddRide(const Site& site)
{
    site.Add<BusinessConsPresenter>(REVENUE_BILLBOARD);
    if (const auto* ride = site.FindInModels<PlayRoom::Constructions::EntertainmentObjPresenter>())
        PlayRoom::Constructions::LinkRidePresenter(site.root, *ride);
}

// The helicopter's parts belong to the landing field's model and are handed on from there. Without
// such a model nothing is added, not even the billboard, since the presenter would have no
// helicopter to work with.
void AddHelipad(const Site& site)
{
    const auto* field = site.FindInModels<LandingFieldObjPresenter>();
    if (!field)
        return;
    auto& presenter = site.Add<LandingFieldPresenter, ApronBillboardPresenter>("ApronBillboard");
    presenter.helicopter = field->helicopter;
    presenter.helicopterAnimator = field->helicopterAnimator;
    presenter.helicopterAudioSource = field->helicopterAudioSource;
}

// Does by hand what Site::Add does elsewhere, because BankPresenter spells its field
// billBoardPresenter. The walk-in trigger is optional, as a layout may have other zones but no
// InteractionTrigger.
void AddBank(const Site& site, KRGame::GroundPartType part)
{
    auto& billboard = site.AddBillboard<BankBillboardPresenter>("BankBillboard");
    auto& presenter = site.root.Add<BankPresenter>();
    presenter.billBoardPresenter = billboard;
    presenter.groundPartType = part;
    if (Object* walkIn = site.root.At(Names::CONS_FUNC_TRIGGER_CONTAINER).Find("InteractionTrigger"))
        walkIn->Add<BankTriggerPresenter>();
}

} // namespace

void ApplyPose(Object* object, const OptionalPose& pose)
{
    if (object && pose)
        KRGame::GameHelper::SetLocalTransform(*object, *pose);
}

void AddFunction(Object& root, const ConstructionItemModel& model, const std::optional<BillboardPoses>& poses)
{
    using Type = ConstructionItemModel::FunctionType;
    // Mail works without a billboard, so it is dealt with before the poses are asked for. If there
    // are poses too, it falls to the default case below and gets nothing more.
    if (model.Function() == Type::Mail)
        root.At(Names::CONS_FUNC_TRIGGER_CONTAINER).Add<MailInteractionTriggerPresenter>();
    if (!poses)
        return;

    const Site site{root, *poses};
    const KRGame::GroundPartType part = model.Catalogue().Part;
    switch (model.Function()) {
    // Wharf and gate use the revenue template under names of their own, while GoldEarning keeps
    // the template's name.
    case Type::Wharf: site.Add<WharfPresenter>(REVENUE_BILLBOARD, "WharfBillboard"); break;
    case Type::TicketGate: site.Add<GatePresenter>(REVENUE_BILLBOARD, "GateBillboard"); break;
    case Type::GoldEarning: site.Add<BusinessConsPresenter>(REVENUE_BILLBOARD); break;
    case Type::Working:
        site.Add<CosplayBuildingPresenter, CosplayBillboardPresenter>("CosplayBillboard").currentGroundPartType = part;
        break;
    case Type::ResearchCenter:
        site.Add<ResearchCenterPresenter, ResearchCenterBillboardPresenter>("ResearchCenterBillboard");
        break;
    case Type::LandingField: AddHelipad(site); break;
    case Type::ManagementCenter:
        site.Add<ManagementCenterPresenter, ManagementBillboardPresenter>("ManagementBillboard");
        break;
    case Type::EntertainmentFacilities: AddRide(site); break;
    case Type::Bank: AddBank(site, part); break;
    default: break;
    }
}

} // namespace ConstructionAssembly
