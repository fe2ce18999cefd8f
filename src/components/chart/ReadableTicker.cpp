#include "ReadableTicker.h"

#include "base/QtNumberText.h"
#include "fuzzy/Extended.h"

#include <QFontMetricsF>

#include <bit>
#include <cmath>
#include <limits>

namespace {

using fuzzy::Extended;

// Ten to the |exponent|: exact in extended precision up to 10^27.
Extended PowerOfTen(int exponent)
{
    Extended power = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10;
    return power;
}

// A tick step: Mantissa (1, 2 or 5) times ten to the Exponent.
struct Step {
    Step(int mantissa, int exponent) : Mantissa(mantissa), Exponent(exponent), Power(PowerOfTen(exponent)) {}

    int Mantissa;
    int Exponent;
    Extended Power;

    // The smallest step not below `size`.
    static Step AtLeast(double size)
    {
        Step step(1, int(std::floor(std::log10(size))));
        while (step.Size() < size)
            step = step.Next();
        return step;
    }

    Step Next() const
    {
        if (Mantissa == 1)
            return {2, Exponent};
        if (Mantissa == 2)
            return {5, Exponent};
        return {1, Exponent + 1};
    }

    Extended Size() const { return Tick(1); }

    // Tick k, formed in extended precision so that it lands on the decimal
    // number its label names.
    Extended Tick(Extended k) const
    {
        return Exponent >= 0 ? k * Mantissa * Power : k * Mantissa / Power;
    }

    // Sub ticks between two ticks: at each 1 of a 5, each 0,2 of a 1, each 0,5 of a 2.
    int SubTickCount() const { return Mantissa == 2 ? 3 : 4; }
};

// The place value of the 15th significant digit of the largest magnitude in
// the range: ticks closer than this can share a label.
double LastPlace(const QCPRange& range)
{
    const double largest = std::max(std::abs(range.lower), std::abs(range.upper));
    if (!(largest > 0))
        return std::numeric_limits<double>::denorm_min();
    return std::pow(10.0, std::floor(std::log10(largest)) - 14);
}

} // namespace

ReadableTicker::ReadableTicker(QCPAxis& axis) : axis_(axis) {}

QString ReadableTicker::LabelText(double value)
{
    return QtNumberText::FromReal(value);
}

QString ReadableTicker::Label(double value)
{
    // Keyed by the bits, so that -0, equal to 0, keeps a label of its own.
    const auto bits = std::bit_cast<quint64>(value);
    auto label = labels_.constFind(bits);
    if (label == labels_.constEnd())
        label = labels_.insert(bits, LabelText(value));
    return *label;
}

ReadableTicker::Measures ReadableTicker::Measure()
{
    const bool horizontal = axis_.orientation() == Qt::Horizontal;
    // Bounded: panning and zooming bring ever new labels.
    if (axis_.tickLabelFont() != measuredFont_ || widths_.size() >= 256) {
        measuredFont_ = axis_.tickLabelFont();
        widths_.clear();
    }
    const QString separator = QtNumberText::DecimalSeparator();
    if (separator != labelSeparator_ || labels_.size() >= 256) {
        labelSeparator_ = separator;
        labels_.clear();
    }
    const QFontMetricsF metrics(measuredFont_);
    const double digit = metrics.horizontalAdvance(QLatin1Char('0'));
    return {horizontal ? double(axis_.axisRect()->width()) : double(axis_.axisRect()->height()),
            horizontal ? 2 * digit : metrics.height() / 2, metrics};
}

double ReadableTicker::Extent(const Measures& measures, const QString& label) const
{
    if (axis_.orientation() != Qt::Horizontal)
        return measures.Metrics.height() / 2;
    auto width = widths_.constFind(label);
    if (width == widths_.constEnd())
        width = widths_.insert(label, measures.Metrics.horizontalAdvance(label));
    return *width / 2;
}

double ReadableTicker::MinimumRangeSize(const QCPRange& range)
{
    // Ten units of the 15th digit: a wide axis still shows a few ticks, a
    // narrow one at least one.
    return 10 * LastPlace(range);
}

void ReadableTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                              QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    ticks.clear();
    if (subTicks)
        subTicks->clear();
    if (tickLabels)
        tickLabels->clear();

    const Measures measures = Measure();
    const double length = measures.Length;
    const double size = range.size();
    if (!(length > 0) || !(size > 0) || !std::isfinite(size))
        return;
    // However short, a label is at least one digit wide or one line high.
    const double shortest = 2 * Extent(measures, QStringLiteral("0")) + measures.Gap;
    const double mostTicks = std::floor(length / shortest) + 1;

    QVector<double> values;
    QVector<QString> labels;
    Step step = Step::AtLeast(std::max(size / mostTicks, LastPlace(range)));
    for (;; step = step.Next()) {
        const Extended stepSize = step.Size();
        const Extended first = std::ceil(Extended(range.lower) / stepSize);
        const Extended last = std::floor(Extended(range.upper) / stepSize);
        if (last - first + 1 > mostTicks)
            continue;
        values.clear();
        labels.clear();
        bool readable = true;
        double previousPixel = 0;
        double previousExtent = 0;
        for (Extended k = first; k <= last && readable; ++k) {
            const double value = double(step.Tick(k));
            const QString label = Label(value);
            const double pixel = (value - range.lower) / size * length;
            const double extent = Extent(measures, label);
            if (!labels.isEmpty())
                readable = label != labels.back() &&
                           std::abs(pixel - previousPixel) >= previousExtent + extent + measures.Gap;
            values.append(value);
            labels.append(label);
            previousPixel = pixel;
            previousExtent = extent;
        }
        if (readable)
            break;
    }

    ticks = values;
    if (tickLabels)
        *tickLabels = labels;
    if (subTicks) {
        // Sub ticks fill the range also before the first and after the last tick.
        const Extended stepSize = step.Size();
        const Extended first = std::ceil(Extended(range.lower) / stepSize) - 1;
        const Extended last = std::floor(Extended(range.upper) / stepSize);
        const int count = step.SubTickCount();
        for (Extended k = first; k <= last; ++k) {
            const Extended base = step.Tick(k);
            for (int j = 1; j <= count; ++j) {
                const double value = double(base + stepSize * j / (count + 1));
                if (value >= range.lower && value <= range.upper)
                    subTicks->append(value);
            }
        }
    }
}
