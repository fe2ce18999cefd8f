/*
 * Keeps the state of one calculation and turns it into the result table's texts. The command
 * reports its progress through Start, Expect, Begin, Computed and Fail; Update then derives
 * centroids and places from the stored triangles and emits Changed. ResultText and ResultsData
 * read that state through the public getters, so the table and the copied data agree.
 */
#include "Calculation.h"

#include "components/QtNumberText.h"
#include "fuzzy/Ranking.h"

void TCalculation::Start()
{
    Reset(true);
}

void TCalculation::Clear()
{
    Reset(false);
}

// Everything is emptied before the single Update, so listeners to Changed never see a mix of old
// and new results.
void TCalculation::Reset(bool run)
{
    run_ = run;
    counted_ = false;
    expected_ = 0;
    atWork_ = 0;
    triangles_.clear();
    failure_.clear();
    Update();
}

void TCalculation::Expect(int count)
{
    counted_ = true;
    expected_ = count;
    Update();
}

// Emits no Changed, unlike the other reports: a view learns of the new value with the next signal.
void TCalculation::Begin(int alternative)
{
    atWork_ = alternative;
}

void TCalculation::Computed(const fuzzy::TGrade& triangle)
{
    triangles_.push_back(triangle);
    Update();
}

void TCalculation::Fail(const QString& message)
{
    failure_ = message;
    Update();
}

// Without counted_, a fresh calculation would pass as complete, since 0 computed is not below 0
// expected.
bool TCalculation::Complete() const
{
    return counted_ && ComputedCount() >= expected_;
}

const fuzzy::TGrade& TCalculation::Triangle(int alternative) const
{
    // Alternatives count from 1. at() throws std::out_of_range for one without a triangle,
    // including 0, which wraps to a huge index.
    return triangles_.at(std::size_t(alternative - 1));
}

fuzzy::Extended TCalculation::Centroid(int alternative) const
{
    return centroids_.at(std::size_t(alternative - 1));
}

int TCalculation::Place(int alternative) const
{
    // places_ is filled after every triangle, but a place among some of the alternatives could
    // still change, so it stays hidden until the set is complete.
    return Complete() ? places_.at(std::size_t(alternative - 1)) : 0;
}

// Rebuilds both derived lists from scratch, which keeps their indexes equal to those of
// triangles_. Changed comes last, so its receivers read finished values.
void TCalculation::Update()
{
    centroids_.clear();
    for (const fuzzy::TGrade& triangle : triangles_)
        centroids_.push_back(fuzzy::Centroid(triangle));
    places_ = fuzzy::PlacesLargestFirst(centroids_);
    emit Changed();
}

QStringList ResultHeads()
{
    return {QStringLiteral("Альтернатива"),  QStringLiteral("От"),
            QStringLiteral("Середина"),      QStringLiteral("До"),
            QStringLiteral("Центр тяжести"), QStringLiteral("Место")};
}

QString ResultText(const TCalculation& calculation, int alternative, TResultColumn column)
{
    using QtNumberText::FromReal;
    const fuzzy::TGrade& triangle = calculation.Triangle(alternative);
    switch (column) {
    case TResultColumn::Alternative:
        return QStringLiteral("A%1").arg(alternative);
    case TResultColumn::From:
        return FromReal(triangle.From);
    case TResultColumn::Middle:
        return FromReal(triangle.Middle);
    case TResultColumn::To:
        return FromReal(triangle.To);
    case TResultColumn::Centroid:
        return FromReal(calculation.Centroid(alternative));
    case TResultColumn::Place:
        return calculation.Place(alternative) > 0 ? QString::number(calculation.Place(alternative)) : QString();
    }
    return {};
}

QString ResultsData(const TCalculation& calculation)
{
    QString text = ResultHeads().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int alternative = 1; alternative <= calculation.ComputedCount(); ++alternative) {
        // The cast relies on the enumerators running from 0 in display order and on
        // ResultColumnCount matching them; a new column needs both changed, and a heading too.
        for (int column = 0; column < ResultColumnCount; ++column) {
            if (column > 0)
                text += QLatin1Char('\t');
            text += ResultText(calculation, alternative, TResultColumn(column));
        }
        text += QLatin1Char('\n');
    }
    return text;
}
