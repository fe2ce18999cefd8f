#include "Group.h"

#include "Convolution.h"
#include "Curve.h"
#include "Errors.h"
#include "NumberText.h"
#include "Ranking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fuzzy {
namespace {

std::string Quoted(const std::string& name)
{
    return "«" + name + "»";
}

// Mean ranks, doubled so that they are whole: a group of t alternatives
// tied at place p holds ranks p ... p + t - 1.
std::vector<std::int64_t> DoubledMeanRanks(const std::vector<int>& places)
{
    std::vector<std::int64_t> ranks;
    ranks.reserve(places.size());
    for (const int place : places) {
        const auto tied = std::count(places.begin(), places.end(), place);
        ranks.push_back(2 * std::int64_t{place} + tied - 1);
    }
    return ranks;
}

// Σ (t³ - t) over the groups of t tied alternatives: each of a group's t
// members adds t² - 1.
std::int64_t TieCorrection(const std::vector<int>& places)
{
    std::int64_t correction = 0;
    for (const int place : places) {
        const std::int64_t tied = std::count(places.begin(), places.end(), place);
        correction += tied * tied - 1;
    }
    return correction;
}

std::vector<int> PlacesOf(const std::vector<TGrade>& triangles, std::vector<Extended>* centres = nullptr)
{
    std::vector<Extended> values;
    values.reserve(triangles.size());
    for (const TGrade& triangle : triangles)
        values.push_back(Centroid(triangle));
    std::vector<int> places = PlacesLargestFirst(values);
    if (centres)
        *centres = std::move(values);
    return places;
}

// How the command's loop over the alternatives ended.
struct TCommandRun {
    std::vector<TGrade> Triangles;
    std::string Failure; // empty where every alternative has its triangle
    int StoppedAt = 0; // the alternative at work when it stopped
    bool LookUpFailed = false; // a look-up's failure, not a sum's or a curve's
};

// The command's steps after its counts, as TParsedTask takes them, with the
// look-up given: each alternative's triangle by ConvolveRow and its curve,
// which stops the command after its alternative where it fails, unless
// that is the last. Ends within eight alternatives: the ninth reference row
// is empty, and without criteria the first curve fails.
template <class LookUp>
TCommandRun RunCommand(std::int64_t alternatives, std::int64_t criteria, LookUp& lookUp)
{
    TCommandRun run;
    for (std::int64_t i = 1; i <= alternatives; ++i) {
        const int row = static_cast<int>(static_cast<std::uint32_t>(i) + 1u);
        run.StoppedAt = static_cast<int>(i);
        try {
            run.Triangles.push_back(ConvolveRow(row, criteria, lookUp));
        } catch (const EOverflow& error) {
            run.Failure = error.what();
            return run;
        } catch (const Exception& error) {
            run.Failure = error.what();
            run.LookUpFailed = true;
            return run;
        }
        const TCurve curve = SampleCurve(run.Triangles.back(), ResultStep);
        if (curve.FailureKind() != TCurve::Failure::None && i < alternatives) {
            run.Failure = curve.FailureMessage();
            return run;
        }
    }
    run.StoppedAt = 0;
    return run;
}

// One expert's look-up for its own "Расчет": the value in a scale column of
// the grade a cell names, each cell converted once. Kept for one expert at
// a time, so that memory does not grow with the experts.
class TExpertLookUp {
public:
    explicit TExpertLookUp(TParsedScale& scale)
        : scale_(scale), cells_(static_cast<std::size_t>(TTaskSnapshot::CopiedCount * (TTaskSnapshot::CopiedCount + 1)))
    {
    }

    void Read(const TCellSource& reference)
    {
        reference_ = &reference;
        for (TCell& cell : cells_)
            cell.Read = false;
    }

