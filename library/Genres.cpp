#include "library/Genres.h"

namespace Genres {

void PopulateGenres(Program&) {}

} // namespace Genres
