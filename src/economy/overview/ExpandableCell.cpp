#include "economy/overview/ExpandableCell.h"

#include "core/catalogues/SpriteManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "dinos/nests/NestManager.h"
#include "economy/overview/ConstructionTagPresenter.h"
#include "park/management/ManagementCenterManager.h"

using namespace kit;
using namespace KRGame;

namespace {

constexpr float ROW_HEIGHT = 112;
constexpr float ROW_SPACING = 8;

float Share(int part, int whole)
{
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void BuildConsAndNestCell(Parent parent, const BusinessOverviewCellModel& row)
{
    const ConstructionItemModel* building = row.constructionItemModel;
    auto& tile = Panel(parent, building ? building->ConstructionID : row.nestModel->nestID, Tall(ROW_HEIGHT));
    Icon(tile, "Icon", Left(12, 2, 88, 88))
        .SetSprite(building ? SpriteManager::Instance().GetConstructionIcon(building->IconPath())
                            : Hub().NestManager().IconOf(*row.nestModel));
    Label(tile, "Title", TopLeft(110, 8, 280, 46),
          building ? I18N::Text(building->Catalogue().DisplayKey) : Hub().NestManager().TitleOf(*row.nestModel),
          BODY.Left());
    Label(tile, "Earnings", TopRight(16, 8, 200, 46), KrHelper::DisplayCoin(row.EarningsPerMin()) + "/min",
          BODY.Colored(Palette::GAIN).Right());
    Amount(tile, "Fare", BottomLeft(110, 16, 180, 38), "Ticket", KrHelper::DisplayCoin(row.Fare()), NOTE.Left());

    const auto use = building ? BusinessOverviewManager::OccupancyOf(*building)
                              : BusinessOverviewManager::OccupancyOf(*row.nestModel);
    const bool isWharf = building && building->Function() == ConstructionItemModel::FunctionType::Wharf;
    auto& bar =
        ProgressBar(tile, "Queue", BottomRight(16, 20, 210, 32), use.IsTight() ? Palette::REFUSAL : Palette::CONFIRM);
    bar.SetValue(Share(use.current, use.max));
    Label(bar, "Count", Fill(), fmt::format("{}/{}", use.current, use.max), OUTLINED.Sized(22));
    Icon(bar, "Kind", Left(-48, 0, 42, 42), isWharf ? "Parking" : building ? "Line" : "ViewingSpot");

    Tappable(tile).onClick.Add(tile, GameHelper::PlayClickSoundAndVibration);

    auto& tag = tile.Self().Add<ConstructionTagPresenter>();
    tag.image = Icon(tile, "Tag", TopLeft(0, 0, 46, 46));
    tag.SetTag(row.tagType);
}

} // namespace

ExpandableCell& ExpandableCell::Build(engine::Object& parent, const char* titleKey, const char* icon)
{
    auto& cell = Group(parent, titleKey, Tall(FOLDED_HEIGHT)).Self().Add<ExpandableCell>();
    auto& head = Panel(cell, "Head", TopBand(0, FOLDED_HEIGHT), Surface::Blue);
    cell.button = Tappable(head);
    Icon(head, "Icon", Left(14, 2, 76, 76), icon);
    cell.line = Group(head, "Line");
    Label(cell.line, "Title", Left(102, 2, 250, 48), Key(titleKey), HEADING.Sized(32).Left());
    cell.earnings = Label(cell.line, "Earnings", Right(70, 2, 210, 48), "", BODY.Right());
    cell.slider = ProgressBar(head, "Bonus", Fill({102, 58, 70, 16}), Palette::COIN);
    cell.sliderText = Label(cell.slider, "Text", Fill(), "", OUTLINED.Sized(21));
    cell.arrow = Icon(head, "Arrow", Right(16, 2, 42, 42), "Chevron").Self().SetLocalEulerAngles({0, 0, -90});
    cell.warning = Icon(head, "Warning", TopLeft(0, 0, 38, 38), "Exclamation").Self();
    cell.rowParent = Column(cell, "Rows", Fill({10, FOLDED_HEIGHT + ROW_SPACING, 10, 0}), ROW_SPACING).Self();
    return cell;
}

void ExpandableCell::OnCreate()
{
    button->onClick.Add(*this, [this] {
        GameHelper::PlayClickSoundAndVibration();
        isExpanded = !isExpanded;
        isExpanded ? LoadConsAndNestCells() : DestroyConsAndNestCells();
        arrow->SetLocalEulerAngles({0, 0, isExpanded ? 0 : -90});
    });
}

void ExpandableCell::SetModels(Rows models)
{
    rows = std::move(models);
    total = 0;
    for (const auto& row : rows)
        total += row.EarningsPerMin();
    Self().SetActive(!rows.empty());
    warning->SetActive(std::ranges::count(rows, BusinessOverviewManager::TagType::WorstEarning,
                                          &BusinessOverviewCellModel::tagType) > 0);
    earnings->SetText(KrHelper::DisplayCoin(total) + "/min");
    SetGainSlider();
}

void ExpandableCell::SetGainSlider()
{
    slider->Self().SetActive(bonusType.has_value());
    if (!bonusType)
        return;
    Put(line, TopBand(10, 48));
    const auto& centre = Hub().ManagementCenterManager();
    const int bonus = centre.CurrentBonus(*bonusType).Bonus;
    slider->SetValue(Share(bonus, centre.MaxLevelBonusFor(*bonusType)));
    sliderText->SetText(fmt::format("{} {}%", I18N::Text("earnings_increase"), bonus));
}

void ExpandableCell::LoadConsAndNestCells()
{
    ui::RectOf(Self()).SetHeight(FOLDED_HEIGHT + (ROW_HEIGHT + ROW_SPACING) * static_cast<float>(rows.size()));
    for (const auto& row : rows)
        BuildConsAndNestCell(rowParent, row);
}

void ExpandableCell::DestroyConsAndNestCells()
{
    ui::RectOf(Self()).SetHeight(FOLDED_HEIGHT);
    engine::DestroyChildren(*rowParent);
}
