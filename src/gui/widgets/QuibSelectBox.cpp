/*
 * Builds a drop-down list and its scrollbar on ready-made art whose parts are looked up by member
 * name. Setting the data list makes one clip per row, and a click on a row goes through select,
 * which stores the entry, updates the label and dispatches the change event, before the list is
 * closed. Opening and closing only attach and detach the items clip, so rows and scroll position
 * outlive a closed list. The scrollbar turns pointer positions into slider positions and shifts
 * the content by the same share of its overhang.
 */
#include "gui/widgets/QuibSelectBox.h"

#include "core/utils/LogText.h"
#include "gui/tweens/UiServices.h"

#include <algorithm>
#include <cmath>

using platform::clips::Clip;
using platform::clips::PointerEvent;

namespace {
// One source serves every box. While it is empty, addRow builds a plain row itself.
std::function<std::shared_ptr<Clip>()>& rowSource() {
    static std::function<std::shared_ptr<Clip>()> source;
    return source;
}
} // namespace

void QuibSelectBox::setRowSource(std::function<std::shared_ptr<Clip>()> source) {
    rowSource() = std::move(source);
}

std::string QuibSelectBoxData::toString() const {
    return "Data[label=" + label + ", value=" + (value ? logText::of(*value) : std::string("null")) + "]";
}

// Scrollbar

void QuibScrollbar::setUp() {
    EventDispatcher::setUp();
    if (!scrollbarGfx || !objectToScroll)
        return;
    // The content's starting y is the zero point for all later scrolling, so it must be in its
    // resting place by now.
    topY = objectToScroll->y();
    _track = scrollbarGfx->member("track");
    _slider = scrollbarGfx->member("slider");
    if (!_track || !_slider)
        return;
    _slider->setY(GUTTER_TOP);
    // With a track 200 high and a slider 20 high this gives 200 - 20 - 10 - 10 = 160, so the
    // slider's y runs from 20 to 180. A result of 0 or less turns scrolling off.
    boundsHeight = _track->height() - GUTTER_TOP - GUTTER_BOTTOM - _slider->height() / 2;
    std::weak_ptr<QuibScrollbar> weak = self<QuibScrollbar>();
    auto down = [weak](platform::Event& e) {
        if (auto bar = weak.lock())
            if (auto* pointer = dynamic_cast<PointerEvent*>(&e))
                bar->startDrag(*pointer);
    };
    _track->addEventListener("mouseDown", down);
    _slider->addEventListener("mouseDown", down);
}

double QuibScrollbar::value() const {
    return _slider && boundsHeight > 0 ? (_slider->y() - GUTTER_TOP) / boundsHeight : 0;
}

// Moves the slider alone; the content moves only through scrollTo. With a travel of 160, a value
// of 0.5 puts the slider at y 100.
void QuibScrollbar::setValue(double value) {
    if (_slider)
        _slider->setY(value * boundsHeight + GUTTER_TOP);
}

void QuibScrollbar::scrollTo(double y) {
    if (!_slider || boundsHeight <= 0)
        return;
    _slider->setY(y);
    const double f = (y - GUTTER_TOP) / boundsHeight;
    // The overhang is the content height less the height of the mask on its parent; without a mask
    // the window counts as 0. Content 500 high behind a mask of 200, with the slider halfway, ends
    // up 150 above topY.
    const double content = std::floor(objectToScroll->height());
    double window = 0;
    if (auto parent = objectToScroll->parent(); parent && parent->mask())
        window = std::floor(parent->mask()->height());
    objectToScroll->setY(topY - (content - window) * f);
}

void QuibScrollbar::startDrag(PointerEvent& e) {
    e.stopPropagation();
    const double y = scrollbarGfx->globalToLocal(e.stagePosition).y;
    // Runs before the checks below, so a press on the track moves the slider there even when no
    // drag can start.
    scrollTo(y);
    auto stage = UiServices::stage();
    // A second press during a drag must not register again: it would overwrite both keys, and the
    // first pair of listeners could no longer be removed.
    if (!stage || _dragging)
        return;
    _dragging = true;
    std::weak_ptr<QuibScrollbar> weak = self<QuibScrollbar>();
    _frameKey = stage->addEventListener("enterFrame", [weak](platform::Event&) {
        if (auto bar = weak.lock())
            bar->dragFrame();
    });
    // The release is heard on the stage, so a drag also ends when the pointer has left the
    // scrollbar.
    _upKey = stage->addEventListener("mouseUp", [weak](platform::Event&) {
        if (auto bar = weak.lock())
            bar->endDrag();
    });
}

