#pragma once

#include "engine/devices/TextDevice.h"

namespace platform {

/// Sets text in any script, in the bold weight of the installed fonts.
class PangoText : public engine::TextDevice {
public:
    PangoText();
    ~PangoText() override;

    engine::TextMetrics Measure(const engine::Paragraph& paragraph) override;
    engine::TextPicture Draw(const engine::Paragraph& paragraph, const engine::TextInk& ink,
                             float pixelsPerUnit) override;

private:
    class Typesetter;

    std::unique_ptr<Typesetter> typesetter;
};

} // namespace platform
