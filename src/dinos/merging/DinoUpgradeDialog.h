#pragma once

#include "core/dialogs/BaseDialog.h"
#include "dinos/roster/DinoModel.h"

namespace engine {
class ParticleSystem;
}
class DinoLevelIconPresenter;

/// Celebrates the first dinosaur of a species to reach a level.
class DinoUpgradeDialog : public BaseDialog {
public:
    /// One value, before and after.
    struct Gain {
        engine::Ref<engine::ui::Text> oldText;
        engine::Ref<engine::Object> arrow;
        engine::Ref<engine::ui::Text> newText;
        double oldCount = 0;
        double newCount = 0;

        void Set(double before, double after);
        void ShowProgress(float share) const;
    };

    engine::Ref<engine::Object> dinoPedestal;
    engine::Ref<engine::Object> levelLight;
    engine::Ref<DinoLevelIconPresenter> oldIcon, newIcon;
    engine::Ref<engine::Object> infoGroup;
    /// Fare, attack and health.
    std::array<Gain, 3> gains;
    /// The charging up, and the burst.
    engine::Ref<engine::ParticleSystem> particle1, particle2;

    DinoUpgradeDialog& SetInfo(const KRGame::DinoPtr& dino, const std::string& oldMesh,
                               const std::vector<std::string>& oldMaterials);
    void Show() override;
    void Dismiss() override;

private:
    void HideAllPieces();
    void InsertTransformation();
    void InsertGains();
    void CountUp();

    engine::Ref<engine::Object> oldDino, newDino;
    engine::Tween showAnim;
};
