/*
 * Shows a nest's figures above its list of dinosaurs and leads on to the merge game. Initialize
 * binds the nest and fills in the head, and has to come before Show, which has the list load its
 * rows for that nest. The list calls back into UpdateHeight whenever its rows change, so that the
 * card fits them. Refresh repeats both steps while the dialog is up.
 */
#include "dinos/nests/DinoNestedDialog.h"

#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/widgets/Pulse.h"
#include "core/widgets/RatingBarPresenter.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/nests/DinoNestedCellViewPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "economy/overview/BusinessOverviewManager.h"
#include "economy/overview/ConstructionTagPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"

using KRGame::BusinessOverviewManager;
using KRGame::Nests;

void DinoNestedDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Drops the listeners attached so far, so that a tap closes at once without the lingering of
    // Dismiss.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithDestroy(); });
    OnTap(*dinoMergeButton, [this] { StartMerging("click_merge_entrance1", nullptr); });
    ShowHands(false, false);
    // Measured before ShowPlace changes it. Reading the current height there would make the head
    // grow with each call.
    headHeight = head->Height();
}

DinoNestedDialog& DinoNestedDialog::Initialize(NestPresenter& nest)
{
    nestPresenter = nest;
    ratingBar->SetRating(nest.StarValue());
    constructAdditionPriceLabel->SetText(fmt::format("{}%", Nests().DecorateValueForNestID(nest.nestID)));
    ShowTags();
    dinoVisitPriceLabel->SetText(KRGame::KrHelper::DisplayCoin(Nests().NestVisitPrice(nest.nestID)));
    dinoSpaceText->SetText(std::to_string(nest.NestedDinoModelsWithNestID().size()));
    const auto watchers = BusinessOverviewManager::OccupancyOf(nest.NestModel());
    npcQueueText->SetText(fmt::format("{}/{}", watchers.current, watchers.max));
    passengerFlowText->SetText(fmt::format("{:.1f}/Min", KRGame::NestManager::MAX_FLOW));
    // The list reads its nest from here, so this must be set before UpdateScroller runs.
    dinoNestedCellViewPresenter->nestPresenter = nest;
    SetTitle(Nests().TitleOf(nest.NestModel()));
    ShowPlace(Nests().PlaceOf(nest.NestModel()));
    return *this;
}

void DinoNestedDialog::ShowPlace(const std::string& place)
{
    placeText->SetText(place);
    placeText->Self().Parent()->SetActive(!place.empty());
    // A head of 180 becomes 228 with a place name, and returns to 180 without one.
    kit::Put(head, kit::TopBand(0, headHeight + (place.empty() ? 0 : PLACE_HEIGHT)));
}

void DinoNestedDialog::ShowTags()
{
    constexpr float TAG_SIZE = 52;
    // Initialize runs again on each refresh, and the tags would pile up if the old ones stayed.
    engine::DestroyChildren(*tags);
    for (const auto type : BusinessOverviewManager::TagsFor(nestPresenter->NestModel())) {
        auto& image = kit::Icon(tags, "Tag", kit::Sized(TAG_SIZE, TAG_SIZE));
        auto& tag = image.Self().Add<ConstructionTagPresenter>();
        tag.image = image;
        tag.SetTag(type);
    }
}

void DinoNestedDialog::Show()
{
    using enum KRGame::GuideManager::Guide;
    if (isShowing)
        return;
    // Loads the rows and sets the height before the dialog appears.
    dinoNestedCellViewPresenter->UpdateScroller();
    BaseDialog::Show();
    const auto step = KRGame::Hub().GuideManager().CurrentGuideID();
    // The settling hand points at the first row's button, so it needs at least one homeless
    // dinosaur.
    ShowHands(step == Beginner_Guide_Settle_Dino && !nestPresenter->UnNestedDinoModelsWithNestID().empty(),
              step == Tutorial_Guide_Dino_Merge);
}

void DinoNestedDialog::ShowHands(bool atSettle, bool atMerge)
{
    SetHandPulsing(*guiderHand, guiderHandAnim, atSettle);
    SetHandPulsing(*mergeGuiderHand, mergeGuiderHandAnim, atMerge);
}

void DinoNestedDialog::Refresh()
{
    // A dialog that is not up may have no nest yet, and Show loads the rows anyway.
    if (isShowing)
        Initialize(*nestPresenter).dinoNestedCellViewPresenter->UpdateScroller();
}

void DinoNestedDialog::Dismiss()
{
    DismissAfterLingering([this] { Release(); });
}

void DinoNestedDialog::DismissImmediately()
{
    ShowHands(false, false);
    DismissWithDestroy();
}

void DinoNestedDialog::StartMerging(std::string_view entrance, const KRGame::DinoPtr& chosen)
{
    Tracker::Send(Tracker::Category::NEST, "dialog", entrance);
    // Closes without lingering, so that the dialog is on its way out before the merge game opens.
    DismissImmediately();
    DinoMergeManager::ShowMergeGame(nestPresenter->NestModel(), chosen);
}

void DinoNestedDialog::UpdateHeight()
{
    constexpr float ABOVE_BUTTON = 12;
    auto& button = dinoMergeButton->Self();
    // A shown button of height 92 takes 104 with its gap, and a hidden one takes nothing.
    const float foot = button.IsActiveSelf() ? ABOVE_BUTTON + engine::ui::RectOf(button).Height() : 0;
    const float height = kit::CARD_MARGINS.Total().y + head->Height() + dinoNestedCellViewPresenter->GetHeight() + foot;
    // Beyond the maximum the card stops growing, and the rest of the rows are reached by
    // scrolling.
    bgImageRect->SetHeight(std::min(height, MaxHeight));
    // The list fills what lies between the head and the button, so it is placed anew whenever
    // either changes.
    kit::Put(dinoNestedCellViewPresenter->scroller, kit::Fill({0, head->Height(), 0, foot}));
}
