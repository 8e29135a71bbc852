-- The select, insert, update and delete functions of the code tables, one
-- file per group of records. A select's "all rows" argument (two blanks for
-- a text key, 0 for an id) is the one the catalog loaders send.

\ir codigos.sql
\ir direcciones.sql
\ir tasa.sql
\ir indices.sql
\ir calculo.sql
\ir tiposocio.sql
\ir cletra.sql
\ir tasas.sql
