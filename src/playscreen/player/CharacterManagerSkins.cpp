/*
 * Loads the skins on offer, dresses the body in the last one worn, and saves both ownership and
 * choice. LoadSkins merges the table with the save and takes out withdrawn skins before choosing,
 * so a withdrawn skin is not put on from the save.
 */
#include "core/helpers/GameHelper.h"
#include "core/storage/SavedState.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/skins/SkinPresenter.h"
#include "services/backend/AppConfigManager.h"
#include "services/cloud/ABManager.h"

namespace KRGame {
namespace {

using SkinType = CharacterManager::SkinType;
/// By name, so that a skin that this version does not know is skipped.
template <class T>
using BySkinName = engine::OrderedMap<std::string, T>;

std::vector<SkinType> WithdrawnSkins()
{
    using enum SkinType;
    auto withdrawn = ABManager::SoldOutSkin().value_or(std::vector<SkinType>{});
    if (ZOKA::Global::AppConfigManager::Instance().SHMS())
        withdrawn.insert(withdrawn.end(),
                         {Special12, Special15, Special17, Special18, Special19, Special20, Special21});
    return withdrawn;
}

} // namespace

void CharacterManager::LoadSkins()
{
    const auto owned = SavedState::Load<BySkinName<bool>>(Keys::SKIN_SAVED_KEY).value_or(BySkinName<bool>{});
    for (auto& [name, skin] :
         GameHelper::ReadTable<BySkinName<SkinModel>>("Data/Skin").value_or(BySkinName<SkinModel>{})) {
        // A skin is unlocked if either source says so; the save cannot lock one that the table
        // gives away.
        skin.IsUnlocked = skin.IsUnlocked || owned.ValueOr(name);
        if (const auto type = engine::EnumNamed<SkinType>(name))
            skinModels[*type] = skin;
    }
    WithdrawSkins();
    // With no saved ownership the stored choice is not read, and Classic stays.
    if (!owned.empty())
        ChooseSavedSkin();
}

void CharacterManager::WithdrawSkins()
{
    for (const SkinType type : WithdrawnSkins()) {
        // Ownership is noted before the skin is erased. A type listed twice is not found the
        // second time, so it is noted once.
        if (const SkinModel* skin = skinModels.Find(type); skin && skin->IsUnlocked)
            withdrawnOwnedSkins.push_back(type);
        skinModels.erase(type);
    }
}

void CharacterManager::ChooseSavedSkin()
{
    const auto type =
        engine::EnumNamed<SkinType>(GameHelper::GetPlayerPrefForString(Keys::LATEST_SKIN_TYPE_KEY, "Classic"));
    // An unknown, withdrawn or locked choice leaves savedSkinType as it was.
    if (const SkinModel* skin = type ? skinModels.Find(*type) : nullptr; skin && skin->IsUnlocked) {
        savedSkinType = *type;
        TryWearSavedSkin();
    }
}

SkinPresenter* CharacterManager::BodySkin() const
{
    return currentNormalCharacterController ? CurrentCharacterTransform().Get<SkinPresenter>() : nullptr;
}

void CharacterManager::TryWearSavedSkin()
{
    // The order matters: the flag is set only when there is a body to dress, so earlier attempts
    // do not use up the single change.
    if (SkinPresenter* skin = BodySkin(); skin && !std::exchange(hasSetChangedSkin, true))
        skin->ChangeSkin(savedSkinType, true);
}

bool CharacterManager::Save()
{
    engine::OrderedMap<SkinType, bool> owned;
    for (const auto& [type, skin] : skinModels)
        owned[type] = skin.IsUnlocked;
    // Withdrawn skins are no longer in skinModels, so without this loop saving would lose the
    // player's ownership of them.
    for (const SkinType type : withdrawnOwnedSkins)
        owned[type] = true;
    SavedState::Save(Keys::SKIN_SAVED_KEY, owned);

    if (const SkinPresenter* skin = BodySkin()) {
        // The body is dressed only at the first tick, and a save may come sooner.
        savedSkinType = skin->CurrentSkinType().value_or(savedSkinType);
        GameHelper::SetPlayerPrefForString(Keys::LATEST_SKIN_TYPE_KEY, engine::NameOf(savedSkinType));
    }
    return true;
}

} // namespace KRGame
