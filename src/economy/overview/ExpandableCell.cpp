/*
 * Shows one kind of place as a heading with its total earnings, which unfolds into a row for each
 * place. The fillers in the header go through SetModels, which adds up the total, sets the heading
 * and hands the rows to the button's listener. A click then builds the row cells or destroys them,
 * depending on isExpanded. Both ways set the group's height and call onHeightChanged, so that the
 * owner can fit its layout.
 */
#include "economy/overview/ExpandableCell.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/localization/I18N.h"
#include "dinos/nests/NestModel.h"
#include "economy/overview/ConsAndNestCell.h"
#include "park/management/ManagementCenterManager.h"

using namespace kit;
using namespace KRGame;

namespace {

constexpr float ROW_SPACING = 8;
constexpr float FOLDED_ANGLE = -90;

} // namespace

ExpandableCell& ExpandableCell::Build(engine::Object& parent, const char* name, const char* icon)
{
    auto& group = Group(parent, name, Tall(FOLDED_HEIGHT));
    auto& cell = group.Self().Add<ExpandableCell>();
    // The whole group, not just the head: its height is what changes on folding.
    cell.rectTransform = group;
    auto& head = Panel(cell, "Head", TopBand(0, FOLDED_HEIGHT), Surface::Blue);
    cell.button = Tappable(head);
    Icon(head, "Icon", Left(14, 2, 76, 76), icon);
    cell.line = Group(head, "Line");
    cell.title = Label(cell.line, "Title", Left(102, 2, 250, 48), "", HEADING.Sized(32).Left());
    cell.earnings = Label(cell.line, "Earnings", Right(70, 2, 210, 48), "", BODY.Right());
    cell.slider = ProgressBar(head, "Bonus", Fill({102, 58, 70, 16}), Palette::COIN);
    cell.sliderText = Label(cell.slider, "Text", Fill(), "", OUTLINED.Sized(21));
    cell.arrow = Icon(head, "Arrow", Right(16, 2, 42, 42), "Chevron").Self().SetLocalEulerAngles({0, 0, FOLDED_ANGLE});
    cell.warning = Icon(head, "Warning", TopLeft(0, 0, 38, 38), "Exclamation").Self();
    // The rows start below the head at 105 + 8 = 113, so they never cover it.
    auto& rows = Column(cell, "Rows", Fill({10, FOLDED_HEIGHT + ROW_SPACING, 10, 0}), ROW_SPACING);
    cell.layoutGroup = rows.Self().Get<ui::LayoutGroup>();
    return cell;
}

void ExpandableCell::SetModels(Rows rows, std::string_view titleKey, std::optional<Bonus> bonus)
{
    // Shown whenever it has rows: a kind may open after the window was first made.
    Self().SetActive(!rows.empty());
    // Reset before the early return, so that a kind without rows reports 0 earnings.
    total = 0;
    if (rows.empty())
        return;
    SetTitle(titleKey);
    warning->SetActive(false);
    for (const auto& row : rows) {
        total += row.EarningsPerMin();
        // The mark is given across all kinds, so the warning points to the group that holds the
        // worst earner.
        if (row.tagType == BusinessOverviewManager::TagType::WorstEarning)
            warning->SetActive(true);
    }
    SetEarnings(total);
    if (bonus) {
        const auto& centre = Hub().ManagementCenterManager();
        SetGainSlider(true, centre.CurrentBonus(*bonus).Bonus, centre.MaxLevelBonusFor(*bonus));
    } else {
        SetGainSlider(false, 0, 0);
    }
    // Comes last, because the rows are moved away here and the loop above still reads them.
    Init(std::move(rows));
}

void ExpandableCell::SetEarnings(double count)
{
    earnings->SetText(KrHelper::DisplayCoin(count) + "/min");
}

void ExpandableCell::SetGainSlider(bool active, int cur, int max)
{
    slider->Self().SetActive(active);
    if (!active)
        return;
    Put(line, TopBand(10, 48));
    // The bar shows the share of the highest bonus, but the text shows the bonus itself: 15 of 60
    // fills a quarter and reads 15%. Without the casts the whole-number division would give 0 for
    // every bonus below the maximum.
    slider->SetValue(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0);
    sliderText->SetText(fmt::format("{} {}%", I18N::Text("earnings_increase"), cur));
}

void ExpandableCell::SetTitle(std::string_view titleKey)
{
    title->SetText(I18N::Text(titleKey));
}

void ExpandableCell::Init(Rows rows)
{
    // The listener owns the rows, so they can be built again at each unfolding. They hold plain
    // pointers, so the models must outlive it.
    SetButtonListener([this, rows = std::move(rows)] {
        GameHelper::PlayClickSoundAndVibration();
        isExpanded ? DestroyConsAndNestCells() : LoadConsAndNestCells(rows);
    });
}

void ExpandableCell::SetButtonListener(engine::Action onClicked)
{
    button->onClick.Clear();
    button->onClick.Add(*this, std::move(onClicked));
}

void ExpandableCell::LoadConsAndNestCells(const Rows& rows)
{
    // Each row takes its own height and one gap: three rows add (112 + 8) * 3 = 360 to the head's
    // 105 and the top padding.
    rectTransform->SetHeight(layoutGroup->Padding().top + FOLDED_HEIGHT +
                             (ConsAndNestCell::HEIGHT + ROW_SPACING) * static_cast<float>(rows.size()));
    if (onHeightChanged)
        onHeightChanged();
    for (const auto& row : rows) {
        // The cell is named after the ID of its building or, failing that, of its nest; one of the
        // two must be set.
        const std::string name =
            row.constructionItemModel ? row.constructionItemModel->ConstructionID : row.nestModel->nestID;
        ConsAndNestCell::Build(layoutGroup->Self(), name).SetModel(row);
    }
    isExpanded = true;
    arrow->SetLocalEulerAngles({0, 0, 0});
}

void ExpandableCell::DestroyConsAndNestCells()
{
    rectTransform->SetHeight(FOLDED_HEIGHT);
    if (onHeightChanged)
        onHeightChanged();
    // The cells are thrown away, not hidden, so the next unfolding reads fresh figures.
    engine::DestroyChildren(layoutGroup->Self());
    isExpanded = false;
    arrow->SetLocalEulerAngles({0, 0, FOLDED_ANGLE});
}
