#ifndef LOANS_TABLASCORING_H
#define LOANS_TABLASCORING_H

#include <array>
#include <optional>
#include <string>
#include <vector>

// One row of an application's scoring table, its fourteen columns as the
// server writes them: number, name, amount, the ten points and the total.
using FilaScoring = std::array<std::string, 14>;

// The scored persons of an application, the applicant first, read on the
// login branch. A failed look-up throws.
std::vector<FilaScoring> filasScoring(long solicitudPrestamoId);

// Their totals in the same positions: the count, 0, the sums of the amount
// and the points, and the average total with its fraction cut off; none
// when the server answers no row.
std::optional<FilaScoring> totalesScoring(long solicitudPrestamoId);

#endif