    Extended operator()(int column, int row, int scaleColumn)
    {
        constexpr int columns = TTaskSnapshot::CopiedCount;
        TCell other;
        TCell& cell = column < 1 || column > columns || row < 1 || row > columns + 1
                          ? other
                          : cells_[static_cast<std::size_t>((row - 1) * columns + column - 1)];
        if (!cell.Read) {
            cell.Read = true;
            cell.Failure.clear();
            try {
                cell.ScaleRow = scale_.RowOf(TextToInteger(reference_->Cell(column, row)));
            } catch (const Exception& error) {
                cell.Failure = error.what();
            }
        }
        if (!cell.Failure.empty())
            throw Exception(cell.Failure);
        const TParsedScale::TValue& value = scale_.At(cell.ScaleRow, scaleColumn);
        if (!value.Failure.empty())
            throw Exception(value.Failure);
        return value.Value;
    }

private:
    struct TCell {
        bool Read = false;
        std::size_t ScaleRow = 0;
        std::string Failure;
    };

    TParsedScale& scale_;
    const TCellSource* reference_ = nullptr;
    std::vector<TCell> cells_; // as TGroupLookUp keeps them
};

} // namespace

TGroupSnapshot::TGroupSnapshot(const TCellSource& scale, std::string gradeCount, std::string alternativeCount,
                               std::string criteriaCount, const std::vector<TExpertSource>& experts)
    : gradeCount_(std::move(gradeCount)), alternativeCount_(std::move(alternativeCount)),
      criteriaCount_(std::move(criteriaCount))
{
    TTaskSnapshot::CopyGrades(scale, scale_);
    experts_.reserve(experts.size());
    for (const TExpertSource& expert : experts) {
        TExpert& copy = experts_.emplace_back(TExpert{expert.Name, expert.Weight, {}});
        TTaskSnapshot::CopyReference(*expert.Reference, scale, alternativeCount_, criteriaCount_, copy.Reference,
                                     scale_);
    }
}

std::vector<Extended> ExpertFactors(const TGroupSnapshot& snapshot)
{
    std::vector<Extended> factors;
    Extended largest = 0;
    for (const TGroupSnapshot::TExpert& expert : snapshot.Experts()) {
        Extended weight;
        try {
            weight = TextToReal(expert.Weight);
        } catch (const Exception&) {
            // The weight is no cell: the message is wholly ours.
            throw Exception("Эксперт " + Quoted(expert.Name) + ": вес " + Quoted(expert.Weight) + " — не число.");
        }
        if (weight < 0)
            throw Exception("Вес эксперта " + Quoted(expert.Name) + " меньше нуля.");
        factors.push_back(weight);
        largest = std::max(largest, weight);
    }
    if (!(largest > 0))
        throw Exception("Ни у одного эксперта вес не больше нуля.");
    // The largest weight's factor is exactly 1, so one expert, or several of
    // the same weight, are summed with factors of 1.
    for (Extended& factor : factors)
        factor /= largest;
    return factors;
}

TGroupLookUp::TGroupLookUp(const TGroupSnapshot& snapshot, const std::vector<Extended>& factors,
                           TParsedScale& scale)
    : snapshot_(snapshot), factors_(factors), scale_(scale),
      kept_(static_cast<std::size_t>(TTaskSnapshot::CopiedCount * (TTaskSnapshot::CopiedCount + 1)))
{
    for (std::size_t e = 0; e < factors_.size(); ++e)
        if (factors_[e] > 0)
            counted_.push_back(e);
    for (TCellGrades& cell : grades_) {
        cell.InOrder.reserve(counted_.size());
        cell.Summed.reserve(counted_.size());
    }
}

