#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Whenever it is enabled, gives the label on its object the text of `key` and the language's font.
class LocalizedText : public engine::Component {
public:
    /// Empty leaves the label's text as it is.
    std::string key;

private:
    void OnEnable() override;
};
