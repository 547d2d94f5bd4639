#pragma once

#include "park/constructions/ConstructionItemModel.h"

namespace KRGame {

struct NestModel;

/// The park's earning places in a fixed order, and what is worth saying about each.
class BusinessOverviewManager {
public:
    enum class TagType {
        None,
        NestEmotionLow,
        NestEmpty,
        NestNeedExpend,
        NestNeedDecorate,
        PassengerSeatTooShoot,
        Crowded,
        BestEarning,
        WorstEarning
    };

    /// How full a place's line, viewing spots or harbour is.
    struct Occupancy {
        int current = 0;
        int max = 0;
        /// With this many free places or fewer, it is shown as nearly full.
        int tightAt = 0;

        bool IsTight() const { return max - current <= tightAt; }
    };

    using Buildings = std::vector<ConstructionItemModel*>;

    static Buildings UnlockedWharfConsItems();
    static Buildings UnlockedGateConsItems();
    static Buildings UnlockedShopConsItems();
    static Buildings UnlockedEntertainmentConsItems();
    static std::vector<NestModel*> UnlockedNestItems();

    /// 0 of 0 for a place that has no line or spots yet.
    static Occupancy OccupancyOf(const ConstructionItemModel& building);
    static Occupancy OccupancyOf(const NestModel& nest);
    static std::vector<TagType> TagsFor(const NestModel& nest);
    /// `Crowded` here means that there is still room.
    static std::vector<TagType> TagsFor(ConstructionItemModel& building);
};

/// One row of the overview: a building or a nest.
struct BusinessOverviewCellModel {
    ConstructionItemModel* constructionItemModel = nullptr;
    NestModel* nestModel = nullptr;
    BusinessOverviewManager::TagType tagType{};

    /// Coins from one visitor.
    double Fare() const;
    double EarningsPerMin() const;
};

/// The rows by kind: wharves, gates, nests, shops, rides. The best and the worst earner are marked.
std::array<std::vector<BusinessOverviewCellModel>, 5> OverviewRows();

} // namespace KRGame
