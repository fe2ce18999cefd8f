/*
 * Keeps the outcome of one calculation and tells listeners when it changes. Start and Clear wipe
 * everything, Expect sets the target count, Computed appends triangles in order and Fail keeps the
 * message. Centroids and places are derived from the triangles in Update, which then emits
 * Changed.
 */
#include "Calculation.h"

#include "fuzzy/Ranking.h"

void TCalculation::Start()
{
    Reset(true);
}

void TCalculation::Clear()
{
    Reset(false);
}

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

bool TCalculation::Complete() const
{
    // An unread count gives false, while one read as 0 is complete at once.
    return counted_ && ComputedCount() >= expected_;
}

const fuzzy::TGrade& TCalculation::Triangle(int alternative) const
{
    return triangles_.at(std::size_t(alternative - 1));
}

fuzzy::Extended TCalculation::Centroid(int alternative) const
{
    return centroids_.at(std::size_t(alternative - 1));
}

int TCalculation::Place(int alternative) const
{
    return Complete() ? places_.at(std::size_t(alternative - 1)) : 0;
}

void TCalculation::Update()
{
    centroids_.clear();
    for (const fuzzy::TGrade& triangle : triangles_)
        centroids_.push_back(fuzzy::Centroid(triangle));
    // Ranked afresh, since one new centroid can move the places of earlier alternatives.
    places_ = fuzzy::PlacesLargestFirst(centroids_);
    emit Changed();
}