Extended TGroupLookUp::operator()(int column, int row, int scaleColumn)
{
    const auto parameter = static_cast<std::size_t>(scaleColumn - 1);
    const int index = KeptIndex(column, row);
    TCellValues* kept = index < 0 ? nullptr : &kept_[static_cast<std::size_t>(index)];
    if (kept && kept->Values[parameter])
        return *kept->Values[parameter];

    const TCellGrades& cell = GradesOf(column, row, scaleColumn);
    const auto valueOf = [&](const TExpertGrade& grade) -> const TParsedScale::TValue& {
        return scale_.At(grade.ScaleRow, scaleColumn);
    };
    for (const TExpertGrade& grade : cell.InOrder)
        if (!valueOf(grade).Failure.empty())
            throw Exception(Prefix(grade.Expert, column, row) + valueOf(grade).Failure);

    Extended value;
    const TExpertGrade& first = cell.InOrder[cell.Summed.front()];
    const TExpertGrade& last = cell.InOrder[cell.Summed.back()];
    if (first.Grade == last.Grade) {
        value = valueOf(first).Value;
    } else {
        Extended sum = 0;
        Extended factors = 0;
        for (const std::size_t i : cell.Summed) {
            const TExpertGrade& grade = cell.InOrder[i];
            const Extended factor = factors_[grade.Expert];
            sum += factor * valueOf(grade).Value;
            if (std::isinf(sum))
                throw EOverflow();
            factors += factor;
        }
        value = sum / factors;
    }
    if (kept) {
        kept->Values[parameter] = value;
        if (!kept->Range)
            kept->Range = TGradeRange{first.Grade, last.Grade};
    }
    return value;
}

std::optional<TGroupLookUp::TGradeRange> TGroupLookUp::Spread(int column, int row) const
{
    const int index = KeptIndex(column, row);
    return index < 0 ? std::nullopt : kept_[static_cast<std::size_t>(index)].Range;
}

const TGroupLookUp::TCellGrades& TGroupLookUp::GradesOf(int column, int row, int scaleColumn)
{
    for (std::size_t slot = 0; slot < grades_.size(); ++slot)
        if (grades_[slot].Column == column && grades_[slot].Row == row) {
            lastUsed_ = slot;
            return grades_[slot];
        }
    lastUsed_ = 1 - lastUsed_;
    TCellGrades& cell = grades_[lastUsed_];
    cell.Column = 0;
    cell.InOrder.clear();
    for (const std::size_t e : counted_) {
        // Each expert's grade and then its value, before the next expert's:
        // the order in which the expert's own calculation would fail.
        TExpertGrade grade{e, 0, 0};
        try {
            grade.Grade = TextToInteger(snapshot_.Experts()[e].Reference.Cell(column, row));
        } catch (const Exception& error) {
            throw Exception(Prefix(e, column, row) + error.what());
        }
        grade.ScaleRow = scale_.RowOf(grade.Grade);
        const TParsedScale::TValue& value = scale_.At(grade.ScaleRow, scaleColumn);
        if (!value.Failure.empty())
            throw Exception(Prefix(e, column, row) + value.Failure);
        cell.InOrder.push_back(grade);
    }
    cell.Summed.resize(cell.InOrder.size());
    for (std::size_t i = 0; i < cell.Summed.size(); ++i)
        cell.Summed[i] = i;
    std::sort(cell.Summed.begin(), cell.Summed.end(), [&](std::size_t a, std::size_t b) {
        const TExpertGrade& x = cell.InOrder[a];
        const TExpertGrade& y = cell.InOrder[b];
        if (x.Grade != y.Grade)
            return x.Grade < y.Grade;
        return factors_[x.Expert] < factors_[y.Expert];
    });
    cell.Column = column;
    cell.Row = row;
    return cell;
}

std::size_t TParsedScale::RowOf(std::int32_t grade)
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Grade == grade)
            return i;
    TRow& row = rows_.emplace_back(TRow{grade, {}});
    for (int col = 1; col <= ScaleColumnCount; ++col) {
        TValue& value = row.Values[static_cast<std::size_t>(col - 1)];
        try {
            value.Value = TextToReal(scale_.Cell(col, grade));
        } catch (const Exception& error) {
            value.Failure = error.what();
        }
    }
    return rows_.size() - 1;
}

