#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a chart of stacked bars shows, as plain data: made where the numbers
// are known, drawn by a chart that knows nothing of what they stand for.
// One bar per category, the first at the top, made of one segment per
// series, positive values stacked right of zero and negative ones left of
// it; a marker per bar.
struct TStackedBars {
    QStringList Categories;
    struct TSeries {
        QString Name;
        // One per category.
        QList<double> Values;
    };
    QList<TSeries> Series;
    QString MarkerName;
    // One per category.
    QList<double> Markers;
    QString ValueAxisLabel;
};
