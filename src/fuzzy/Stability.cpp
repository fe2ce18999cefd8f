#include "Stability.h"

#include "Convolution.h"
#include "Ranking.h"

#include <array>
#include <cmath>

namespace fuzzy {
namespace {

constexpr std::size_t ParameterCount = std::size(ConvolutionParameters);

TAlternativeSet FirstPlacesOf(const std::vector<TGrade>& results)
{
    // One slot for each bit of TAlternativeSet, so results may hold at most 32 alternatives.
    std::array<Extended, 32> centres;
    for (std::size_t i = 0; i < results.size(); ++i)
        centres[i] = Centroid(results[i]);
    return FirstPlaces(centres.data(), results.size());
}

// Walks the assignments depth first, criterion by criterion, keeping one
// level of running sums per criterion.
class TAssignmentCounter {
public:
    // The task must be complete: the rating values are taken below without asking whether they
    // read.
    TAssignmentCounter(const TParsedTask& task, int grades, TAlternativeSet leader)
        : alternatives_(static_cast<std::size_t>(task.Alternatives())), criteria_(task.Criteria()),
          grades_(static_cast<std::size_t>(grades)), leader_(leader), readable_(grades_),
          terms_(static_cast<std::size_t>(criteria_) * grades_ * alternatives_ * ParameterCount),
          sums_((static_cast<std::size_t>(criteria_) + 1) * alternatives_ * ParameterCount),
          centres_(alternatives_)
    {
        // Two passes put the leader's alternatives in front, each group in ascending order: bits
        // 101 of three alternatives give the order 0, 2, 1.
        for (const bool leading : {true, false})
            for (std::size_t i = 0; i < alternatives_; ++i)
                if (bool(leader_ >> i & 1) == leading)
                    order_.push_back(i);
        for (std::size_t g = 0; g < grades_; ++g) {
            // A grade is usable only if its value reads in every parameter's scale column.
            readable_[g] = true;
            for (const TConvolutionParameter& parameter : ConvolutionParameters)
                readable_[g] =
                    readable_[g] && task.GradeValue(static_cast<int>(g) + 1, parameter.ScaleColumn).Reads();
        }
        for (int k = 1; k <= criteria_; ++k)
            for (std::size_t g = 0; g < grades_; ++g) {
                if (!readable_[g])
                    continue;
                // Filled in the order alternative, then parameter, which the index i *
                // ParameterCount + p relies on later. The alternative with index i has its ratings
                // in row i + 2, below the importance row.
                Extended* term = Terms(static_cast<std::size_t>(k - 1), g);
                for (std::size_t i = 0; i < alternatives_; ++i)
                    for (const TConvolutionParameter& parameter : ConvolutionParameters)
                        *term++ = task.NamedValue(k, static_cast<int>(i) + 2, parameter.ScaleColumn).Value *
                                  task.GradeValue(static_cast<int>(g) + 1, parameter.ScaleColumn).Value;
            }
    }

    std::uint64_t Count() { return Visit(0); }

private:
    Extended* Terms(std::size_t criterion, std::size_t grade)
    {
        return &terms_[(criterion * grades_ + grade) * alternatives_ * ParameterCount];
    }
    // Level n holds the sums after n criteria, and level 0 stays at the zeros the vector starts
    // with. Sibling branches reuse the level below them, which works because each is finished
    // before the next one overwrites it.
    double* Sums(std::size_t level) { return &sums_[level * alternatives_ * ParameterCount]; }

    // The assignments that give criteria criterion + 1 ... n their grades
    // after the sums of level `criterion`.
    std::uint64_t Visit(int criterion)
    {
        const auto level = static_cast<std::size_t>(criterion);
        // Only a task without criteria gets here, as the loop below settles the last criterion
        // itself. Its single, empty assignment is judged by the zero sums.
        if (criterion == criteria_)
            return KeepsLeader(Sums(level)) ? 1 : 0;
        std::uint64_t kept = 0;
        for (std::size_t g = 0; g < grades_; ++g) {
            // A grade that does not read, or a sum that overflows, leaves
            // every assignment beginning so without a leader.
            if (!readable_[g])
                continue;
            if (criterion + 1 == criteria_)
                kept += LastTermsKeepLeader(Sums(level), Terms(level, g)) ? 1 : 0;
            else if (AddTerms(Sums(level), Terms(level, g), Sums(level + 1)))
                kept += Visit(criterion + 1);
        }
        return kept;
    }

