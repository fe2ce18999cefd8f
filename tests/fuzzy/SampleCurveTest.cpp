/*
 * Holds curve sampling to a plain serial loop: for a table of grades and steps, the stored curve
 * and the point-by-point form must give the same bits and the same failure as SampleSerially.
 * Later tests compare the curve's searches with linear scans and pin chosen points, counts and
 * failures as numbers. A failing curve keeps the points before its failure, which is why the two
 * are checked together. The message for an X that stops advancing contains a number, so the
 * decimal separator is set before it is compared.
 */
#include "fuzzy/Curve.h"
#include "fuzzy/Errors.h"
#include "fuzzy/Grade.h"
#include "fuzzy/NumberText.h"
#include "support/Points.h"
#include "support/SerialCurve.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

using namespace fuzzy;

namespace {

// The points delivered before the sampler finished or failed, and the
// failure, in the shape of the serial reference's.
using Sampled = SerialCurve;

// Points are stored as the sampler delivers them, so those before a throw survive it. fallingStart
// is not filled in, because the callback does not tell where the falling half begins; compare it
// only on a stored curve.
Sampled Sample(const TGrade& grade, Extended step)
{
    Sampled sampled;
    try {
        SampleCurve(grade, step, [&](double x, double y) { sampled.points.push_back({x, y}); });
    } catch (const Exception& error) {
        sampled.errorKind = typeid(error).name();
        sampled.message = error.what();
    }
    return sampled;
}

// Counts strictly below x. On a curve whose X rises this is also the index of the first point at
// or above x, so CountBelow(curve, Middle) gives the length of the rising half.
int CountBelow(const Points& curve, double x)
{
    int count = 0;
    for (const TPoint& point : curve)
        count += point.X < x;
    return count;
}

// The comparison is exact on purpose: a point whose Y is within 1e-15 of 1 but stopped short of
// Middle must not pass for the peak.
bool HasExactPeak(const Points& curve)
{
    for (const TPoint& point : curve)
        if (point.Y == 1)
            return true;
    return false;
}

// Failures are caught by their base class, so the type's name is kept to tell a division by zero
// from an overflow.
const std::string zeroDivide = typeid(EZeroDivide).name();
const std::string overflow = typeid(EOverflow).name();

} // namespace

