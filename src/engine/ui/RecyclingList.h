#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view that has objects only for the rows in sight, and uses them again. Row 3's object is named "Row3".
class RecyclingList : public ScrollView {
public:
    class Delegate {
    public:
        virtual int GetNumberOfCells() = 0;
        virtual float GetCellViewSize(int index) = 0;
        /// Takes a cell from `list.GetCellView`, fills it in and returns it.
        virtual Component& GetCellView(RecyclingList& list, int index) = 0;

    protected:
        ~Delegate() = default;
    };

    using ScrollView::ScrollView;

    /// It must last as long as the list: usually it is the dialog that the list is in.
    void SetDelegate(Delegate& value);
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    /// A spare or new instance of the template at `address`, whose root has a `T`. The list sizes and places it. A
    /// spare one still has the listeners of its last row.
    template <class T>
    T& GetCellView(std::string_view address)
    {
        return TakeCell(address).Require<T>();
    }

    /// Asks the delegate for everything anew, and goes to the start.
    void ReloadData();
    /// The same, staying where it is.
    void ReloadInPlace();
    /// Brings that row to the start of the view, as far as the content allows.
    void JumpToDataIndex(int index);
    /// The objects of the rows in sight, in order.
    std::vector<Object*> VisibleCells() const;

private:
    struct Cell {
        Ref<Object> object;
        std::string address;
        /// None while it is spare.
        std::optional<int> row;
    };
    struct Span {
        float start;
        float length;
    };

    void OnLateUpdate() override;
    Object& TakeCell(std::string_view address);
    void MeasureRows();
    void ShowRowsInSight();
    void ShowRow(int index);

    Delegate* delegate = nullptr;
    float spacing = 0;
    bool loaded = false;
    std::vector<Span> rows;
    std::vector<Cell> cells;
};

} // namespace engine::ui
