-- The application users' group works in the branch schema; functions that
-- need more than that are security definer and say so themselves.
grant usage on schema :"esquema" to usuarios;
grant select, insert, update, delete on all tables in schema :"esquema" to usuarios;
grant usage, select, update on all sequences in schema :"esquema" to usuarios;