TEST(SampleCurve, MatchesTheSerialLoopPointForPoint)
{
    SetDecimalSeparator(".");
    // The distance between doubles from 1 to 2, in which the tie cases measure their steps. A step
    // of 2.5 units from 1 lands halfway between 2 and 3 units and rounds to the even 2, so X then
    // moves by 2 units a step. With 2^-12 of a unit added to 1.5, the sum first ties in extended
    // precision, where values near 1 lie 2^-11 of a unit apart, falls to 1.5 units, and ties again
    // as a double.
    const double unitInOne = std::ldexp(1.0, -52);
    // The cases near 10^14 turn on whether the step of 0.01 exceeds half the distance between
    // doubles. Below 2^47 that distance is 0.015625, so X moves by one whole unit; from 2^47 on it
    // is 0.03125, and X + 0.01 rounds back to X. A grade starting at 2^47 - 10 therefore advances
    // at first and then stops inside the curve.
    const struct {
        const char* name;
        TGrade grade;
        Extended step;
    } cases[] = {
        {"unit grade", ScaleGrade(0, 1), ScaleStep},
        {"unit grade, finer step", ScaleGrade(0, 1), ResultStep},
        {"convolved example", {0, 1.5, 4}, ResultStep},
        {"exact peak", ScaleGrade(0, 0.3), ScaleStep},
        {"middle above 0.03", ScaleGrade(0.01, 0.05), ScaleStep},
        {"reversed", {2, 1.5, 1}, ScaleStep},
        {"falling point beyond To", {0, 0.004, 0.008}, ScaleStep},
        {"crosses 65536", ScaleGrade(0, 83886.07), ResultStep},
        {"a thousand wide", ScaleGrade(0, 1000), ScaleStep},
        {"negative", ScaleGrade(-1000, -1), ScaleStep},
        {"across zero", ScaleGrade(-700.5, 300.25), ResultStep},
        {"denormal bounds and step", {1e-310, 2e-310, 3e-310}, 3.3e-315L},
        {"ordinate overflows", {0, 1e-320, 2e-320}, ResultStep},
        {"near the double maximum", {1e308, 1.5e308, 1.7e308}, 1e305L},
        {"X overflows", {1.7e308, 1.75e308, DBL_MAX}, 1e306L},
        {"double-rounding tie", {1, 1 + 0x1p-37, 1 + 0x1p-36}, 2.5L * unitInOne},
        {"extended-rounding tie", {1, 1 + 0x1p-37, 1 + 0x1p-36}, (1.5L + 0x1p-12L) * unitInOne},
        {"tie on negative X", {-1 - 0x1p-36, -1 - 0x1p-37, -1}, 3.5L * unitInOne},
        // The sum that crosses -1 is not one of the run's: above -1 doubles
        // are twice as fine, and the 0.3 of a unit past it rounds to half a
        // unit, not to none.
        {"fraction of a unit across -1",
         {-1 - 8 * unitInOne, -1 + 16 * unitInOne, -1 + 32 * unitInOne},
         1.3L * unitInOne},
        {"falling step", {0, 1, 2}, -1e306L},
        {"steps of one unit near 10^14", {1e14, 1e14 + 500, 1e14 + 1000}, ScaleStep},
        {"X stops advancing at once near 10^14", {2e14, 2e14 + 500, 2e14 + 1000}, ScaleStep},
        {"X stops advancing at 2^47", ScaleGrade(0x1p47 - 10, 0x1p47 + 1000), ScaleStep},
        {"X stops advancing near 10^15", {1e15, 1e15 + 500, 1e15 + 1000}, ScaleStep},
        {"zero step", {0, 1, 2}, 0},
        {"From equal to To", ScaleGrade(2, 2), ScaleStep},
        {"adjacent doubles, middle on From", ScaleGrade(1, std::nextafter(1.0, 2.0)), ScaleStep},
        {"adjacent doubles, middle on To", ScaleGrade(0.3, std::nextafter(0.3, 1.0)), ScaleStep},
        {"To equal to Middle", {0, 1, 1}, ScaleStep},
        {"X steps beyond the double range", {0, 1, 2}, 1e308L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SerialCurve expected = SampleSerially(c.grade, c.step);
        const TCurve curve = SampleCurve(c.grade, c.step);
        // The counts must agree before the loop below, which takes its length from the expected
        // points and indexes the curve with it.
        ASSERT_EQ(curve.Count(), TCurve::Index(expected.points.size()));
        EXPECT_EQ(curve.FallingStart(), expected.fallingStart);
        for (std::size_t i = 0; i < expected.points.size(); ++i) {
            const TPoint point = curve.Point(TCurve::Index(i));
            if (!SameBits(point.X, expected.points[i].X) || !SameBits(point.Y, expected.points[i].Y))
                FAIL() << "point " << i << ": " << point.X << ", " << point.Y << " instead of "
                       << expected.points[i].X << ", " << expected.points[i].Y;
        }
        EXPECT_EQ(curve.FailureMessage(), expected.message);
        // Both outcomes are covered: returning normally is right only if the serial loop did not
        // fail, and a throw must have the type that loop recorded, which is empty where no failure
        // was expected.
        try {
            curve.RaiseFailure();
            EXPECT_EQ(expected.errorKind, "");
        } catch (const Exception& error) {
            EXPECT_EQ(typeid(error).name(), expected.errorKind);
        }

        // The point-by-point form delivers the same and fails the same way.
        const Sampled delivered = Sample(c.grade, c.step);
        ASSERT_EQ(delivered.points.size(), expected.points.size());
        for (std::size_t i = 0; i < expected.points.size(); ++i)
            if (!SameBits(delivered.points[i].X, expected.points[i].X) ||
                !SameBits(delivered.points[i].Y, expected.points[i].Y))
                FAIL() << "delivered point " << i;
        EXPECT_EQ(delivered.errorKind, expected.errorKind);
        EXPECT_EQ(delivered.message, expected.message);
    }
}

TEST(SampleCurve, KeepsAnyWidthAsAFewRunsAndFailsAtOnceWhereXStopsAdvancing)
{
    SetDecimalSeparator(",");
    // 2 * 10^14 steps of 0.005 and more: far too many to enumerate, yet the
    // curve is there at once, ending where X + 0.005 first rounds back to X.
    const TCurve curve = SampleCurve({0, 1e14, 2e15}, ResultStep);
    EXPECT_EQ(curve.FailureKind(), TCurve::Failure::StopsAdvancing);
    const double last = curve.X(curve.Count() - 1);
    EXPECT_EQ(last, 0x1p46);
    EXPECT_EQ(static_cast<double>(last + ResultStep), last);
    EXPECT_EQ(curve.FailureMessage(), "Too many points for one curve: X stops advancing at " + RealToText(last));
    EXPECT_LT(curve.X(curve.Count() - 2), last);
    // From 2^44 to 2^46 a step of 0.005 moves X by exactly one unit, so each double there is a
    // point. Those two binades hold 2^52 doubles each, about 9 * 10^15 together, and the coarser
    // steps below 2^44 bring the count past 10^16.
    EXPECT_GT(curve.Count(), TCurve::Index(1e16));
    EXPECT_THROW(curve.RaiseFailure(), EOverflow);

    // Around each binade edge the points step exactly as the serial loop does.
    const TCurve wide = SampleCurve(ScaleGrade(0, 1e6), ResultStep);
    EXPECT_EQ(wide.FailureKind(), TCurve::Failure::None);
    for (const double edge : {1.0, 4096.0, 65536.0, 262144.0, 524288.0}) {
        // The next X depends on nothing but the current one, so the serial loop can be restarted
        // three points before the edge instead of at 0. Six points are compared, three on either
        // side of the change in spacing.
        const TCurve::Index at = wide.LowerBound(edge, 0, wide.Count());
        double x = wide.X(at - 3);
        for (TCurve::Index i = at - 3; i < at + 3; ++i) {
            ASSERT_TRUE(SameBits(wide.X(i), x)) << edge << " " << i;
            x = static_cast<double>(x + ResultStep);
        }
    }
    // The curve ends at the last X below To: this one is still under 10^6, and one more step would
    // reach it.
    EXPECT_LT(wide.X(wide.Count() - 1), 1e6);
    EXPECT_GE(static_cast<double>(wide.X(wide.Count() - 1) + ResultStep), 1e6);
    // The separator outlives this test, so the point is put back for those that run after it.
    SetDecimalSeparator(".");
}

TEST(SampleCurve, SearchesItsPointsAsAScanWould)
{
    // Across zero and many binades, so that searches cross runs.
    const TCurve curve = SampleCurve(ScaleGrade(-3, 300), ScaleStep);
    const Points points = PointsOf(curve);
    const TCurve::Index count = curve.Count();
    // The reference for the searches: the first index in the range whose point qualifies, or last
    // if none does. An empty range gives last as well.
    const auto scan = [&](TCurve::Index first, TCurve::Index last, auto reached) {
        for (TCurve::Index i = first; i < last; ++i)
            if (reached(points[std::size_t(i)]))
                return i;
        return last;
    };
    // Starting at -3, 300 steps of 0.01 lead to about zero, so indices 299 to 301 lie around the
    // change of sign. The others take in both ends and the middle, where an index just outside the
    // curve is easiest to produce.
    for (const TCurve::Index at : {TCurve::Index(0), TCurve::Index(1), TCurve::Index(299), TCurve::Index(300),
                                   TCurve::Index(301), count / 2, count - 2, count - 1}) {
        const double x = points[std::size_t(at)].X;
        // The point's own X and the doubles next to it separate >= from >: at X itself the lower
        // bound is this point and the upper bound the one after it, while for either neighbour the
        // two bounds agree.
        for (const double probe : {x, std::nextafter(x, -1e9), std::nextafter(x, 1e9)}) {
            // The ranges are the whole curve, a part with points on both sides of the target, a
            // single point, and an empty range that must return 5.
            for (const auto& [first, last] : {std::pair<TCurve::Index, TCurve::Index>{0, count}, {at / 2, std::min(count, at + 3)},
                                              {at, std::min(count, at + 1)}, {5, 5}}) {
                EXPECT_EQ(curve.LowerBound(probe, first, last),
                          scan(first, last, [&](const TPoint& p) { return p.X >= probe; }))
                    << probe << " in " << first << ", " << last;
                EXPECT_EQ(curve.UpperBound(probe, first, last),
                          scan(first, last, [&](const TPoint& p) { return p.X > probe; }))
                    << probe << " in " << first << ", " << last;
                // A reader searching from any guess, the one it makes itself
                // among them, finds the same.
                TCurve::Reader reader(curve);
                const TCurve::Index near = reader.IndexNear(probe, first, last);
                EXPECT_TRUE(first >= last || (near >= first && near <= last)) << near;
                // A guess may lie outside the range or even the curve: at - 3 is negative for the
                // first point, and count + 7 is past the end. The one reader serves all guesses in
                // turn, so what an earlier search left in it must not matter either.
                for (const TCurve::Index guess : {near, first, last, at, at - 3, at + 3, count / 3, count + 7})
                    EXPECT_EQ(reader.FirstWithX(first, last, [&](double value) { return value >= probe; }, guess),
                              scan(first, last, [&](const TPoint& p) { return p.X >= probe; }))
                        << probe << " in " << first << ", " << last << " from " << guess;
                // Searched from where X would reach a value near the probe,
                // within the run read last or not.
                TCurve::Reader elsewhere(curve);
                elsewhere.X(count / 3);
                for (const TCurve::Index beside : {at - 1, at, at + 1, count / 3})
                    for (TCurve::Reader* from : {&reader, &elsewhere}) {
                        // beside is -1 for the first point and count for the last, hence the clamp
                        // before indexing. The type is spelled out because the literal 0 would
                        // otherwise be deduced as int.
                        const double around = points[std::size_t(std::clamp<TCurve::Index>(beside, 0, count - 1))].X;
                        EXPECT_EQ(from->FirstWithXNear(first, last, [&](double value) { return value >= probe; }, around),
                                  scan(first, last, [&](const TPoint& p) { return p.X >= probe; }))
                            << probe << " in " << first << ", " << last << " near " << around;
                    }
            }
        }
    }
    // Y rises along the first half: its first point at or above a value.
    const TCurve::Index falling = curve.FallingStart();
    // No point need have a Y of exactly 1; where none does, the search and the scan both return
    // falling.
    for (const double y : {0.0, 0.25, 0.5, 0.999, 1.0}) {
        EXPECT_EQ(curve.FirstWithY(0, falling, [y](double value) { return value >= y; }),
                  scan(0, falling, [y](const TPoint& p) { return p.Y >= y; }))
            << y;
        for (const TCurve::Index guess : {TCurve::Index(0), falling / 2, falling - 1, falling})
            EXPECT_EQ(TCurve::Reader(curve).FirstWithY(0, falling, [y](double value) { return value >= y; }, guess),
                      scan(0, falling, [y](const TPoint& p) { return p.Y >= y; }))
                << y << " from " << guess;
    }
}

TEST(SampleCurve, SamplesTheUnitGradeWithBothSteps)
{
    const TGrade grade = ScaleGrade(0, 1);
    ASSERT_EQ(grade.Middle, 0.5);

    const Points scale = PointsOf(SampleCurve(grade, ScaleStep));
    ASSERT_EQ(scale.size(), 100u);
    EXPECT_EQ(CountBelow(scale, 0.5), 50);
    EXPECT_EQ(scale.front().X, 0);
    EXPECT_EQ(scale.front().Y, 0);
    EXPECT_NEAR(scale[49].X, 0.49, 1e-12);
    // Adding 0.01 fifty times overshoots 0.5 by a rounding error. Point 50 thus belongs to the
    // falling half and stays just under the peak, which is why no Y equals 1.
    EXPECT_EQ(scale[50].X, 0.5000000000000002);
    EXPECT_NEAR(scale.back().X, 0.99, 1e-12);
    EXPECT_NEAR(scale.back().Y, 0.02, 1e-12);
    EXPECT_FALSE(HasExactPeak(scale));

    const Points result = PointsOf(SampleCurve(grade, ResultStep));
    ASSERT_EQ(result.size(), 200u);
    EXPECT_EQ(CountBelow(result, 0.5), 100);
    EXPECT_NEAR(result.back().X, 0.995, 1e-12);
}

TEST(SampleCurve, SamplesAConvolvedGradeWithTheFinerStep)
{
    // The accumulated steps stay slightly below the middle 1.5.
    const Points curve = PointsOf(SampleCurve({0, 1.5, 4}, ResultStep));
    // Four divided by 0.005 is 800 steps, but the accumulated X is still about 6e-14 short of 4
    // after them, so point 800 is drawn too. Its Y is that remainder over the falling width 2.5,
    // about 2.5e-14. In the same way point 300 falls short of 1.5 and gives the rising half 301
    // points.
    ASSERT_EQ(curve.size(), 801u);
    EXPECT_EQ(CountBelow(curve, 1.5), 301);
    EXPECT_NEAR(curve[300].X, 1.49999999999999, 1e-14);
    EXPECT_LT(curve[300].X, 1.5);
    EXPECT_NEAR(curve[301].X, 1.505, 1e-13);
    EXPECT_NEAR(curve.back().X, 3.99999999999994, 1e-14);
    EXPECT_NEAR(curve.back().Y, 2.5e-14, 1e-15);
}

TEST(SampleCurve, ProducesThePeakOnlyWhereXLandsOnMiddle)
{
    const Points landing = PointsOf(SampleCurve(ScaleGrade(0, 0.3), ScaleStep));
    ASSERT_EQ(landing.size(), 30u);
    EXPECT_EQ(landing[15].X, 0.15);
    EXPECT_EQ(landing[15].Y, 1);

    // Middle is one unit in the last place above 0.03, so X stops just short.
    const TGrade offPeak = ScaleGrade(0.01, 0.05);
    EXPECT_EQ(offPeak.Middle, 0.030000000000000002);
    const Points curve = PointsOf(SampleCurve(offPeak, ScaleStep));
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(CountBelow(curve, offPeak.Middle), 3);
    EXPECT_EQ(curve[2].X, 0.03);
    EXPECT_LT(curve[2].Y, 1);
    EXPECT_NEAR(curve[2].Y, 1, 1e-15);
    EXPECT_FALSE(HasExactPeak(curve));
}

TEST(SampleCurve, GivesEachHalfAtLeastOnePoint)
{
    const struct {
        TGrade grade;
        TPoint last;
    } cases[] = {
        {{2, 1.5, 1}, {2.01, 2.02}},      // reversed: one point per half
        {{0, 0.01, 0.02}, {0.01, 1}},     // ends at its peak
        {{0, 0.004, 0.008}, {0.01, -0.5}}, // the falling point lies beyond To
    };
    for (const auto& c : cases) {
        const Points curve = PointsOf(SampleCurve(c.grade, ScaleStep));
        ASSERT_EQ(curve.size(), 2u) << c.grade.From << " " << c.grade.To;
        EXPECT_EQ(curve[0].X, c.grade.From);
        EXPECT_EQ(curve[0].Y, 0);
        EXPECT_NEAR(curve[1].X, c.last.X, 1e-15);
        EXPECT_NEAR(curve[1].Y, c.last.Y, 1e-12);
    }
}

TEST(SampleCurve, FailsOnADegenerateHalfAfterThePointsBeforeIt)
{
    const double afterPointThree = std::nextafter(0.3, 1.0);
    const struct {
        TGrade grade;
        std::size_t pointsBefore;
    } cases[] = {
        {ScaleGrade(2, 2), 0},
        {ScaleGrade(1, std::nextafter(1.0, 2.0)), 0}, // half-sum ties to From
        {ScaleGrade(0.3, afterPointThree), 1},        // half-sum ties to To
        {{0, 1, 1}, 100},
    };
    for (const auto& c : cases) {
        const Sampled sampled = Sample(c.grade, ScaleStep);
        EXPECT_EQ(sampled.errorKind, zeroDivide) << c.grade.From;
        EXPECT_EQ(sampled.message, "Floating point division by zero");
        EXPECT_EQ(sampled.points.size(), c.pointsBefore) << c.grade.From;
    }
    EXPECT_EQ(ScaleGrade(0.3, afterPointThree).Middle, afterPointThree);
    EXPECT_EQ(Sample(ScaleGrade(0.3, afterPointThree), ScaleStep).points.at(0).X, 0.3);
}

TEST(SampleCurve, FailsWithOverflowAfterThePointsBeforeIt)
{
    const struct {
        const char* name;
        TGrade grade;
        Extended step;
        std::size_t pointsBefore;
    } cases[] = {
        {"an ordinate beyond the double range", {0, 1e-320, 2e-320}, ResultStep, 1},
        {"X stepping beyond the double range", {0, 1, 2}, 1e308L, 2},
    };
    for (const auto& c : cases) {
        const Sampled sampled = Sample(c.grade, c.step);
        EXPECT_EQ(sampled.errorKind, overflow) << c.name;
        EXPECT_EQ(sampled.message, "Floating point overflow") << c.name;
        ASSERT_EQ(sampled.points.size(), c.pointsBefore) << c.name;
        EXPECT_EQ(sampled.points[0].X, 0) << c.name;
    }
}

TEST(Middle, HalvesTheSumInExtendedPrecision)
{
    EXPECT_EQ(ComputeMiddle(0, 1), 0.5L);
    // The parsed values halve to 0.03; the doubles they round to do not.
    EXPECT_EQ(StoreAsDouble(ComputeMiddle(0.01L, 0.05L)), 0.03);
    EXPECT_EQ(StoreAsDouble(ComputeMiddle(0.01, 0.05)), 0.030000000000000002);
    // The sum 2e308 is beyond a double but fits the extended range, so only a sum that leaves that
    // range, as twice LDBL_MAX does, fails.
    EXPECT_EQ(ComputeMiddle(1e308L, 1e308L), 1e308L);
    EXPECT_THROW(ComputeMiddle(LDBL_MAX, LDBL_MAX), EOverflow);
}

TEST(Middle, StoresAsDoubleOrFailsWithOverflow)
{
    EXPECT_EQ(StoreAsDouble(0.1L), 0.1);
    // Too small a value becomes 0 without an error; only too large a magnitude, of either sign,
    // throws.
    EXPECT_EQ(StoreAsDouble(1e-400L), 0);
    EXPECT_EQ(StoreAsDouble(-1e308L), -1e308);
    EXPECT_THROW(StoreAsDouble(1e309L), EOverflow);
    EXPECT_THROW(StoreAsDouble(-1e400L), EOverflow);
}
