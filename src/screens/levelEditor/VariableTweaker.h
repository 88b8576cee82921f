#pragma once

#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TextBox;

/// The accessor of one tuning value of `Config`: a real, a whole number (which cuts the fraction of what is
/// written) or a 2D vector.
///
/// What is typed goes straight into the field, but only when it is a finite number within `MAX_MAGNITUDE`: a
/// half-typed "-" or "1e999" keeps the last good value, so the physics never sees not-a-number, and a value that a
/// reader divides by is never set to 0.
class Modder {
public:
    static constexpr double MAX_MAGNITUDE = 1e6;

    static Modder real(double& field, bool divisor = false) { return Modder(&field, nullptr, nullptr, divisor); }
    static Modder integer(int& field, bool divisor = false) { return Modder(nullptr, &field, nullptr, divisor); }
    static Modder vector(platform::Vec2& field) { return Modder(nullptr, nullptr, &field, false); }

    bool isVec() const { return _vector != nullptr; }
    /// A scalar comes as (value, 0).
    platform::Vec2 val() const;
    void setVal(platform::Vec2 value) const;
    /// Splits at commas: the first part is x, the second (if any) y, the rest is ignored; an empty part is 0. Returns
    /// whether the value was taken.
    bool setFromText(std::string_view text) const;
    /// The value as the box shows it: "15", "0.013", "4,2.5".
    std::string text() const;

private:
    Modder(double* real, int* integer, platform::Vec2* vector, bool divisor)
        : _real(real), _integer(integer), _vector(vector), _divisor(divisor) {}

    double* _real;
    int* _integer;
    platform::Vec2* _vector;
    bool _divisor;
};

/// The hidden panel for tuning physics and ability values while a level runs: a label and a text box per value.
/// Rows run down in columns short enough that every row is on screen.
class VariableTweaker : public platform::clips::Clip {
public:
    static constexpr double ROW_HEIGHT = 30;
    static constexpr int ROWS_PER_COLUMN = 18;
    static constexpr double LABEL_WIDTH = 176;
    static constexpr double COLUMN_WIDTH = 240;
    static constexpr double PANEL_HEIGHT = 560;

    struct Row {
        std::string label;
        Modder modder;
    };
    /// The tuned values of `Config`, in display order.
    static std::vector<Row> rows();

    /// Where row `index` sits in the panel.
    static platform::Vec2 rowPosition(int index);

    const std::vector<std::shared_ptr<TextBox>>& boxes() const { return _boxes; }

protected:
    void setUp() override;

private:
    void tweakVar(const Row& row);

    int _rowCount = 0;
    std::vector<std::shared_ptr<TextBox>> _boxes;
};