int TGroupLookUp::KeptIndex(int column, int row)
{
    // Beyond the copied range every expert's cell is empty and fails.
    constexpr int columns = TTaskSnapshot::CopiedCount;
    if (column < 1 || column > columns || row < 1 || row > columns + 1)
        return -1;
    return (row - 1) * columns + column - 1;
}

std::string TGroupLookUp::Prefix(std::size_t expert, int column, int row) const
{
    const std::string criterion = "C" + std::to_string(column);
    const std::string cell =
        row == ImportanceRow ? "Важность " + criterion : "A" + std::to_string(row - 1) + " · " + criterion;
    return "Эксперт " + Quoted(snapshot_.Experts()[expert].Name) + ", " + cell + ": ";
}

Extended TCoefficient::Value() const
{
    const Extended denominator = Root ? std::sqrt(static_cast<Extended>(Denominator)) : Denominator;
    return static_cast<Extended>(Numerator) / denominator;
}

std::string TwoDecimalsText(const TCoefficient& coefficient)
{
    const std::int64_t magnitude = std::llabs(coefficient.Numerator);
    const std::int64_t denominator = coefficient.Denominator;
    std::int64_t hundredths;
    if (!coefficient.Root) {
        // floor(100 |N| / D + 1/2) in whole numbers.
        hundredths = (200 * magnitude + denominator) / (2 * denominator);
    } else {
        // The largest k with k - 1/2 <= 100 |N| / sqrt(D), that is with
        // (2k - 1)² D <= 40000 N², found from the nearest guess.
        const std::int64_t square = 40000 * magnitude * magnitude;
        const auto reaches = [&](std::int64_t k) { return (2 * k - 1) * (2 * k - 1) * denominator <= square; };
        hundredths = static_cast<std::int64_t>(std::floor(
            static_cast<Extended>(magnitude) * 100 / std::sqrt(static_cast<Extended>(denominator)) + 0.5L));
        while (hundredths > 0 && !reaches(hundredths))
            --hundredths;
        while (reaches(hundredths + 1))
            ++hundredths;
    }
    const std::string cents = std::to_string(hundredths % 100);
    return (coefficient.Numerator < 0 && hundredths > 0 ? "-" : "") + std::to_string(hundredths / 100) +
           DecimalSeparator() + (cents.size() < 2 ? "0" : "") + cents;
}

std::optional<TCoefficient> Concordance(const std::vector<std::vector<int>>& rankings)
{
    // One ranking agrees with itself, which says nothing of a group.
    if (rankings.size() < 2)
        return std::nullopt;
    const auto m = static_cast<std::int64_t>(rankings.size());
    const auto n = static_cast<std::int64_t>(rankings.front().size());
    // Doubled: 2 R_i, against 2 × the mean rank sum m (n + 1) / 2.
    std::vector<std::int64_t> sums(static_cast<std::size_t>(n));
    std::int64_t ties = 0;
    for (const std::vector<int>& places : rankings) {
        const std::vector<std::int64_t> ranks = DoubledMeanRanks(places);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += ranks[i];
        ties += TieCorrection(places);
    }
    std::int64_t fourS = 0;
    for (const std::int64_t sum : sums)
        fourS += (sum - m * (n + 1)) * (sum - m * (n + 1));
    const std::int64_t denominator = m * m * (n * n * n - n) - m * ties;
    if (denominator == 0)
        return std::nullopt;
    // 12 S = 3 × 4S.
    return TCoefficient{3 * fourS, denominator, false};
}

std::optional<TCoefficient> RankCorrelation(const std::vector<int>& places, const std::vector<int>& others)
{
    const std::vector<std::int64_t> a = DoubledMeanRanks(places);
    const std::vector<std::int64_t> b = DoubledMeanRanks(others);
    const auto n = static_cast<std::int64_t>(a.size());
    std::int64_t sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sumA += a[i];
        sumB += b[i];
        sumAA += a[i] * a[i];
        sumBB += b[i] * b[i];
        sumAB += a[i] * b[i];
    }
    // n² times the covariance and the variances.
    const std::int64_t varianceA = n * sumAA - sumA * sumA;
    const std::int64_t varianceB = n * sumBB - sumB * sumB;
    if (varianceA == 0 || varianceB == 0)
        return std::nullopt;
    return TCoefficient{n * sumAB - sumA * sumB, varianceA * varianceB, true};
}

