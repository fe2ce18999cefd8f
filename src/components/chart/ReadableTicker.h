#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include "QCustomPlotHeaders.h"

// Ticks whose labels can always be read: the step is the finest of 1, 2 or 5
// times a power of ten whose labels, measured in the axis' tick label font,
// differ from each other and leave at least two digit widths between
// neighbours (half a line between the lines of an upright axis). Labels are written as the cells
// write numbers: general format with at most 15 significant digits, the
// current decimal separator and Latin digits.
class ReadableTicker : public QCPAxisTicker {
public:
    explicit ReadableTicker(QCPAxis& axis);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;

    static QString LabelText(double value);

    // The narrowest range around the values of `range` that zooming in
    // reaches: where 15 significant digits still tell ticks apart.
    static double MinimumRangeSize(const QCPRange& range);

private:
    struct Measures {
        double Length;
        double Gap;
        QFontMetricsF Metrics;
    };
    Measures Measure();
    // Half the room a label takes along the axis.
    double Extent(const Measures& measures, const QString& label) const;

    // The label of `value`, written once per value and separator: every
    // layout pass and every replot tries the same ticks again, and writing
    // one takes the exact decimal conversion.
    QString Label(double value);

    QCPAxis& axis_;
    // Widths of labels measured before, in the font they were measured in:
    // every layout pass tries the same labels again, and each measuring
    // lays out the text.
    QFont measuredFont_;
    mutable QHash<QString, double> widths_;
    QString labelSeparator_;
    QHash<quint64, QString> labels_;
};
