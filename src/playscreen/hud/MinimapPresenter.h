#pragma once

#include "engine/data/Record.h"
#include "engine/ui/Ui.h"
#include "park/ground/GroundItemModel.h"

namespace KRGame {
struct NestModel;
}

namespace ZOKM::KRGame::PlayRoom {

/// The park as a grid of tiles. It opens when it is made, and destroys itself when it is closed.
class MinimapPresenter : public engine::Component {
public:
    struct MinimapMetaData {
        enum class DisplayItemType { Construction, Nest };

        std::string GroundID;
        DisplayItemType DisplayType{};
        std::string HighestLevelObjID;
        bool CanShinning = false;

        void Describe(engine::Record& record)
        {
            record("ground_id", GroundID)("item_type", DisplayType)("obj_id", HighestLevelObjID)("can_shinning",
                                                                                                 CanShinning);
        }
    };

    using Table = engine::OrderedMap<std::string, MinimapMetaData>;

    static constexpr float SINGLE_GROUND_WIDTH = 46;

    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::Object> groundBgContainer;
    engine::Ref<engine::Object> groundFrontContainer;
    /// Over the fronts: an open nest's name, as missions give it, over the middle of its plots.
    engine::Ref<engine::Object> nestNameContainer;
    /// Addresses of templates. A front has the images "Ground" and "Icon"; a nest's name is a text.
    std::string groundBgItem;
    std::string groundFrontItem;
    std::string nestNameItem;
    engine::Ref<engine::Object> currentUserImageObj;
    engine::SpritePtr upgradeSprite;
    engine::SpritePtr dinoSprite;
    engine::SpritePtr digSprite;
    engine::SpritePtr normalQuestionMarkSprite;
    engine::Color singularGroundColor{0.29f, 0.76f, 0.3f};
    engine::Color dualGroundColor{0.29f, 0.76f, 0.3f};
    engine::Color normalSingularNestColor{0.7f, 0.51f, 0.25f};
    engine::Color normalDualNestColor{0.7f, 0.5f, 0.25f};
    engine::Color aquaticNestColor{0.2f, 0.84f, 1};
    engine::Color slopeColor{1, 0.82f, 0.13f};
    engine::Color bridgeColor{1, 0.82f, 0.13f};

    static Table FetchMetaDataDict();
    void CloseButtonClicked();

private:
    using Plot = ::KRGame::GroundItemModel;

    void OnCreate() override;
    void MarkAvatar(engine::Vec3 position);
    void DrawTile(const Plot& plot);
    void NameNest(const ::KRGame::NestModel& nest);
    engine::Color ColorOf(const Plot& plot) const;
    engine::SpritePtr IconOf(const Plot& plot) const;
    void LimitScrolling(engine::Vec3 avatarPosition);

    Table metaDataDict;
    /// The plots drawn: the open ones, then the finished ones, then those for sale.
    std::vector<Plot> needMarkGrounds;
    /// The marker's pulse, which is halted when the map closes.
    std::vector<engine::Tween> tempSequences;
    bool closed = false;
};

} // namespace ZOKM::KRGame::PlayRoom
