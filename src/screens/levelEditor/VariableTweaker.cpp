/*
 * Builds a panel that edits `Config` values in place while the program runs. `rows()` pairs each
 * label with a `Modder` that points at one `Config` field, and `setUp()` turns every pair into a
 * text field and a `TextBox` laid out by `rowPosition()`. On a box's "change" event the typed text
 * goes through `setFromText()`, which parses and checks it before `setVal()` writes through the
 * pointer. Text that is refused leaves both the field and the box as they are.
 */
#include "screens/levelEditor/VariableTweaker.h"

#include "core/Config.h"
#include "gui/widgets/TextBox.h"
#include "platform/base/NumberText.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"

#include <cmath>

namespace {

// Returns a view into `text`, not a copy, so the result lives only as long as the characters it
// was cut from. Text of nothing but blanks gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// An empty part is 0; anything that is not a finite number of sensible size gives none.
std::optional<double> part(std::string_view text) {
    // Trimming comes before the empty test, so a part of only blanks, as the second one in "4, ",
    // also counts as 0.
    text = trimmed(text);
    if (text.empty())
        return 0.0;
    const auto value = platform::NumberText::parseDouble(text);
    // Finiteness needs its own test: a comparison with not-a-number is false, so the magnitude
    // check alone would let it through.
    if (!value || !std::isfinite(*value) || std::abs(*value) > Modder::MAX_MAGNITUDE)
        return std::nullopt;
    return value;
}

} // namespace

// The factories set exactly one of the three pointers, so when neither the vector nor the integer
// is there, `_real` can be dereferenced.
platform::Vec2 Modder::val() const {
    if (_vector)
        return *_vector;
    if (_integer)
        return {static_cast<double>(*_integer), 0};
    return {*_real, 0};
}

// Writes without checking size or zero; `setFromText()` has done both before it calls this. It is
// const because only the pointed-to field changes. A scalar drops `value.y`, and an integer is cut
// toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
void Modder::setVal(platform::Vec2 value) const {
    if (_vector)
        *_vector = value;
    else if (_integer)
        *_integer = static_cast<int>(std::trunc(value.x));
    else
        *_real = value.x;
}

bool Modder::setFromText(std::string_view text) const {
    const auto comma = text.find(',');
    const auto x = part(text.substr(0, comma));
    // Stays 0 when there is no comma, so typing "7" for a vector writes (7, 0).
    std::optional<double> y = 0.0;
    if (comma != std::string_view::npos) {
        const std::string_view rest = text.substr(comma + 1);
        // Cuts at the next comma: for "4,2.5,9" `rest` is "2.5,9" and y is read from "2.5".
        y = part(rest.substr(0, rest.find(',')));
    }
    // Both parts must parse before anything is written, even for a scalar that has no use for y:
    // "3,x" is refused as a whole.
    if (!x || !y)
        return false;
    // The zero test looks at what would be stored, not at what was typed: 0.6 in a whole-number
    // divisor would be cut to 0, so it is refused, while a real divisor takes it.
    const double written = _integer ? std::trunc(*x) : *x;
    if (_divisor && written == 0)
        return false;
    setVal({*x, *y});
    return true;
}

std::string Modder::text() const {
    using platform::NumberText::format;
    const platform::Vec2 value = val();
    if (_vector)
        return format(value.x) + "," + format(value.y);
    if (_integer)
        return format(*_integer);
    return format(value.x);
}