    bool AddTerms(const double* before, const Extended* terms, double* after) const
    {
        // One test for the whole level: any infinite sum is an overflow.
        bool finite = true;
        for (std::size_t j = 0; j < alternatives_ * ParameterCount; ++j) {
            after[j] = SumWithTerm(before[j], terms[j]);
            finite &= !std::isinf(after[j]);
        }
        return finite;
    }

    bool KeepsLeader(const double* sums)
    {
        for (std::size_t i = 0; i < alternatives_; ++i) {
            TGrade grade;
            for (std::size_t p = 0; p < ParameterCount; ++p)
                grade.*ConvolutionParameters[p].Field = sums[i * ParameterCount + p];
            centres_[i] = Centroid(grade);
        }
        return FirstPlaces(centres_.data(), alternatives_) == leader_;
    }

    // The last criterion's terms added and the leader checked at once, one
    // alternative after another, the leader's first: the first places are
    // the leader's exactly when its alternatives' centres are written alike
    // and every other centre is below theirs as written, so the first
    // alternative to break that decides, and the rest need no sums. (An
    // overflow among them would only leave the trial without a leader: not
    // kept either way.)
    bool LastTermsKeepLeader(const double* before, const Extended* terms) const
    {
        if (alternatives_ == 0)
            return leader_ == 0;
        Extended leading = 0;
        // What sets a centre below the leading one as written without
        // writing it: CompareAsWritten's gap, the leading centre the larger;
        // worked out at the first centre outside the leader.
        Extended below = -1;
        for (std::size_t n = 0; n < alternatives_; ++n) {
            const std::size_t i = order_[n];
            TGrade grade;
            for (std::size_t p = 0; p < ParameterCount; ++p) {
                const std::size_t j = i * ParameterCount + p;
                grade.*ConvolutionParameters[p].Field = SumWithTerm(before[j], terms[j]);
            }
            if (std::isinf(grade.From) || std::isinf(grade.To) || std::isinf(grade.Middle))
                return false;
            const Extended centre = Centroid(grade);
            if (n == 0) {
                leading = centre;
                continue;
            }
            if (leader_ >> i & 1) {
                if (centre != leading && CompareAsWritten(centre, leading) != 0)
                    return false;
                continue;
            }
            if (below < 0)
                below = WrittenApartGap(leading);
            if (!(leading - centre >= below && std::fabs(centre) <= std::fabs(leading)) &&
                CompareAsWritten(centre, leading) >= 0)
                return false;
        }
        return true;
    }

