/*
 * Shows one construction: a head with its level and figures, and below it a row for each thing to
 * buy or already owned. `Initialize` stores the model and fills the dialog, `Show` opens it, and
 * `Refresh` fills it again from the stored model. `RefreshInfo` renews head and rows, while
 * `SetHeadInfo` renews the head alone. The model is held by pointer and by the callbacks of the
 * rows, so it must outlive both. Particles mark a changed figure only when the head showed the
 * same model before.
 */
#include "park/constructions/ConstructionDialog.h"

#include "core/catalogues/SpriteManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/sound/SEPlayer.h"
#include "core/widgets/ListenableScrollRect.h"
#include "engine/render/ParticleSystem.h"
#include "park/constructions/LevelAndAbilityCell.h"
#include "park/revenue/ConsFunctionManager.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"
#include "services/device/VibrateHelper.h"
#include "visitors/lines/NPCCheckInQueue.h"
#include "visitors/lines/NPCQueue.h"
#include "visitors/lines/NPCTourManager.h"
#include "visitors/places/ArtificialCheckinManager.h"
#include "visitors/places/ParkingLotManager.h"
#include "visitors/places/TicketGateManager.h"

using namespace KRGame;
using FunctionType = ConstructionItemModel::FunctionType;

namespace {

// `Dismiss` waits this long before it fades, so the canvas goes off 0.7 s after the call.
constexpr auto LINGER_TIME = 0.6s;
constexpr auto FADE_TIME = 0.1s;
constexpr auto SLIDE_TIME = 0.5s;
constexpr float HAND_PULSE = 1.3f;

/// What the head shows of one construction. A figure without a text is hidden.
struct Figures {
    std::string_view fareKey;
    std::optional<std::string> parking;
    std::optional<std::string> wickets;
    std::optional<std::string> line;
    std::optional<std::string> capacity;
};

std::string OutOf(int count, int most)
{
    return fmt::format("{}/{}", count, most);
}

std::optional<std::string> ParkingOf(const ConstructionItemModel& wharf)
{
    constexpr std::array<std::string_view, 3> KEYS{"wharf_1", "wharf_2", "wharf_3"};
    // The position in `KEYS` serves as the tag, so "wharf_2" gives 1 and the order must follow the
    // enum. A key that is not listed gives 3, and where no lot is found for a tag the parking
    // figure is hidden.
    const auto tag = static_cast<WharfManager::WharfTag>(std::ranges::find(KEYS, wharf.FunctionKey()) - KEYS.begin());
    const auto* lot = ParkingLotManager::Instance().ParkingLots.Find(tag);
    return lot ? std::optional(OutOf(lot->OccupiedCount, lot->ParkingSpaceCount)) : std::nullopt;
}

Figures FiguresOf(ConstructionItemModel& model)
{
    const std::string& id = model.ConstructionID;
    switch (model.Function()) {
    case FunctionType::Wharf: return {.fareKey = "icon_name_fee", .parking = ParkingOf(model)};
    case FunctionType::TicketGate: {
        const auto& gates = ConsFunctions().TicketGateManager();
        const auto tag = TicketGateManager::SelectGateTagForConsID(id);
        return {.fareKey = "icon_name_fare",
                .wickets = OutOf(gates.CurrentUnlockedWicketCountForGate(tag),
                                 TicketGateManager::TotalWicketCountForGate(tag)),
                .line = OutOf(gates.CurrentTotalLength(tag), gates.CurrentTotalMaxLength(tag))};
    }
    case FunctionType::GoldEarning:
        // Without a queue there is no line figure, and `SetFigures` then hides the passenger flow
        // as well.
        if (const auto* line = NPCTourManager::Instance().FindShopQueue(id))
            return {.fareKey = "icon_name_shopprice", .line = OutOf(line->CurrentLength(), line->MaxLength())};
        return {.fareKey = "icon_name_shopprice"};
    case FunctionType::EntertainmentFacilities:
        if (const auto* line = NPCTourManager::Instance().FindEntertainmentQueue(id)) {
            return {.fareKey = "icon_name_shopprice",
                    .line = OutOf(line->CurrentLength(), line->MaxLength()),
                    .capacity = std::to_string(model.NPCCapacity())};
        }
        return {.fareKey = "icon_name_shopprice"};
    default: return {};
    }
}

/// Visitors come and go all the time, so of "3/8" only the 8 tells of a purchase.
enum class Highlight { Never, AnyChange, NewLimit };

// Compares the new text with what the label still holds, so the label must not be set before this.
void ShowFigure(const ConstructionDialog::Figure& figure, const std::optional<std::string>& text, Highlight highlight)
{
    figure.group->SetActive(text.has_value());
    if (!text)
        return;
    const auto telling = [&](const std::string& whole) {
        // Of "3/8" this leaves "8", so a change to "4/8" stays quiet and one to "3/10" plays.
        // Without a slash `find` gives `npos`, adding 1 wraps to 0, and the whole text is
        // compared.
        return highlight == Highlight::NewLimit ? whole.substr(whole.find('/') + 1) : whole;
    };
    if (highlight != Highlight::Never && telling(figure.text->GetText()) != telling(*text))
        figure.particle->Play();
    figure.text->SetText(*text);
}

/// Answers a purchase or a refusal, and passes on which it was.
bool Acknowledge(bool bought)
{
    if (bought) {
        VibrateHelper::Vibrate();
        PlaySound("ConstructionUpgrade");
    } else {
        GameHelper::PlayClickErrorSoundAndVibration();
    }
    return bought;
}

} // namespace

void ConstructionDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Drops the handlers the button already has, so that a tap runs only the one added next. That
    // one names `BaseDialog::Dismiss` in full and so does not enter the `Dismiss` of this class.
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { BaseDialog::Dismiss(); });
    scroller->onBeginDrag = LowerTouchGate;
    scroller->onEndDrag = RaiseTouchGate;
    // A list disabled in the middle of a drag would leave the touch gate lowered. The check on
    // `IsDragging` keeps it from being raised without having been lowered.
    scroller->onDisable = [&list = *scroller] {
        if (list.IsDragging())
            RaiseTouchGate();
    };
}

ConstructionDialog& ConstructionDialog::Initialize(ConstructionItemModel* model)
{
    // Null keeps the earlier model and leaves the dialog as it is.
    if (model) {
        tempModel = model;
        RefreshInfo(model);
    }
    return *this;
}

void ConstructionDialog::Refresh()
{
    RefreshInfo(tempModel);
}

void ConstructionDialog::Show()
{
    if (isShowing || ArtificialCheckinManager::isInArtificialCheckin())
        return;
    if (tempModel) {
        Tracker::Send(Tracker::Category::CONSTRUCTION, "dialog", "show", {}, {},
                      {{"construction_id", tempModel->ConstructionID}});
    }
    // The canvas may still be on from a `Dismiss` whose fade has not ended, so it is switched off
    // before the base class shows the dialog.
    canvas->SetActive(false);
    scroller->ScrollToStart();
    BaseDialog::Show();
}

void ConstructionDialog::Dismiss()
{
    // The flag falls at once, while the canvas is still visible. A second call therefore does
    // nothing, and a `Show` during the fade is not turned away as already showing.
    if (!std::exchange(isShowing, false))
        return;
    // An opening still under way must not work against the fade.
    show.Kill();
    dismiss = engine::Sequence(*this)
                  .AppendInterval(LINGER_TIME)
                  .Append(engine::FadeTo(*canvasGroup, 0, FADE_TIME))
                  .OnComplete([this] { canvas->SetActive(false); });
    HideGuiderHand();
}

