/*
 * Builds one row of the overview and fills it from a building or a nest. Build lays out the tile
 * and stores references to its parts; SetModel must come after it, since the setters use those
 * references unchecked. SetModel reads earnings, fare and occupancy from the overview manager's
 * types and passes them to small setters, which return the cell so that calls can be chained. The
 * figures are read once, and the row does not follow later changes until SetModel is called again.
 */
#include "economy/overview/ConsAndNestCell.h"

#include "core/catalogues/SpriteManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "dinos/nests/NestManager.h"
#include "economy/overview/ConstructionTagPresenter.h"

using namespace kit;
using namespace KRGame;

ConsAndNestCell& ConsAndNestCell::Build(Parent parent, std::string_view name)
{
    auto& tile = Panel(parent, name, Tall(HEIGHT));
    auto& cell = tile.Self().Add<ConsAndNestCell>();
    cell.icon = Icon(tile, "Icon", Left(12, 2, 88, 88));
    cell.title = Label(tile, "Title", TopLeft(110, 8, 280, 46), "", BODY.Left());
    cell.earnings = Label(tile, "Earnings", TopRight(16, 8, 200, 46), "", BODY.Colored(Palette::GAIN).Right());
    // Icon and text share one rect, so switching that object off hides both.
    const IconText fare = Amount(tile, "Fare", BottomLeft(110, 16, 180, 38), "Ticket", "", NOTE.Left());
    cell.fareGroup = fare.rect.Self();
    cell.fareText = fare.label;

    auto& bar = ProgressBar(tile, "Queue", BottomRight(16, 20, 210, 32));
    // The count and the kind icon are children of the bar, so hiding the bar's object hides the
    // whole queue display.
    cell.queueGroup = bar.Self();
    cell.queueSlider = bar;
    cell.queueSliderFillImage = bar.FillRect()->Self().Get<ui::Image>();
    cell.queueText = Label(bar, "Count", Fill(), "", OUTLINED.Sized(22));
    // The negative offset puts the icon outside the bar, to the left of it.
    cell.queueIcon = Icon(bar, "Kind", Left(-48, 0, 42, 42));

    cell.naviButton = Tappable(tile);
    cell.consTag = tile.Self().Add<ConstructionTagPresenter>();
    cell.consTag->image = Icon(tile, "Tag", TopLeft(0, 0, 46, 46));
    return cell;
}

void ConsAndNestCell::SetModel(const BusinessOverviewCellModel& row)
{
    // These parts are alike for nests and buildings, as the row itself tells the two apart when it
    // works out its figures.
    SetTag(row.tagType).SetEarnings(row.EarningsPerMin()).SetFareGroup(true, row.Fare());
    SetNaviButtonListener(GameHelper::PlayClickSoundAndVibration);
    // A nest row has no building, so this branch must return before the building is dereferenced
    // below.
    if (const NestModel* nest = row.nestModel) {
        const auto use = BusinessOverviewManager::OccupancyOf(*nest);
        SetIcon(NestManager::IconOf(*nest)).SetTitle(Hub().NestManager().TitleOf(*nest));
        SetQueueGroup(true, use.IsTight(), QueueType::NPCSightseeingSpots, use.current, use.max);
        return;
    }
    const ConstructionItemModel& building = *row.constructionItemModel;
    SetIcon(SpriteManager::Instance().GetConstructionIcon(building.IconPath()));
    SetTitle(I18N::Text(building.Catalogue().DisplayKey));
    const auto use = BusinessOverviewManager::OccupancyOf(building);
    using Function = ConstructionItemModel::FunctionType;
    switch (building.Function()) {
    case Function::Wharf: SetQueueGroup(true, use.IsTight(), QueueType::ParkingLot, use.current, use.max); break;
    // Gates, shops and rides all have people standing in line, so they share one queue icon.
    case Function::TicketGate:
    case Function::GoldEarning:
    case Function::EntertainmentFacilities:
        SetQueueGroup(true, use.IsTight(), QueueType::NPCQueue, use.current, use.max);
        break;
    // A building of any other kind has no line to show, so the bar is hidden and the zeros go
    // unused.
    default: SetQueueGroup(false, false, QueueType::NPCQueue, 0, 0); break;
    }
}

ConsAndNestCell& ConsAndNestCell::SetTag(BusinessOverviewManager::TagType tagType)
{
    consTag->SetTag(tagType);
    return *this;
}

ConsAndNestCell& ConsAndNestCell::SetIcon(engine::SpritePtr sprite)
{
    icon->SetSprite(std::move(sprite));
    return *this;
}

ConsAndNestCell& ConsAndNestCell::SetTitle(std::string_view text)
{
    title->SetText(text);
    return *this;
}

ConsAndNestCell& ConsAndNestCell::SetEarnings(double count)
{
    earnings->SetText(KrHelper::DisplayCoin(count) + "/min");
    return *this;
}

ConsAndNestCell& ConsAndNestCell::SetFareGroup(bool active, double count)
{
    fareGroup->SetActive(active);
    fareText->SetText(KrHelper::DisplayCoin(count));
    return *this;
}

ConsAndNestCell& ConsAndNestCell::SetQueueGroup(bool active, bool isTight, QueueType queueType, int currentCount,
                                                int maxCount)
{
    queueGroup->SetActive(active);
    // A hidden group keeps its old icon, value and text; they are set afresh when it is shown.
    if (!active)
        return *this;
    // In the order of QueueType, whose value is the index: ParkingLot is 2 and gives "Parking". A
    // new type needs an entry here, or at() throws.
    constexpr std::array ICONS{"Line", "ViewingSpot", "Parking"};
    queueIcon->SetSprite(IconSprite(ICONS.at(static_cast<std::size_t>(queueType))));
    // An empty maximum shows an empty bar.
    queueSlider->SetValue(maxCount > 0 ? static_cast<float>(currentCount) / static_cast<float>(maxCount) : 0);
    if (queueSliderFillImage)
        queueSliderFillImage->SetTint(isTight ? Palette::REFUSAL : Palette::CONFIRM);
    // The text shows the raw counts, while the bar shows their ratio: 3 of 4 reads "3/4" and fills
    // the bar to 0.75.
    queueText->SetText(fmt::format("{}/{}", currentCount, maxCount));
    return *this;
}

ConsAndNestCell& ConsAndNestCell::SetNaviButtonListener(engine::Action onClicked)
{
    // Cleared first, so that filling the same cell twice leaves one listener and one click sound.
    naviButton->onClick.Clear();
    naviButton->onClick.Add(*this, std::move(onClicked));
    return *this;
}
