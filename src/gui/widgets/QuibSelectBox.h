#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/clips/Clip.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One entry of a drop-down: the label shown and the value it stands for (none for the empty entry).
struct QuibSelectBoxData {
    std::string label;
    std::optional<int> value;
    std::string toString() const;
};

/// Scrolls a masked column of content with a drawn track and slider (`track`, `slider`): the slider's travel,
/// 20 pixels below the top of the track to 10 above its bottom, maps onto the content's overhang.
class QuibScrollbar : public platform::EventDispatcher {
public:
    static constexpr double GUTTER_TOP = 20, GUTTER_BOTTOM = 10;

    QuibScrollbar(std::shared_ptr<platform::clips::Clip> scrollbarGfx, std::shared_ptr<platform::clips::Clip> content)
        : scrollbarGfx(std::move(scrollbarGfx)), objectToScroll(std::move(content)) {}

    std::shared_ptr<platform::clips::Clip> scrollbarGfx, objectToScroll;
    double topY = 0;
    double boundsHeight = 0;

    double value() const;
    void setValue(double value);
    bool dragging() const { return _dragging; }
    /// Puts the slider at a track position and scrolls the content to match.
    void scrollTo(double y);

protected:
    void setUp() override;

private:
    void startDrag(platform::clips::PointerEvent& e);
    void dragFrame();
    void endDrag();

    std::shared_ptr<platform::clips::Clip> _track, _slider;
    bool _dragging = false;
    platform::EventDispatcher::Key _frameKey, _upKey;
};

/// The drop-down list of the developer tools: shows the chosen label; its open button drops down a scrolling list
/// of rows, and a row chosen closes the list and says SELECTED_CHANGED_EVENT, also when the choice is unchanged.
class QuibSelectBox : public platform::clips::Clip {
public:
    static constexpr const char* SELECTED_CHANGED_EVENT = "SelectBoxSELECTED_CHANGED_EVENT";
    static constexpr double ROW_HEIGHT = 23;

    explicit QuibSelectBox(std::shared_ptr<platform::clips::Clip> graphics) : gfx(std::move(graphics)) {}
    /// Where the drawn rows (`SelectBoxItem`, with a text field `label`) come from; a bare label until set.
    static void setRowSource(std::function<std::shared_ptr<platform::clips::Clip>()> source);

    std::shared_ptr<platform::clips::Clip> gfx;

    void setDataList(std::vector<QuibSelectBoxData> dataList);
    /// A row that value lookups never find.
    void addLabelValue(const std::string& label, int value);
    void setSelectedValue(std::optional<int> value);
    const std::optional<QuibSelectBoxData>& selectedData() const { return _selected; }
    bool isOpen() const { return _items && _items->parent() != nullptr; }
    const std::shared_ptr<platform::clips::Clip>& itemsHolder() const { return _itemsHolder; }
    const std::shared_ptr<QuibScrollbar>& scrollbar() const { return _scrollbar; }
    void open();
    void closeList();
    void select(const QuibSelectBoxData& data);

protected:
    void setUp() override;

private:
    void addRow(const QuibSelectBoxData& data);

    std::optional<QuibSelectBoxData> _selected;
    std::vector<QuibSelectBoxData> _dataList;
    std::shared_ptr<platform::clips::TextField> _selectedLabel;
    std::shared_ptr<platform::clips::Clip> _openButton, _items, _itemsHolder;
    std::shared_ptr<QuibScrollbar> _scrollbar;
    int _rows = 0;
};
