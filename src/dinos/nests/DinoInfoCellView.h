/*
 * Declares the two kinds of row in the nest dialog's list, one for a dinosaur and one for a free
 * place. Templates fill in the public references, and the list then sets up each row through
 * chained calls. SetModel goes before SetUpgradeable, since it hides the merge button of an
 * unsettled dinosaur.
 */
#pragma once

#include "dinos/roster/DinoModel.h"
#include "engine/ui/Ui.h"

class DinoLevelIconPresenter;

/// A dinosaur's row in the nest dialog.
class DinoInfoCellView : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/Nest/DinoInfoCell";

    /// Homeless, and settled.
    enum class BgType { Type_1, Type_2 };

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> dinoName;
    engine::Ref<DinoLevelIconPresenter> levelIcon;
    // Holds the mood's icon and figure, and is shown only for a settled dinosaur.
    engine::Ref<engine::Object> emotionGO;
    engine::Ref<engine::ui::Text> emotion;
    engine::Ref<engine::ui::Image> emotionIcon;
    engine::SpritePtr downEmotion, normalEmotion, highEmotion;
    engine::Ref<engine::ui::Text> visitPrice;
    engine::Ref<engine::ui::Image> bgImage;
    // Indexed by BgType. A type without an entry leaves the background as it is.
    std::vector<engine::SpritePtr> bgImages;
    // Settling and taking out exclude each other, while upgrading can stand beside taking out.
    engine::Ref<engine::ui::Button> settleButton, takeOutButton, upgradeButton;
    engine::Ref<engine::Object> upgradeTip;

    DinoInfoCellView& SetModel(const KRGame::DinoModel& dino);
    DinoInfoCellView& SetIcon(const std::string& path);
    DinoInfoCellView& SetName(std::string_view name);
    DinoInfoCellView& SetEmotion(const KRGame::DinoModel& dino);
    DinoInfoCellView& SetVisitPrice(double price);
    DinoInfoCellView& SetIsSettled(bool isSettled);
    DinoInfoCellView& SetBgImage(BgType type);
    DinoInfoCellView& SetUpgradeable(bool isUpgradeable);
    DinoInfoCellView& SetLevel(int level);
    DinoInfoCellView& SetSettleButtonListener(engine::Action action) { return Bind(*settleButton, std::move(action)); }
    DinoInfoCellView& SetTakeOutButtonListener(engine::Action action)
    {
        return Bind(*takeOutButton, std::move(action));
    }
    DinoInfoCellView& SetUpgradeButtonListener(engine::Action action)
    {
        return Bind(*upgradeButton, std::move(action));
    }

private:
    // Replaces the button's listeners. An empty action still gives the click's sound and
    // vibration.
    DinoInfoCellView& Bind(engine::ui::Button& button, engine::Action action);

    // Repeats the shine of a dinosaur with a nonzero rarity. It is kept so that SetModel can stop
    // it.
    engine::Timer uiShiny;
};

/// The row of a free place.
class EmptyDinoCellView : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/Nest/EmptyDinoCell";

    engine::Ref<engine::Object> lockGroup;

    EmptyDinoCellView& SetUnlockState(bool isUnlocked)
    {
        lockGroup->SetActive(!isUnlocked);
        return *this;
    }
};