std::vector<VariableTweaker::Row> VariableTweaker::rows() {
    using M = Modder;
    // The second argument `true` marks a value that must not become 0. The order here decides the
    // place on the panel, since `tweakVar()` numbers rows as they come.
    return {
        {"turn easing", M::real(Config::SHELL_TURN_EASING, true)},
        {"max turn speed", M::real(Config::SHELL_MAX_TURN_SPEED)},
        {"water boyancy", M::real(Config::WATER_BOYANCY)},
        {"temp one", M::real(Config::TEMP_ONE)},
        {"temp two", M::real(Config::TEMP_TWO)},
        {"temp three", M::real(Config::TEMP_THREE)},
        {"mover speed", M::real(Config::MOVING_BARRIER_SPEED)},
        {"repulsor strngth", M::real(Config::REPULSOR_STRENGTH)},
        {"repulsor range", M::real(Config::REPULSOR_RANGE, true)},
        {"repulsor exponent", M::real(Config::REPULSOR_EXPONENT)},
        {"ghost speed", M::real(Config::GHOST_SPEED)},
        {"ghost time", M::real(Config::GHOST_LENGTH)},
        {"grapple length", M::real(Config::GRAPPLE_MAX_LENGTH)},
        {"wind strength", M::real(Config::WIND_STRENGTH)},
        {"num shrapnel", M::integer(Config::NUM_SHRAPNELS, true)},
        {"grapple gravity", M::real(Config::GRAPPLE_ENGAGED_GRAVITY)},
        {"parachute path", M::vector(Config::PARACHUTE_SPEED)},
        {"ball bounciness", M::real(Config::BALL_RESTITUTION)},
        {"ball friction", M::real(Config::BALL_FRICTION)},
        {"gravity", M::real(Config::GRAVITY)},
        {"cannon force", M::real(Config::CANNON_FORCE)},
        {"top speed", M::real(Config::TOP_SPEED, true)},
        {"thrust force", M::real(Config::DIRECTIONAL_ROCKET_FORCE)},
        {"dampening", M::real(Config::SHELL_DAMPENING)},
        {"horizontalDampening", M::real(Config::HORIZONTAL_DAMPENING)},
        {"perp dampening delay", M::real(Config::PERPENDICULAR_ROCKET_ENGAGED_DAMPENING_DELAY)},
        {"thrust horizontalDampening", M::real(Config::ROCKET_ENGAGED_HORIZONTAL_DAMPENING)},
        {"thrusting dampening", M::real(Config::ROCKET_ENGAGED_DAMPENING)},
        {"perp thrust dampening", M::real(Config::PERPENDICULAR_ROCKET_ENGAGED_DAMPENING)},
        {"thrust lerp frames", M::integer(Config::FRAMES_TO_CHANGE_THRUST)},
        {"1 = linear, 0 = x^2", M::integer(Config::LERP_LINEAR)},
        {"rocket burn time", M::real(Config::ROCKET_FIRE_LENGTH)},
        {"bouncer bounciness", M::integer(Config::BOUNCER_RESTITUTION)},
    };
}

// Fills a column from top to bottom before starting the next: index 20 gives column 1 and row 2,
// so (240, 60).
platform::Vec2 VariableTweaker::rowPosition(int index) {
    const int column = index / ROWS_PER_COLUMN, row = index % ROWS_PER_COLUMN;
    return {COLUMN_WIDTH * column, ROW_HEIGHT * row};
}

void VariableTweaker::setUp() {
    Clip::setUp();
    const auto all = rows();
    // Rounds up so that a partly filled column still gets background: 33 rows give (33 + 17) / 18
    // = 2 columns, 480 wide. The rectangle is added first and so lies behind the labels and boxes.
    const int columns = (static_cast<int>(all.size()) + ROWS_PER_COLUMN - 1) / ROWS_PER_COLUMN;
    addChild(platform::clips::VectorShape::rectangle({0, 0, COLUMN_WIDTH * columns, PANEL_HEIGHT},
                                                     platform::Color::rgb(0x666666)));
    for (const auto& row : all)
        tweakVar(row);
}

void VariableTweaker::tweakVar(const Row& row) {
    const platform::Vec2 at = rowPosition(_rowCount++);
    auto label = platform::create<platform::clips::TextField>();
    label->setText(row.label);
    // Wide enough for the longest label on one line.
    label->setBox({0, 0, LABEL_WIDTH, ROW_HEIGHT});
    label->setPosition(at);
    addChild(label);

    auto box = platform::create<TextBox>(50, 20, 0, false, 12, "arial", nullptr, false);
    box->setText(row.modder.text());
    box->setPosition(at + platform::Vec2{LABEL_WIDTH + 2, 0});
    // The listener outlives `row`, which belongs to the local list in `setUp()`, so it takes its
    // own copy of the modder; the copy points at the same field.
    const Modder modder = row.modder;
    // The box holds this listener, so a strong pointer to the box in here would keep it alive for
    // good.
    box->addEventListener("change", [weak = std::weak_ptr(box), modder](platform::Event&) {
        if (auto self = weak.lock())
            modder.setFromText(self->getText());
    });
    addChild(box);
    _boxes.push_back(box);
}
