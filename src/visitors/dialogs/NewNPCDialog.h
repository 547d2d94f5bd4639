#pragma once

#include "core/dialogs/BaseDialog.h"

namespace KRGame {
struct NPCMetaData;
}

/// Announces a kind of visitor that a dinosaur has drawn to the park, and offers it.
class NewNPCDialog : public BaseDialog {
public:
    engine::Ref<engine::Object> npcContainer;
    engine::Ref<engine::ui::Text> bonusText;
    engine::Ref<engine::ui::Button> unlockButton;

    NewNPCDialog& SetInfo(const KRGame::NPCMetaData& type);
    void Show() override;
};
