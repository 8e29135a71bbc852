#ifndef TESTS_CONCILIA_REVISION_H
#define TESTS_CONCILIA_REVISION_H

// What the run can tell of a database it did not play (one brought forward
// from an earlier release), without moving its calendar or posting:
//   --revisa    every invariant of the books read once: each broken one
//               with its offending rows, none when all hold;
//   --informes  every dated report's totals on every seventh day of the
//               run's calendar and today, one line each ("rechazado: ..."
//               when the database cannot answer it).
// Both print to standard output in a fixed order, so two readings compare
// line by line (scripts/actualizacion). Answers the program's exit code.
int revisa(const char* que);

#endif
