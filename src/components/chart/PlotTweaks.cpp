#include "PlotTweaks.h"

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// A title that measures its text only when the text, its font or its
// margins change: the plot's layout asks for its least and greatest size at
// every pass, and a plain one lays out its text for each.
class MeasuredTitle : public QCPTextElement {
public:
    using QCPTextElement::QCPTextElement;

protected:
    QSize minimumOuterSizeHint() const override { return Measured().first; }
    QSize maximumOuterSizeHint() const override { return Measured().second; }

private:
    const std::pair<QSize, QSize>& Measured() const
    {
        auto measured = std::make_tuple(mText, mFont, mMargins);
        if (!sizes_ || measured != measured_) {
            measured_ = std::move(measured);
            sizes_ = {QCPTextElement::minimumOuterSizeHint(), QCPTextElement::maximumOuterSizeHint()};
        }
        return *sizes_;
    }

    mutable std::tuple<QString, QFont, QMargins> measured_;
    mutable std::optional<std::pair<QSize, QSize>> sizes_;
};

// The painter of a shown axis, which measures each tick label once for as
// long as the font and the settings that shape labels hold: the first replot
// after the labels change measures each to find the margins, lays out again
// when the margins moved the axis, then measures each once more to draw it.
class MeasuringAxisPainter : public QCPAxisPainterPrivate {
public:
    MeasuringAxisPainter(QCustomPlot* plot, const QCPAxisPainterPrivate& settings) : QCPAxisPainterPrivate(plot)
    {
        type = settings.type;
        basePen = settings.basePen;
        lowerEnding = settings.lowerEnding;
        upperEnding = settings.upperEnding;
        labelPadding = settings.labelPadding;
        labelFont = settings.labelFont;
        labelColor = settings.labelColor;
        label = settings.label;
        tickLabelPadding = settings.tickLabelPadding;
        tickLabelRotation = settings.tickLabelRotation;
        tickLabelSide = settings.tickLabelSide;
        substituteExponent = settings.substituteExponent;
        numberMultiplyCross = settings.numberMultiplyCross;
        tickLengthIn = settings.tickLengthIn;
        tickLengthOut = settings.tickLengthOut;
        subTickLengthIn = settings.subTickLengthIn;
        subTickLengthOut = settings.subTickLengthOut;
        tickPen = settings.tickPen;
        subTickPen = settings.subTickPen;
        tickLabelFont = settings.tickLabelFont;
        tickLabelColor = settings.tickLabelColor;
        axisRect = settings.axisRect;
        viewportRect = settings.viewportRect;
        offset = settings.offset;
        abbreviateDecimalPowers = settings.abbreviateDecimalPowers;
        reversedEndings = settings.reversedEndings;
        subTickPositions = settings.subTickPositions;
        tickPositions = settings.tickPositions;
        tickLabels = settings.tickLabels;
    }

protected:
    TickLabelData getTickLabelData(const QFont& font, const QString& text) const override
    {
        // Powers set as superscripts depend on the locale as well; they are
        // rare enough to be measured each time.
        if (substituteExponent)
            return QCPAxisPainterPrivate::getTickLabelData(font, text);
        const auto shape = std::make_tuple(font, tickLabelRotation, numberMultiplyCross, abbreviateDecimalPowers);
        // Bounded: panning and zooming bring ever new labels; an axis shows
        // a few dozen at most.
        if (shape != measuredShape_ || measured_.size() >= 64) {
            measuredShape_ = shape;
            measured_.clear();
        }
        auto data = measured_.constFind(text);
        if (data == measured_.constEnd()) {
            TickLabelData measured = QCPAxisPainterPrivate::getTickLabelData(font, text);
            // Each measuring makes a font of its own; kept labels share one.
            if (!measured_.isEmpty() && measured.baseFont == measured_.cbegin()->baseFont)
                measured.baseFont = measured_.cbegin()->baseFont;
            data = measured_.insert(text, std::move(measured));
        }
        return *data;
    }

    QByteArray generateLabelParameterHash() const override
    {
        // Asked at every margin calculation and drawing; writing it out
        // writes the font out.
        auto parameters = std::make_tuple(mParentPlot->bufferDevicePixelRatio(), tickLabelRotation, tickLabelSide,
                                          substituteExponent, numberMultiplyCross, tickLabelColor, tickLabelFont);
        if (!hash_ || parameters != hashed_) {
            hashed_ = std::move(parameters);
            hash_ = QCPAxisPainterPrivate::generateLabelParameterHash();
        }
        return *hash_;
    }

private:
    mutable std::tuple<QFont, double, bool, bool> measuredShape_;
    mutable QHash<QString, TickLabelData> measured_;
    mutable std::tuple<double, double, QCPAxis::LabelSide, bool, bool, QColor, QFont> hashed_;
    mutable std::optional<QByteArray> hash_;
};

} // namespace

QCPTextElement* NewMeasuredTitle(QCustomPlot* plot)
{
    return new MeasuredTitle(plot);
}

void MeasureLabelsOnce(QCustomPlot& plot, QCPAxis& axis)
{
    QCPAxisPainterPrivate*& painter = AxisInternals::Painter(axis);
    auto measuring = std::make_unique<MeasuringAxisPainter>(&plot, *painter);
    delete painter;
    painter = measuring.release();
}
