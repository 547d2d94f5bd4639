/*
 * Ties species and level records to their stored field names and answers lookups on a species.
 * Several stored names differ from the members, such as "name" for descriptionKey, so a change to
 * either side must keep the pairs matched.
 */
#include "dinos/roster/DinoMetadataModel.h"

#include "core/localization/I18N.h"

namespace KRGame {

void DinoLevelModel::Describe(engine::Record& record)
{
    record("level", Level)("mesh", Mesh)("materail_0", Materail0)("materail_1", Materail1)("materail_2", Materail2);
    record("damage", Damage)("health_point", HealthPoint)("defense", Defense)("attack_speed", AttackSpeed);
    record("visit_price", VisitPrice);
}

const DinoLevelModel* DinoMetadataModel::LevelModel(int level) const
{
    const auto found = DinoLevelModels.find(level);
    return found == DinoLevelModels.end() ? nullptr : &found->second;
}

std::string DinoMetadataModel::DisplayName() const
{
    // A key that has no text is shown as it stands.
    return I18N::OptionalText(descriptionKey).value_or(descriptionKey);
}

// DinoLevelModels is not part of this record; DinoManager fills it in after the table is read.
void DinoMetadataModel::Describe(engine::Record& record)
{
    record("id", metaID)("name", descriptionKey)("path", path)("icon", icon)("type", type)("body_type", bodyType);
    record("rarity", rarity)("nest_id", nestID)("emotion", emotionEnable)("stroke_exp", strokeExp);
    record("feed_exp", feedExp)("category", category)("chart_order", ChartOrder);
}

} // namespace KRGame
