#pragma once

#include "engine/ui/Text.h"

namespace engine::ui {

/// Sizes or places rectangles. It is run at the end of a frame in which something it depends on has changed, and only
/// while it is active; `UpdateLayout` brings that forward.
class Layout : public Widget {
public:
    void Invalidate() { valid = false; }
    /// Invalidates the layouts on that object.
    static void InvalidateOn(const Object& object);

protected:
    virtual void Arrange() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void UpdateLayout();

    /// The order of its object's children when it last ran.
    std::vector<Object*> arranged;
    bool valid = false;
};

void UpdateLayout();

enum class Direction { Horizontal, Vertical };

/// Lines up the active children that have a `Rect`, from the left or the top. It anchors them at its top left corner.
class LayoutGroup : public Layout {
public:
    explicit LayoutGroup(Direction direction, float spacing = 0) : direction(direction), spacing(spacing) {}

    float Spacing() const { return spacing; }
    LayoutGroup& SetSpacing(float value);
    const Insets& Padding() const { return padding; }
    LayoutGroup& SetPadding(Insets value);
    /// One of `Align`; centred at first.
    LayoutGroup& SetAlignment(Vec2 value);
    /// Makes the children of a column as wide as it is, and those of a row as high.
    LayoutGroup& SetStretchesChildren(bool value);
    /// Makes a column as high as its children, and a row as wide.
    LayoutGroup& SetFitsContent(bool value);
    /// Makes a grid: that many children side by side in each line of a column, or stacked in each of a row.
    LayoutGroup& SetLanes(int count);

private:
    template <class T>
    LayoutGroup& Change(T& setting, T value)
    {
        setting = value;
        Invalidate();
        return *this;
    }

    void Arrange() override;
    std::vector<Rect*> Members() const;
    /// The extent of each line along the direction.
    std::vector<float> LineLengths(std::span<Rect* const> members) const;
    void PlaceLine(std::span<Rect* const> line, float start, float length);
    int Along() const { return direction == Direction::Horizontal ? 0 : 1; }

    Direction direction;
    float spacing;
    Insets padding;
    Vec2 alignment = Align::CENTER;
    bool stretchesChildren = false;
    bool fitsContent = false;
    int lanes = 1;
};

/// Makes the rectangle of the `Text` on its object as wide or as high as the text, up to a limit.
class TextFitter : public Layout {
public:
    explicit TextFitter(Direction direction, float limit = std::numeric_limits<float>::max())
        : direction(direction), limit(limit)
    {}

private:
    void Arrange() override;

    Direction direction;
    float limit;
};

} // namespace engine::ui