void ConstructionDialog::DismissImmediately()
{
    // After a `Dismiss` this returns here, and the fade already running ends the dialog.
    if (!std::exchange(isShowing, false))
        return;
    show.Kill();
    canvasGroup->SetAlpha(0);
    canvas->SetActive(false);
    HideGuiderHand();
}

void ConstructionDialog::RefreshInfo(ConstructionItemModel* model)
{
    // The head reads the current level without checking it again, so a model that has none must
    // stop here.
    if (!model || !model->CurrentLevelModel())
        return;
    SetHeadInfo(*model);
    RefreshLevelAndAbilityCell(*model);
}

void ConstructionDialog::SetHeadInfo(ConstructionItemModel& model)
{
    SetTitle(I18N::Text(model.Catalogue().DisplayKey));
    consName->SetText(I18N::Text(model.CurrentLevelModel()->Name));
    icon->SetSprite(SpriteManager::Instance().GetConstructionIcon(model.IconPath()));
    // True only if the head showed this same model last time. After a switch the labels still hold
    // the other construction's texts, and each difference would look like a purchase.
    const bool highlight = std::exchange(tmpModel, &model) == &model;
    SetLevelInfo(model, highlight);
    SetFigures(model, highlight);
    RefreshGuiderHand(model);
}

void ConstructionDialog::SetLevelInfo(const ConstructionItemModel& model, bool highlight)
{
    const std::string levelText = fmt::format("Lv.{}", model.Level());
    if (highlight && levelText != currentLevelText->GetText()) {
        sliderParticle->Play();
        // A second level within `SLIDE_TIME` restarts the wait, or the first timer would cut the
        // new particles short.
        sliderParticleTimer.Stop();
        sliderParticleTimer = engine::After(*this, SLIDE_TIME, [this] { sliderParticle->Stop(); });
    }
    currentLevelText->SetText(levelText);

    const int last = model.LastAdvancedLevel();
    const int next = model.NextAdvancedLevel();
    nextAdvancedLevelText->SetText(fmt::format("Lv.{}", next));
    // The share of the way between two advanced levels: with 10 and 25, level 16 gives 6 / 15 =
    // 0.4. When both are the same the bar is full, which also avoids dividing by zero.
    const float progress =
        next == last ? 1 : static_cast<float>(model.Level() - last) / static_cast<float>(next - last);
    sliderAnim.Kill();
    // The bar glides only upwards. When an advanced level is reached the share starts again near
    // 0, and the bar jumps there.
    if (levelSlider->Value() < progress)
        sliderAnim = engine::ValueTo(*levelSlider, progress, SLIDE_TIME);
    else
        levelSlider->SetValue(progress);

    const int stageGain = model.CurrentLevelModel()->StageGain;
    stageGainText->SetText(fmt::format("+{}%", stageGain)).Self().SetActive(stageGain >= 1);
}

void ConstructionDialog::SetFigures(ConstructionItemModel& model, bool highlight)
{
    // Parking and lines hold passing visitors, so only their limits count. Wickets compare the
    // whole text, because their first number is what has been unlocked.
    const Highlight anyChange = highlight ? Highlight::AnyChange : Highlight::Never;
    const Highlight newLimit = highlight ? Highlight::NewLimit : Highlight::Never;
    const Figures figures = FiguresOf(model);
    const auto flow =
        figures.line ? std::optional(fmt::format("{:.1f}/Min", model.BasicServeNpcPerMin())) : std::nullopt;
    if (!figures.fareKey.empty())
        fareName->SetText(I18N::Text(figures.fareKey));
    ShowFigure(fare, KrHelper::DisplayCoin(model.PanelUnitGains()), anyChange);
    ShowFigure(parkingSpace, figures.parking, newLimit);
    ShowFigure(wicket, figures.wickets, anyChange);
    ShowFigure(npcQueue, figures.line, newLimit);
    ShowFigure(passengerFlow, flow, anyChange);
    ShowFigure(entertainmentCapacity, figures.capacity, anyChange);
}

