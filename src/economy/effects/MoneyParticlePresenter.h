#pragma once

/// The coin that turns over a place where money waits. It is golden while earnings are doubled.
class MoneyParticlePresenter : public engine::Component {
public:
    engine::Ref<engine::Object> normal;
    engine::Ref<engine::Object> gold;

    /// For a template: a child named "money" that has one.
    static engine::Object& Build(engine::Object& parent, engine::Vec3 localPosition);

private:
    void OnCreate() override;
};
