#pragma once

#include "dinos/actor/DinoPresenter.h"
#include "dinos/nests/NestModel.h"
#include "park/revenue/BaseConsFunctionPresenter.h"

class NPCPresenter;
class NPCSightseeingSpots;
struct PlotLayout;

/// A nest in the park: its dinosaurs' actors, and what visitors do when they come to watch.
class NestPresenter : public ZOKA::Game::PlayRoom::BaseConsFunctionPresenter {
public:
    std::string nestID;

    KRGame::NestModel& NestModel() const;
    KRGame::DinoList UnNestedDinoModelsWithNestID() const;
    KRGame::DinoList NestedDinoModelsWithNestID() const;
    int StarValue() const;
    double DinoVisitPrice() const;
    const std::string& IconPath() const { return NestModel().metadataModel.icon; }
    double CurrentStoredCoin() const { return NestModel().CurrentStorageModel.StoredCoin; }
    double CurrentStoredDiamond() const { return NestModel().CurrentStorageModel.StoredDiamond; }
    double CoinCapacity() const;
    double ConstructAdditionPrice() const;

    void RefreshNavPositions();
    void RefreshNav();
    /// One that `isSettling` is flown in by a drone.
    void GenDinoObj(const KRGame::DinoPtr& dino, bool isSettling);
    void PlayerEnterManagerTrigger();
    void PlayerExitManagerTrigger();
    void DealGainGoods() override;

private:
    void OnStart() override;

    void ObserveThePark();
    void SpawnResidents();
    void OpenViewingSpots();
    void GazeAtEmptyPen(NPCPresenter& visitor);
    void WatchDinos(NPCPresenter& visitor);
    void TakePictureAndPay(NPCPresenter& visitor);
    void SendOn(NPCPresenter& visitor);

    engine::Ref<engine::Object> dinoParent;
    DinoPresenter::Points navPointObjs;
    std::vector<engine::Ref<DinoPresenter>> dinos;
};

/// Adds a pen's wander points to its plot's second level and, on a nest's first plot, the nest with its zones.
void BuildNest(engine::Object& level2, const PlotLayout& layout);
