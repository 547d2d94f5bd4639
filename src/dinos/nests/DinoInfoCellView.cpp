/*
 * Fills a row with one dinosaur's details through setters that return the row, so that calls can
 * be chained. SetModel runs the others and can be repeated on a reused row, because it stops the
 * former shine timer first. The merge button of a settled dinosaur is left to the caller, through
 * SetUpgradeable.
 */
#include "dinos/nests/DinoInfoCellView.h"

#include "core/catalogues/SpriteManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "dinos/actor/DinoLevelIconPresenter.h"

DinoInfoCellView& DinoInfoCellView::SetModel(const KRGame::DinoModel& dino)
{
    SetIcon(dino.metadata->path).SetName(dino.metadata->DisplayName()).SetEmotion(dino);
    // The emotion is a percentage: a basic price of 200 at 75 shows as 150.
    SetVisitPrice(dino.BasicVisitPrice() * (static_cast<float>(dino.emotion) / 100));
    SetLevel(dino.Level).SetIsSettled(dino.HaveNest());
    uiShiny.Stop();
    if (dino.metadata->rarity)
        uiShiny = engine::Every(*this, 0s, 2s, [this] { bgImage->Shine(); });
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetIcon(const std::string& path)
{
    // If no picture is found, the sprite already there stays.
    if (auto head = SpriteManager::Instance().DinoIcons().ValueOr(path))
        Icon->SetSprite(std::move(head));
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetName(std::string_view name)
{
    dinoName->SetText(name);
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetEmotion(const KRGame::DinoModel& dino)
{
    emotion->SetText(fmt::format("{}%", dino.emotion));
    // The emotion type is used as an index, so its values must run 0, 1, 2 from low to high.
    emotionIcon->SetSprite(
        std::array{downEmotion, normalEmotion, highEmotion}[static_cast<std::size_t>(dino.EmotionType())]);
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetVisitPrice(double price)
{
    visitPrice->SetText(KRGame::KrHelper::DisplayCoin(price));
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetIsSettled(bool isSettled)
{
    settleButton->Self().SetActive(!isSettled);
    takeOutButton->Self().SetActive(isSettled);
    emotionGO->SetActive(isSettled);
    // Only a settled dinosaur can offer the merge, so a reused row must drop the button here.
    if (!isSettled)
        SetUpgradeable(false);
    return SetBgImage(isSettled ? BgType::Type_2 : BgType::Type_1);
}

DinoInfoCellView& DinoInfoCellView::SetBgImage(BgType type)
{
    if (const auto index = static_cast<std::size_t>(type); index < bgImages.size())
        bgImage->SetSprite(bgImages[index]);
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetUpgradeable(bool isUpgradeable)
{
    upgradeTip->SetActive(isUpgradeable);
    upgradeButton->Self().SetActive(isUpgradeable);
    return *this;
}

DinoInfoCellView& DinoInfoCellView::SetLevel(int level)
{
    levelIcon->SetLevel(level);
    return *this;
}

DinoInfoCellView& DinoInfoCellView::Bind(engine::ui::Button& button, engine::Action action)
{
    // Rows are reused, so the former dinosaur's action has to go before the new one is added.
    button.onClick.Clear();
    button.onClick.Add(*this, [action = std::move(action)] {
        KRGame::GameHelper::PlayClickSoundAndVibration();
        if (action)
            action();
    });
    return *this;
}