TGroupResult ComputeGroup(const TGroupSnapshot& snapshot)
{
    const auto fail = [](std::string message) {
        TGroupResult failed;
        failed.Failure = std::move(message);
        return failed;
    };
    std::vector<Extended> factors;
    try {
        factors = ExpertFactors(snapshot);
    } catch (const Exception& error) {
        return fail(error.what());
    }

    // The counts as the command reads them: the alternative count once, the
    // criteria count at each alternative, so that it fails at the first.
    std::int64_t alternatives;
    std::int64_t criteria = 0;
    try {
        alternatives = TextToInteger(snapshot.AlternativeCount());
        if (alternatives > 0)
            criteria = TextToInteger(snapshot.CriteriaCount());
    } catch (const Exception& error) {
        return fail(error.what());
    }

    TParsedScale scale(snapshot.Scale());
    TGroupLookUp lookUp(snapshot, factors, scale);
    TCommandRun group = RunCommand(alternatives, criteria, lookUp);
    if (!group.Failure.empty())
        return fail(group.LookUpFailed ? group.Failure
                                       : "Группа, A" + std::to_string(group.StoppedAt) + ": " + group.Failure);
    TGroupResult result;
    result.Triangles = std::move(group.Triangles);
    result.Places = PlacesOf(result.Triangles, &result.Centres);

    // Each counted expert's "Расчет" in turn, reading its copied cells and
    // the scale converted once: it reads the cells the group read, so only
    // its own sums or curves can stop it.
    std::vector<std::vector<int>> rankings;
    result.Experts.resize(factors.size());
    TExpertLookUp expertLookUp(scale);
    for (std::size_t e = 0; e < factors.size(); ++e) {
        if (!(factors[e] > 0))
            continue;
        const TGroupSnapshot::TExpert& expert = snapshot.Experts()[e];
        expertLookUp.Read(expert.Reference);
        const TCommandRun own = RunCommand(alternatives, criteria, expertLookUp);
        if (!own.Failure.empty())
            return fail("Эксперт " + Quoted(expert.Name) + ", A" + std::to_string(own.StoppedAt) + ": " + own.Failure);
        TExpertOutcome& outcome = result.Experts[e];
        outcome.Counted = true;
        outcome.Places = PlacesOf(own.Triangles);
        outcome.Correlation = RankCorrelation(outcome.Places, result.Places);
        rankings.push_back(outcome.Places);
    }
    result.Concordance = Concordance(rankings);

    // In the reference table's reading order: the importance row C1 ... Cn,
    // then A1's ratings C1 ... Cn, A2's, and so on; the sort keeps that
    // order among spreads of one width.
    std::vector<TCellSpread> spreads;
    const auto n = static_cast<int>(result.Triangles.size());
    const auto columns = static_cast<int>(std::clamp<std::int64_t>(criteria, 0, TTaskSnapshot::CopiedCount));
    for (int row = ImportanceRow; row <= n + 1; ++row)
        for (int column = 1; column <= columns; ++column) {
            const std::optional<TGroupLookUp::TGradeRange> range = lookUp.Spread(column, row);
            if (range && range->Least != range->Most)
                spreads.push_back({row - 1, column, range->Least, range->Most});
        }
    const auto width = [](const TCellSpread& spread) { return std::int64_t{spread.Most} - spread.Least; };
    std::stable_sort(spreads.begin(), spreads.end(),
                     [&](const TCellSpread& a, const TCellSpread& b) { return width(a) > width(b); });
    if (spreads.size() > ShownSpreads)
        spreads.resize(ShownSpreads);
    result.WidestSpreads = std::move(spreads);
    return result;
}

} // namespace fuzzy
