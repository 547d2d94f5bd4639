#pragma once

/// The mark on the ground to which a visitor is to be led. The park has one, tagged "Destination".
class DestinationPresenter : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/Destination";

    /// Runs once, when the avatar steps on the mark.
    engine::Action OnPlayerArrive;

    void ShowDestination(engine::Vec3 position);
    void HideDestination();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
