#include "Ranking.h"

namespace fuzzy {

std::vector<int> PlacesLargestFirst(const std::vector<Extended>& values)
{
    // At most six alternatives: counting the larger ones is all it takes.
    std::vector<int> places;
    places.reserve(values.size());
    for (const Extended value : values) {
        int place = 1;
        for (const Extended other : values)
            place += CompareAsWritten(other, value) > 0;
        places.push_back(place);
    }
    return places;
}

} // namespace fuzzy
