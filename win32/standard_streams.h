#pragma once

namespace tariff::win32 {

// A window program gets standard handles only when its starter gives them
// (pipes, files). Those it lacks are taken from the console of the program
// that started it, when there is one, so that cmd shows what it writes.
// Standard input and output then carry bytes as they are: UTF-8 with LF.
void use_standard_streams();

}  // namespace tariff::win32