    // The sizes must stay declared ahead of the vectors: members are initialised in this order,
    // and the vectors are sized from them.
    std::size_t alternatives_;
    int criteria_;
    std::size_t grades_;
    TAlternativeSet leader_;
    std::vector<bool> readable_;
    std::vector<Extended> terms_; // by criterion, grade, alternative, parameter
    std::vector<double> sums_; // by level, alternative, parameter
    std::vector<Extended> centres_;
    std::vector<std::size_t> order_; // the leader's alternatives first
};

} // namespace

std::vector<int> AlternativesIn(TAlternativeSet set)
{
    std::vector<int> alternatives;
    // Stops once no bits remain: 101 gives 1 and 3, and an empty set gives an empty list.
    for (int i = 1; set != 0; ++i, set >>= 1)
        if (set & 1)
            alternatives.push_back(i);
    return alternatives;
}

TTrialLeader LeaderOf(const TParsedTask& task, const std::vector<TGradeChange>& changes)
{
    TTrialLeader outcome;
    std::vector<TGrade> results;
    outcome.HasLeader = task.Convolve(changes, results, outcome.Failure);
    // After a failure results may hold the alternatives before the failing one, so no leader is
    // taken from them.
    if (outcome.HasLeader)
        outcome.Leader = FirstPlacesOf(results);
    return outcome;
}

std::optional<TStability> AnalyseStability(const TParsedTask& task)
{
    // Grades() is tested here because it is dereferenced below.
    if (!task.Complete() || !task.Grades())
        return std::nullopt;
    TStability stability;
    stability.Grades = *task.Grades();
    std::vector<Extended> centres;
    for (const TGrade& result : task.Results())
        centres.push_back(Centroid(result));
    const std::vector<int> places = PlacesLargestFirst(centres);
    // Tied alternatives all have place 1, so places 1, 1, 3 set the two lowest bits.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] == 1)
            stability.Leader |= TAlternativeSet(1) << i;
    const TTrialLeader unchanged{true, stability.Leader, {}};

    for (int k = 1; k <= task.Criteria(); ++k) {
        TCriterionImportance importance;
        importance.Typed = task.Text(k, ImportanceRow);
        const std::int32_t typed = task.Grade(k, ImportanceRow).Value;
        // A changed grade is looked up at scale row grade - 1, which is right only for the grades
        // read first. A typed grade outside 1 ... G therefore has to take the unchanged result and
        // not go through LeaderOf.
        const auto tryGrade = [&](int grade) {
            // The grade as typed is the task itself.
            const TTrialLeader outcome = grade == typed ? unchanged : LeaderOf(task, {{k, ImportanceRow, grade}});
            importance.Trials.push_back({grade, outcome, outcome.HasLeader && outcome.Leader == stability.Leader});
        };
        // At most one of the two outer calls runs, and they keep the trials ascending: with three
        // grades, a typed 0 gives 0, 1, 2, 3 and a typed 9 gives 1, 2, 3, 9.
        if (typed < 1)
            tryGrade(typed);
        for (int grade = 1; grade <= stability.Grades; ++grade)
            tryGrade(grade);
        if (typed > stability.Grades)
            tryGrade(typed);
        stability.Importance.push_back(std::move(importance));
    }

    for (int i = 1; i <= task.Alternatives(); ++i)
        for (int k = 1; k <= task.Criteria(); ++k) {
            const int row = i + 1;
            // Held in 64 bits so that a step from the largest or smallest 32-bit grade does not
            // overflow before the range test drops it.
            const std::int64_t now = task.Grade(k, row).Value;
            for (const std::int64_t step : {now - 1, now + 1}) {
                if (step < 1 || step > stability.Grades)
                    continue;
                const int grade = static_cast<int>(step);
                const TTrialLeader outcome = LeaderOf(task, {{k, row, grade}});
                // A step to a trial without a leader is left out.
                if (outcome.HasLeader && outcome.Leader != stability.Leader)
                    stability.Changes.push_back(
                        {i, k, task.Text(k, row), static_cast<int>(now), grade, outcome.Leader});
            }
        }

    stability.Assignments = CountKeptAssignments(task, stability.Grades, stability.Leader);
    return stability;
}

TAssignmentCount CountKeptAssignments(const TParsedTask& task, int grades, TAlternativeSet leader)
{
    TAssignmentCount count;
    count.Total = 1;
    for (int k = 1; k <= task.Criteria(); ++k)
        count.Total *= static_cast<std::uint64_t>(grades);
    count.Kept = TAssignmentCounter(task, grades, leader).Count();
    return count;
}

int WholePercent(std::uint64_t part, std::uint64_t whole)
{
    // Adding half the divisor rounds in integers: 1 of 8 gives (200 + 8) / 16 = 13. whole must not
    // be 0, and 200 * part + whole has to fit 64 bits.
    return static_cast<int>((200 * part + whole) / (2 * whole));
}

} // namespace fuzzy