void ConstructionDialog::RefreshGuiderHand(const ConstructionItemModel& model)
{
    auto& guide = Hub().GuideManager();
    // The guide is brought up to date before its step is read, so that a purchase just made can
    // already end the hint.
    guide.RefreshGuide();
    HideGuiderHand();
    if (guide.CurrentGuideID() != GuideManager::Guide::Tutorial_Guide_Unlock_Gate_1_Teller ||
        model.ConstructionID != TicketGateManager::GateKeys::GATE_1_ID)
        return;
    // Stopping the pulse can leave the hand at any size up to `HAND_PULSE`, so each start sets it
    // back to 1.
    guiderHand->SetLocalScale(1).SetActive(true);
    guiderHandAnim = engine::Sequence(*this)
                         .Append(engine::ScaleTo(*guiderHand, HAND_PULSE, 0.5s))
                         .Append(engine::ScaleTo(*guiderHand, 1, 0.2s))
                         .SetLoops(engine::ENDLESS);
}

void ConstructionDialog::HideGuiderHand()
{
    guiderHandAnim.Kill();
    guiderHand->SetActive(false);
}

void ConstructionDialog::RefreshLevelAndAbilityCell(ConstructionItemModel& model)
{
    // They last until the end of the frame, and must not take up room until then.
    for (engine::Object* row : scroller->Content().Self().Children())
        engine::Destroy(&row->SetActive(false));

    // The new rows follow in this order: the level, the abilities on offer, then the finished
    // ones.
    AddCell("Level").SetModel(
        model, [this, &model] { BuyLevel(model); }, [this, &model] { RefreshInfo(&model); });
    const auto offered = model.PreAbilityUnlockedAbilityModels();
    for (const auto* ability : offered)
        AddCell(ability->ID).SetModel(model, *ability, [this, &model, ability] { BuyAbility(model, *ability); });
    for (const auto* ability : model.CurrentUnlockedAbilityModels()) {
        // An unlocked ability is shown as finished only if nothing of its type is on offer;
        // otherwise the offered row stands for that type.
        if (std::ranges::count(offered, ability->Type(), &ConstructionItemModel::AbilityModel::Type) == 0)
            AddCell(ability->ID).SetMaxLevelAbilityModel(*ability);
    }
}

// The name, "Level" or the ability's ID, is also what `FindOnScreen` can find the row by.
LevelAndAbilityCell& ConstructionDialog::AddCell(std::string_view name)
{
    auto& row = engine::Instantiate(LevelAndAbilityCell::ADDRESS, &scroller->Content().Self());
    return row.SetName(name).Require<LevelAndAbilityCell>();
}

void ConstructionDialog::BuyLevel(ConstructionItemModel& model)
{
    // A refused purchase changes nothing on display and is not tracked.
    if (!Acknowledge(model.TryUpgrade()))
        return;
    // The last level takes the button away, and with it the end of the press, which otherwise renews the rows.
    if (model.NextLevelModel())
        SetHeadInfo(model);
    else
        RefreshInfo(&model);
    // Sent after the upgrade, so the level reported is the new one.
    Tracker::Send(Tracker::Category::CONSTRUCTION, "level_up", "done", {}, {},
                  {{"construction_id", model.ConstructionID}, {"level", model.Level()}});
}

void ConstructionDialog::BuyAbility(ConstructionItemModel& model, const ConstructionItemModel::AbilityModel& ability)
{
    if (!Acknowledge(model.TryUnlockAbilityModel(ability.ID)))
        return;
    // This destroys the row whose callback is running. The row lasts until the end of the frame,
    // so the callback can still finish, and `ability` is reached through a pointer from the model,
    // not from the row.
    RefreshInfo(&model);
    Tracker::Send(Tracker::Category::CONSTRUCTION, "ability_up", "done", {}, {}, {{"ability_id", ability.ID}});
}