void QuibScrollbar::dragFrame() {
    auto stage = UiServices::stage();
    if (!stage || !_slider)
        return;
    // The drag holds the slider within its travel, from the first move on.
    const double y = scrollbarGfx->globalToLocal(stage->pointer()).y;
    scrollTo(std::clamp(y, GUTTER_TOP, GUTTER_TOP + boundsHeight));
    // Sent on every frame of the drag, whether or not the pointer has moved.
    platform::clips::PointerEvent move("mouseMove");
    dispatchEvent(move);
}

void QuibScrollbar::endDrag() {
    if (!_dragging)
        return;
    _dragging = false;
    if (auto stage = UiServices::stage()) {
        stage->removeEventListener("enterFrame", _frameKey);
        stage->removeEventListener("mouseUp", _upKey);
    }
    platform::clips::PointerEvent up("mouseUp");
    dispatchEvent(up);
}

// Select box

void QuibSelectBox::setUp() {
    Clip::setUp();
    if (!gfx)
        return;
    addChild(gfx);
    _selectedLabel = gfx->memberAs<platform::clips::TextField>("selectedLabel");
    if (_selectedLabel)
        _selectedLabel->setText("");
    _openButton = gfx->member("openButton");
    _items = gfx->member("items");
    if (_items) {
        // The list starts closed. isOpen reads the parent of this clip, so attaching and detaching
        // it is the whole open state.
        _items->removeFromParent();
        if (auto scroller = _items->member("itemsScroller"))
            _itemsHolder = scroller->member("itemsHolder");
        if (_itemsHolder) {
            _itemsHolder->removeChildren();
            _scrollbar = platform::create<QuibScrollbar>(_items->member("scrollbar"), _itemsHolder);
        }
    }
    std::weak_ptr<QuibSelectBox> weak = self<QuibSelectBox>();
    if (_openButton)
        _openButton->addEventListener("click", [weak](platform::Event&) {
            if (auto box = weak.lock())
                box->isOpen() ? box->closeList() : box->open();
        });
    for (const char* type : {"mouseDown", "mouseUp"})
        addEventListener(type, [](platform::Event& e) {
            if (auto* pointer = dynamic_cast<PointerEvent*>(&e))
                pointer->stopPropagation();
        });
}

void QuibSelectBox::open() {
    if (gfx && _items)
        gfx->addChild(_items);
}

void QuibSelectBox::closeList() {
    if (_items)
        _items->removeFromParent();
}

// The empty entry is always the first row, at y 0, and the data follows from y 23. The current
// selection and its label stay as they are until the next select.
void QuibSelectBox::setDataList(std::vector<QuibSelectBoxData> dataList) {
    _dataList = std::move(dataList);
    if (_itemsHolder)
        _itemsHolder->removeChildren();
    _rows = 0;
    addRow(QuibSelectBoxData{});
    for (const auto& data : _dataList)
        addRow(data);
}

// The row is not stored in _dataList, so the next setDataList drops it.
void QuibSelectBox::addLabelValue(const std::string& label, int value) {
    addRow(QuibSelectBoxData{label, value});
}

// With duplicate values the first entry wins. No value, or one not in the list, selects the empty
// entry, and the change event is sent either way.
void QuibSelectBox::setSelectedValue(std::optional<int> value) {
    for (const auto& data : _dataList)
        if (value && data.value == value) {
            select(data);
            return;
        }
    select(QuibSelectBoxData{});
}

void QuibSelectBox::select(const QuibSelectBoxData& data) {
    // Stored before the event goes out, so that listeners reading selectedData get the new entry.
    _selected = data;
    if (_selectedLabel)
        _selectedLabel->setText(data.label);
    platform::Event e(SELECTED_CHANGED_EVENT);
    dispatchEvent(e);
}

void QuibSelectBox::addRow(const QuibSelectBoxData& data) {
    if (!_itemsHolder)
        return;
    auto row = rowSource() ? rowSource()() : nullptr;
    if (!row) {
        row = platform::create<Clip>();
        auto label = platform::create<platform::clips::TextField>();
        label->setName("label");
        row->addChild(label);
        // Registered as a member so that the lookup below finds it just as in a drawn row.
        row->setMember("label", label);
    }
    if (auto label = row->memberAs<platform::clips::TextField>("label"))
        label->setText(data.label);
    row->setY(ROW_HEIGHT * _rows++);
    _itemsHolder->addChild(row);
    std::weak_ptr<QuibSelectBox> weak = self<QuibSelectBox>();
    // The entry is captured by copy, so the row does not depend on _dataList. The list is still
    // open while listeners handle the change.
    row->addEventListener("click", [weak, data](platform::Event&) {
        if (auto box = weak.lock()) {
            box->select(data);
            box->closeList();
        }
    });
}
