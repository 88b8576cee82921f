/*
 * Parses the text of SVG attributes into lengths, number lists, paths, matrices and colours,
 * keeping no state between calls. Scanner walks a string view from front to back; numbers()
 * collects its values, and pathData() mixes them with command letters and arc flags. Path data
 * ends up as moves, lines, cubics and closes: quadratics are raised to cubics in place and arcs go
 * through arcTo(). transform() and color() cut out the text between their parentheses and hand it
 * to numbers(), so arguments there follow the same separator rules. A failure anywhere abandons
 * the whole value instead of returning the part read so far.
 */
#include "platform/clips/SvgSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace platform::clips::svg {

namespace {

// Factor from degrees, as SVG writes angles, to the radians the trigonometric calls take; 90
// becomes about 1.5708.
constexpr double degrees = std::numbers::pi / 180;

// Commas and white space are interchangeable, so "1,2", "1 2" and "1, 2" all scan alike.
bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

/// Reads numbers and flags off the front of a text, as path data packs them ("1-2.5.5" is three numbers).
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    void skipSeparators() {
        while (_at < _text.size() && isSeparator(_text[_at]))
            ++_at;
    }
    // Skips separators first, so that trailing blanks do not look like one more value.
    bool done() {
        skipSeparators();
        return _at >= _text.size();
    }
    // Moves past separators but not past the character it returns. The '\0' at the end of the text
    // matches neither a number start nor a flag, so callers need no separate end check.
    char peek() {
        skipSeparators();
        return _at < _text.size() ? _text[_at] : '\0';
    }
    // Does not skip separators itself; pathData() calls it right after atNumber(), whose peek()
    // has already moved to the command letter.
    char take() { return _at < _text.size() ? _text[_at++] : '\0'; }
    // Looks at one character only: "-x" passes here and is then refused by number().
    bool atNumber() {
        const char c = peek();
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }
    // Takes the longest number at the front and leaves the rest. In "1-2.5.5" the first call stops
    // at the minus, the second at the second point, and the third reads .5. On failure the
    // position stays before the unread text.
    std::optional<double> number() {
        skipSeparators();
        std::size_t at = _at;
        // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over
        // here.
        if (at < _text.size() && _text[at] == '+')
            ++at;
        double value = 0;
        const auto [end, ec] = std::from_chars(_text.data() + at, _text.data() + _text.size(), value);
        if (ec != std::errc())
            return std::nullopt;
        _at = std::size_t(end - _text.data());
        return value;
    }
    // Reads exactly one digit, because arc flags may be packed against what follows: "0110" after
    // the angle is the flags 0 and 1, then the x coordinate 10. number() would swallow all four
    // digits.
    std::optional<bool> flag() {
        const char c = peek();
        if (c != '0' && c != '1')
            return std::nullopt;
        ++_at;
        return c == '1';
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

// Appends an elliptical arc as cubic curves of at most a quarter turn each.
void arcTo(VectorPath& path, Vec2 from, double rx, double ry, double angle, bool large, bool sweep, Vec2 to) {
    // An arc that ends where it starts draws nothing; the two points would not determine an
    // ellipse.
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A flat ellipse becomes a straight line, which also keeps the divisions by the radii below
    // away from zero.
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    // The work is done in the ellipse's own axes, with the origin at the middle of the chord: (x1,
    // y1) is the start there and (-x1, -y1) the end.
    const double phi = angle * degrees, cs = std::cos(phi), sn = std::sin(phi);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    // Above 1, the radii are too small to span the chord, so both grow by the same factor until
    // they just do. From (0,0) to (10,0) with radii 2, x1 is -5, lambda is 6.25, and the radii
    // become 5.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Scales the offset of the centre from the chord's middle. When the radii only just fit,
    // rounding can push num slightly below zero, and the max keeps the square root from giving
    // NaN.
    double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses of this size pass through both points, with centres on opposite sides of the
    // chord; the two flags together pick the side.
    if (large == sweep)
        k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = cs * cx1 - sn * cy1 + (from.x + to.x) / 2;
    const double cy = sn * cx1 + cs * cy1 + (from.y + to.y) / 2;
    // Signed angle from u to v, from -pi to pi.
    auto angleOf = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double theta = angleOf(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = angleOf((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The angle found is the shorter way round, so a whole turn is added or removed where its sign
    // disagrees with the sweep flag: -90 degrees with sweep set becomes 270.
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    // The small subtraction keeps a half turn at two segments when rounding makes the ratio
    // 2.0000000001, and the minimum of one keeps the step division valid.
    const int segments = std::max(1, int(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
    const double step = delta / segments;
    // Handle length that makes a cubic follow an arc of this step, about 0.5523 for a quarter
    // turn. It takes the sign of step, so handles point the right way for either sweep.
    const double t = 4.0 / 3.0 * std::tan(step / 4);
    auto point = [&](double a) {
        const double ex = rx * std::cos(a), ey = ry * std::sin(a);
        return Vec2{cs * ex - sn * ey + cx, sn * ex + cs * ey + cy};
    };
    // A direction, not a position, so the centre is not added.
    auto derivative = [&](double a) {
        const double ex = -rx * std::sin(a), ey = ry * std::cos(a);
        return Vec2{cs * ex - sn * ey, sn * ex + cs * ey};
    };
    double a = theta;
    for (int i = 0; i < segments; ++i) {
        const double b = a + step;
        // The last segment ends on the given point itself, so rounding leaves no gap before the
        // next command.
        const Vec2 p0 = point(a), p3 = i + 1 == segments ? to : point(b);
        path.curveTo(p0 + derivative(a) * t, p3 - derivative(b) * t, p3);
        a = b;
    }
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr NamedColor namedColors[] = {
    {"black", 0x000000},  {"white", 0xffffff},   {"red", 0xff0000},    {"green", 0x008000},  {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"gray", 0x808080},    {"grey", 0x808080},   {"orange", 0xffa500}, {"lime", 0x00ff00},
    {"cyan", 0x00ffff},   {"magenta", 0xff00ff}, {"purple", 0x800080}, {"silver", 0xc0c0c0},
};

} // namespace

// The whole text must be used up: "12" and "12px" give 12, while "12%" and "12em" give nothing.
std::optional<double> length(std::string_view text) {
    while (!text.empty() && isSeparator(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSeparator(text.back()))
        text.remove_suffix(1);
    // A bare "px" keeps its letters and then fails as a number.
    if (text.size() > 2 && text.substr(text.size() - 2) == "px")
        text.remove_suffix(2);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Empty or blank text is a valid empty list, not a failure; callers that need a certain count
// check it themselves.
std::optional<std::vector<double>> numbers(std::string_view text) {
    Scanner s(text);
    std::vector<double> out;
    while (!s.done()) {
        auto n = s.number();
        if (!n)
            return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

// Each pass of the loop handles one command with one set of arguments. current is the pen, start
// the point a close returns to, and lastControl the control point that S and T mirror.
std::optional<VectorPath> pathData(std::string_view text) {
    Scanner s(text);
    VectorPath path;
    Vec2 current, start, lastControl;
    char command = '\0', previous = '\0';
    while (!s.done()) {
        // A number where a letter could stand repeats the last command, so "L1 1 2 2" draws two
        // lines. Before any command it is an error.
        if (!s.atNumber()) {
            command = s.take();
        } else if (command == '\0') {
            return std::nullopt;
        }
        const bool relative = command >= 'a' && command <= 'z';
        // Fixed for the whole command, so every point of a relative curve is measured from where
        // the pen was before it. "m10 10 5 0 5 0" reaches (10,10), (15,10) and (20,10).
        const Vec2 base = relative ? current : Vec2{};
        auto num = [&]() { return s.number(); };
        auto pointArg = [&]() -> std::optional<Vec2> {
            auto x = num();
            auto y = x ? num() : std::nullopt;
            if (!y)
                return std::nullopt;
            return Vec2{*x, *y} + base;
        };
        switch (command) {
        case 'M':
        case 'm': {
            auto p = pointArg();
            if (!p)
                return std::nullopt;
            path.moveTo(*p);
            current = start = *p;
            // Further pairs after a move are lines.
            command = relative ? 'l' : 'L';
            break;
        }
        case 'L':
        case 'l': {
            auto p = pointArg();
            if (!p)
                return std::nullopt;
            path.lineTo(*p);
            current = *p;
            break;
        }
        case 'H':
        case 'h': {
            auto x = num();
            if (!x)
                return std::nullopt;
            current.x = *x + (relative ? current.x : 0);
            path.lineTo(current);
            break;
        }
        case 'V':
        case 'v': {
            auto y = num();
            if (!y)
                return std::nullopt;
            current.y = *y + (relative ? current.y : 0);
            path.lineTo(current);
            break;
        }
        case 'C':
        case 'c': {
            auto c1 = pointArg();
            auto c2 = c1 ? pointArg() : std::nullopt;
            auto p = c2 ? pointArg() : std::nullopt;
            if (!p)
                return std::nullopt;
            path.curveTo(*c1, *c2, *p);
            lastControl = *c2;
            current = *p;
            break;
        }
        case 'S':
        case 's': {
            auto c2 = pointArg();
            auto p = c2 ? pointArg() : std::nullopt;
            if (!p)
                return std::nullopt;
            // Only a cubic just before leaves a control point worth mirroring; after anything else
            // the pen position itself is used. With the pen at (10,0) and the last control at
            // (8,3), the mirrored one is (12,-3).
            const bool smooth = std::string_view("CcSs").find(previous) != std::string_view::npos;
            const Vec2 c1 = smooth ? current * 2 - lastControl : current;
            path.curveTo(c1, *c2, *p);
            lastControl = *c2;
            current = *p;
            break;
        }
        case 'Q':
        case 'q':
        case 'T':
        case 't': {
            std::optional<Vec2> q;
            if (command == 'Q' || command == 'q') {
                q = pointArg();
            } else {
                const bool smooth = std::string_view("QqTt").find(previous) != std::string_view::npos;
                q = smooth ? current * 2 - lastControl : current;
            }
            auto p = q ? pointArg() : std::nullopt;
            if (!p)
                return std::nullopt;
            // Raises the quadratic to an equal cubic by going two thirds of the way from each end
            // to its control: (0,0), (3,3), (6,0) gets the controls (2,2) and (4,2).
            path.curveTo(current + (*q - current) * (2.0 / 3), *p + (*q - *p) * (2.0 / 3), *p);
            // Keeps the quadratic control, not a cubic one, because a following T mirrors this
            // point.
            lastControl = *q;
            current = *p;
            break;
        }
        case 'A':
        case 'a': {
            // Radii and angle are read as plain numbers, since a relative arc offsets only its end
            // point.
            auto rx = num();
            auto ry = rx ? num() : std::nullopt;
            auto angle = ry ? num() : std::nullopt;
            auto large = angle ? s.flag() : std::nullopt;
            auto sweep = large ? s.flag() : std::nullopt;
            auto p = sweep ? pointArg() : std::nullopt;
            if (!p)
                return std::nullopt;
            arcTo(path, current, *rx, *ry, *angle, *large, *sweep, *p);
            current = *p;
            break;
        }
        case 'Z':
        case 'z':
            path.close();
            // A relative command after a close is measured from the start of the subpath, not from
            // the last point drawn.
            current = start;
            break;
        default: return std::nullopt;
        }
        previous = command;
    }
    return path;
}

std::optional<Matrix> transform(std::string_view text) {
    Matrix result;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSeparator(text[at]))
            ++at;
        if (at >= text.size())
            break;
        const std::size_t open = text.find('(', at);
        // A missing opening parenthesis is carried over into close, so the one test below covers
        // both.
        const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view name = text.substr(at, open - at);
        // Allows blanks between the name and its parenthesis, as in "scale (2)".
        while (!name.empty() && isSeparator(name.back()))
            name.remove_suffix(1);
        const auto args = numbers(text.substr(open + 1, close - open - 1));
        if (!args)
            return std::nullopt;
        const auto& v = *args;
        // Supplies arguments SVG lets authors omit: translate(5) has y 0, scale(2) uses 2 for both
        // axes, and rotate(90) turns about the origin.
        auto arg = [&](std::size_t i, double fallback) { return i < v.size() ? v[i] : fallback; };
        Matrix m;
        if (name == "matrix" && v.size() == 6)
            m = {v[0], v[1], v[2], v[3], v[4], v[5]};
        else if (name == "translate" && !v.empty())
            m = Matrix::translation(v[0], arg(1, 0));
        else if (name == "scale" && !v.empty())
            m = Matrix::scaling(v[0], arg(1, v[0]));
        else if (name == "rotate" && !v.empty())
            m = Matrix::translation(arg(1, 0), arg(2, 0)) * Matrix::rotation(v[0] * degrees) *
                Matrix::translation(-arg(1, 0), -arg(2, 0));
        else if (name == "skewX" && v.size() == 1)
            m = {1, 0, std::tan(v[0] * degrees), 1, 0, 0};
        else if (name == "skewY" && v.size() == 1)
            m = {1, std::tan(v[0] * degrees), 0, 1, 0, 0};
        else
            return std::nullopt;
        // Products apply their right-hand factor first, as the rotation about a centre above
        // relies on. "translate(10,0) scale(2)" therefore takes (1,0) to (2,0) and then to (12,0).
        result = result * m;
        at = close + 1;
    }
    return result;
}

std::optional<Color> color(std::string_view text) {
    while (!text.empty() && isSeparator(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSeparator(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text[0] == '#') {
        std::uint32_t hex = 0;
        const auto digits = text.substr(1);
        // If nothing can be parsed, the returned pointer stays at the first digit, so this
        // comparison catches bad characters at any place.
        if ((digits.size() != 3 && digits.size() != 6) ||
            std::from_chars(digits.data(), digits.data() + digits.size(), hex, 16).ptr != digits.data() + digits.size())
            return std::nullopt;
        // Doubles each digit of the short form: #f80 becomes 0xff8800.
        if (digits.size() == 3)
            hex = ((hex & 0xf00) << 12) | ((hex & 0xf00) << 8) | ((hex & 0xf0) << 8) | ((hex & 0xf0) << 4) |
                  ((hex & 0xf) << 4) | (hex & 0xf);
        return Color::rgb(hex);
    }
    if (text.substr(0, 4) == "rgb(" && text.back() == ')') {
        const auto v = numbers(text.substr(4, text.size() - 5));
        if (!v || v->size() != 3)
            return std::nullopt;
        // Channels go from 0-255 to 0-1, so 51 becomes 0.2, with full opacity.
        return Color{float((*v)[0] / 255), float((*v)[1] / 255), float((*v)[2] / 255), 1};
    }
    for (const auto& named : namedColors)
        if (named.name == text)
            return Color::rgb(named.rgb);
    return std::nullopt;
}

} // namespace platform::clips::svg
