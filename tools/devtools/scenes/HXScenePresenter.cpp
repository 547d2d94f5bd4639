/*
 * Builds a grid of dino presenters once, when the scene starts: upgrades run along x and species
 * along z, SPACING apart. The roster is asked for a model per cell, which is upgraded step by step
 * before it is handed to a presenter.
 */
#include "devtools/scenes/HXScenePresenter.h"

#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "engine/scene/Template.h"

using namespace KRGame;

namespace {

constexpr float SPACING = 10;
constexpr unsigned NEST_TAG = 2;

void Display(engine::Object& parent, const DinoPtr& dino, engine::Vec3 position)
{
    auto& presenter = engine::Instantiate(DinoPresenter::ADDRESS, position, engine::Euler({0, 180, 0}), &parent)
                          .Require<DinoPresenter>();
    presenter.InitializeWithModelAsync(dino);
    presenter.MergeGameBegin(NEST_TAG, 1);
}

} // namespace

void HXScenePresenter::OnStart()
{
    const DinoManager& roster = Hub().DinoManager();
    float z = 0;
    for (const auto& [metaID, species] : roster.MetaModels()) {
        for (int upgrades = 0; upgrades < DinoModel::MAX_LEVEL; ++upgrades) {
            const DinoPtr dino = roster.GenDinoModel(metaID);
            // Column 0 shows the model as generated; column 3 has had three TryUpgrade calls and
            // stands at x = 30.
            for (int done = 0; done < upgrades; ++done)
                dino->TryUpgrade();
            Display(Self(), dino, {SPACING * static_cast<float>(upgrades), 0, z});
        }
        z += SPACING;
    }
}
