#pragma once

/// The phone with which a visitor photographs dinosaurs. Its model is made when it is first shown.
class NPCPhonePresenter : public engine::Component {
public:
    void ShowPhone();
    void HidePhone();
    /// `call` runs with the flash.
    void TakePicture(engine::Seconds delay, engine::Action call = {});

private:
    void OnStart() override;
    void SetFlash(bool on);

    engine::Ref<engine::Object> light;
};
