#pragma once

#include "engine/scene/Object.h"

// Components that a developer scene can carry, and that do nothing by themselves.

class QJTest2Presenter : public engine::Component {};
class FernvaleDebugPresenter : public engine::Component {};
class FernvaleDebugVideoPresenter : public engine::Component {};

class TestBuildingMetaDataItem : public engine::Component {
public:
    std::int64_t UnlockPrice = 0;
    std::string UnlockDescription;
    std::vector<std::string> PreGroundIds;
    std::vector<std::string> PreBuildingIds;
    std::string UpgradeID;
};

/// Names preference keys that a developer may want to look up or clear by hand. Nothing reads them.
class DebugOptional : public engine::Component {
public:
    std::vector<std::string> keys;
};

namespace ZOKA::Utility::ZOKADebugTool {

class DebugUILoader : public engine::Component {
public:
    /// The address of a template.
    std::string debugInterface;
};

} // namespace ZOKA::Utility::ZOKADebugTool
