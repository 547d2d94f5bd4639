#pragma once

#include "visitors/places/WharfManager.h"

namespace KRGame {

/// A kind of visitor.
struct NPCMetaData {
    /// Also names its model and its icon.
    std::string ID;
    /// Multiplies what it pays.
    float BaseRate = 0;
    std::string DesciptionKey;
    // Tenths of a diamond.
    std::int64_t MinDiamond = 0;
    std::int64_t MaxDiamond = 0;
    int NPCWeight = 0;
    /// The nest whose first dinosaur draws this kind to the park.
    std::string RelatedNestID;
    /// A `CurrencyType`.
    int UnlockType = 0;
    double UnlockPrice = 0;

    /// With the running boosts.
    float CurrentRate() const;
    /// Such a visitor pays in diamonds.
    bool IsSeniorTourist() const { return MinDiamond > 0 && MaxDiamond >= MinDiamond; }
    std::string ModelAddress() const { return "Models/Visitors/" + ID; }
    void Describe(engine::Record& record);
};

struct DestinationModel {
    std::string Name;
    engine::Vec3 Position = engine::ZERO;
};

/// A visitor's wish to be led somewhere, and what it gives for that.
struct TaskModel {
    enum class TaskPurpose { FindConstruction, FindDino };

    TaskPurpose Purpose{};
    DestinationModel Destination;
    /// The construction's id, or the name of the species' icon.
    std::string PurposeIconStr;
    double NormalCoin = 0;
    double NormalDiamond = 0;
    double SeniorCoin = 0;
    double SeniorDiamond = 0;
    /// Empty for none.
    std::string SeniorFossilMetaID;

    engine::SpritePtr Icon() const;
};

/// One visitor, and how far along its route it has come.
class NPCModel {
public:
    enum class Level { normal, Important };
    enum class Purpose { Nest, Construction, CheckIn, Leave, Over };
    enum class PurposeStatus { Move, Arrive, DoSomething, Done, Task };
    using DestinationModel = KRGame::DestinationModel;
    using TaskModel = KRGame::TaskModel;

    /// A stop of the route.
    struct PurposeModel {
        NPCModel::Purpose Purpose{};
        DestinationModel Destination;
        engine::Vec3 LookAtPosition = engine::ZERO;
        std::int64_t IdleTimestamp = 0;
    };

    NPCModel(const NPCMetaData& metaData, Level level);

    std::string ID;
    const NPCMetaData& MetaData;
    Level level;
    /// A twin, or one from the liner. It has no ship of its own, and is counted apart.
    bool isDoubleTmpNPC = false;
    WharfManager::WharfTag WharfTag{};
    PurposeStatus CurrentPurposeStatus = PurposeStatus::Move;
    std::shared_ptr<const TaskModel> taskModel;
    /// Run time, in seconds, when it was made.
    float lastMovingTime;

    /// The copy shares the route, but walks it on its own.
    std::shared_ptr<NPCModel> Clone() const { return std::make_shared<NPCModel>(*this); }

    void Append(PurposeModel stop) { purposes->push_back(std::move(stop)); }
    void Insert(int index, PurposeModel stop) { purposes->insert(purposes->begin() + index, std::move(stop)); }

    /// Null when the route is at its end.
    const PurposeModel* CurrentPurposeModel() const;
    /// Whether the current stop is a nest, a shop or a ride.
    bool IsOnTour() const;
    /// `Done` makes the next stop current.
    void ChangeStatus(PurposeStatus status);
    /// Skips ahead to the stop of that name. False when the tour ends first.
    bool SetPurposeToID(std::string_view id);
    void ForceChangeToLeaveStatus() { SkipTo(Purpose::Leave); }
    void ForceChangeToOverStatus() { SkipTo(Purpose::Over); }
    /// The route's shops and rides.
    std::vector<PurposeModel> VisitReleasePurpose() const;

private:
    /// Does nothing at that stop or beyond it.
    void SkipTo(Purpose end);

    std::shared_ptr<std::vector<PurposeModel>> purposes = std::make_shared<std::vector<PurposeModel>>();
    int doneIndex = -1;
};

} // namespace KRGame
