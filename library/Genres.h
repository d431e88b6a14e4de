#pragma once

class Program;

// The genre lists of the stage and the controller, one genre per chosen music
// location.
namespace Genres {

void PopulateGenres(Program& program);

} // namespace Genres
